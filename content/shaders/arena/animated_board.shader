// Where the advert is clear, the home team's colour shows.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _ColorSwapG;  // = 0.1 0.3 0.8 1
uniform vec4 _Tint;        // = 1 1 1 1
varying vec2 uv;

#pragma vertex
void main() {
    uv = Tiled(inUv, _MainTex_ST);
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
void main() {
    vec4 advert = texture(_MainTex, uv);
    // Darkened, so that white lettering reads on any team's colour.
    outColor = vec4(mix(_ColorSwapG.rgb * 0.62, advert.rgb, advert.a) * _Tint.rgb, 1.0);
}
