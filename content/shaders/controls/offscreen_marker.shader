// Half of it is always beyond the picture's edge, and it may lie under the boards.
#pragma queue transparent+50
#pragma depth_test off
uniform vec4 _Tint;  // = 1 1 1 1
#include "guide.glsl"
void main() {
    float radius = 2.0 * length(uv - 0.5);
    outColor = vec4(_Tint.rgb, Below(0.98, radius) * (1.0 - 0.45 * Below(0.75, radius)));
}
