// Chevrons that run along v.
#pragma queue transparent-24
#pragma depth_bias -2
#include "guide.glsl"
void main() {
    float across = abs(uv.x - 0.5);
    float along = fract(7.0 * uv.y + 0.9 * across - 0.8 * uTime);
    float ends = smoothstep(0.5, 0.4, abs(uv.y - 0.5));
    outColor = vec4(1.0, 0.7, 0.1, 0.7 * ends * Below(0.16, abs(along - 0.5)) * Below(0.48, across));
}
