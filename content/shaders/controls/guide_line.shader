#pragma queue transparent-15
#pragma depth_bias -2
#include "guide.glsl"
void main() {
    outColor = vec4(tint.rgb, tint.a * smoothstep(0.5, 0.25, abs(uv.y - 0.5)));
}
