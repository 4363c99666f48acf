// The patch that a show light throws on the ice: a card laid where the light's axis meets it.
#pragma queue transparent-50
#pragma blend additive
#pragma cull off
#pragma depth_write off
#pragma depth_bias -2

uniform sampler2D _MainTex;
uniform vec4 _Tint;     // = 1 1 1 1
uniform float _Spread;  // = 0.2   (metres across for each metre from the lamp)
varying vec2 uv;

#pragma vertex
void main() {
    mat4 model = ModelMatrix();
    vec3 axis = normalize(model[2].xyz);
    float range = model[3].y / max(-axis.y, 0.05);
    vec2 centre = model[3].xz + axis.xz * range;
    vec2 ground = centre + inPosition.xy * _Spread * range;
    uv = inUv;
    gl_Position = ToClip(vec3(ground.x, 0.01, ground.y));
}

#pragma fragment
void main() {
    outColor = vec4(_Tint.rgb + 0.1, texture(_MainTex, uv).a * 0.8);
}
