// Brightest along its near edge, the blue line.
#pragma queue transparent-25
#pragma depth_bias -2
#include "guide.glsl"
void main() {
    float glow = (1.0 - uv.y) * (0.5 + 0.1 * sin(4.0 * uTime));
    outColor = vec4(1.0, 0.76, 0.2, glow);
}
