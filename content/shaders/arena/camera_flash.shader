// Drawn a little nearer than it is, or the spectators round it would cut it to pieces.
#pragma queue transparent
#pragma blend additive
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;
varying vec2 uv;

#pragma vertex
void main() {
    uv = inUv;
    gl_Position = ToClip(mix(WorldPosition(), uCameraPosition, 0.07));
}

#pragma fragment
void main() {
    outColor = texture(_MainTex, uv);
}
