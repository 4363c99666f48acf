#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
// A shirt or badge in the interface. Green takes the first colour, red the second; blue is white.
uniform sampler2D _MainTex;
uniform vec4 _ColorA;  // = 1 1 1 1
uniform vec4 _ColorB;  // = 1 1 1 1
varying vec2 uv;
varying vec4 tint;

#pragma vertex
void main() {
    uv = inUv;
    tint = inColor;
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
void main() {
    vec4 mask = texture(_MainTex, uv);
    outColor = tint * vec4(mask.g * _ColorA.rgb + mask.r * _ColorB.rgb + mask.b, mask.a);
}
