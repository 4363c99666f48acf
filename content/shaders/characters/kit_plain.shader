// For a kit whose picture is already in colour.
vec3 KitColour(vec3 texel) {
    return texel;
}

vec3 Dimming() {
    return vec3(1.0);
}

#include "kit.glsl"
