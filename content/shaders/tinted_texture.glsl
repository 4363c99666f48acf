// A texture times a tint and the vertex colour. The including shader chooses how it blends.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Tint;  // = 1 1 1 1
varying vec2 uv;
varying vec4 tint;

#pragma vertex
void main() {
    uv = Tiled(inUv, _MainTex_ST);
    tint = inColor * vec4(_Tint.rgb, min(_Tint.a, 1.0));
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
#ifdef OPAQUE
    outColor.a = 1.0;
#endif
}
