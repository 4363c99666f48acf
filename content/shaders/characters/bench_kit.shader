#include "kit_colours.glsl"

uniform vec4 _ColorTint;  // = 1 1 1 1

vec3 Dimming() {
    return _ColorTint.rgb;
}

#include "kit.glsl"
