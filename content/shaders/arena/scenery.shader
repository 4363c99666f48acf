// Stands, boards and screens: their light is baked into the vertex colours.
#include "overhead.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Tint;  // = 1 1 1 1
varying vec2 uv;
varying vec3 light;

#pragma vertex
void main() {
    uv = Tiled(inUv, _MainTex_ST);
    light = inColor.rgb * _Tint.rgb;
    gl_Position = ToClipUnlessOverhead(WorldPosition(), inUv2.x > 0.5);
}

#pragma fragment
void main() {
    outColor = vec4(texture(_MainTex, uv).rgb * light, 1.0);
}
