// Light that falls on the ice: spotlights, and the turning pattern of the opening show.
#pragma queue transparent-50
#pragma blend additive
#pragma cull off
#pragma depth_write off
#pragma depth_bias -2

uniform sampler2D _MainTex;
uniform vec4 _Tint;   // = 1 1 1 1
uniform float _Spin;  // radians a second
varying vec2 uv;

#pragma vertex
void main() {
    mat4 model = ModelMatrix();
    float angle = uTime * _Spin;
    vec2 corner = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * inPosition.xy;
    vec2 ground = model[3].xz + corner * length(model[0].xyz);
    uv = inUv;
    gl_Position = ToClip(vec3(ground.x, 0.01, ground.y));
}

#pragma fragment
void main() {
    outColor = texture(_MainTex, uv) * _Tint;
}
