#pragma queue transparent
#pragma blend premultiplied
#pragma depth_write off
#include "lighting.glsl"

varying vec3 position;
varying vec3 normal;

#pragma vertex
void main() {
    position = WorldPosition();
    normal = WorldNormal();
    gl_Position = ToClip(position);
}

#pragma fragment
void main() {
    vec3 facing = normalize(normal);
    float cover = 0.16 + 0.5 * Rim(facing, position);
    vec3 sheen = vec3(0.6, 0.75, 0.9) * WrappedLight(facing, 1.0);
    outColor = vec4(sheen * cover + 0.6 * Highlight(facing, position, 60.0), cover);
}
