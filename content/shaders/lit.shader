#include "lighting.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Tint;    // = 1 1 1 1
uniform float _Gloss;  // = 0.2
varying vec2 uv;
varying vec3 shade;
#if DETAIL >= 1
varying vec3 position;
varying vec3 normal;
#endif

#pragma vertex
void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    uv = Tiled(inUv, _MainTex_ST);
    shade = inColor.rgb * _Tint.rgb * WrappedLight(facing, 0.4);
#if DETAIL >= 1
    position = world;
    normal = facing;
#endif
    gl_Position = ToClip(world);
}

#pragma fragment
void main() {
    vec3 color = texture(_MainTex, uv).rgb * shade;
#if DETAIL >= 1
    color += _Gloss * Highlight(normalize(normal), position, 40.0);
#endif
    outColor = vec4(color, 1.0);
}
