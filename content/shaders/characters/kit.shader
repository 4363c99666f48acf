#include "kit_colours.glsl"

vec3 Dimming() {
    return vec3(1.0);
}

#include "kit.glsl"
