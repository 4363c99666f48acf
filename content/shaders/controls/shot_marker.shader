// A sight, drawn through the goalie.
#pragma queue transparent+50
#pragma depth_test off
uniform vec4 _TintRGB;  // = 1 1 1 1
#include "guide.glsl"
void main() {
    float radius = 2.0 * length(uv - 0.5);
    float fromLine = min(abs(radius - 0.72), max(radius - 0.1, 0.0));
    outColor = vec4(_TintRGB.rgb * mix(0.15, 1.0, Below(0.14, fromLine)), Below(0.24, fromLine));
}
