#pragma queue transparent-20
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_bias -2
// A soft dark patch that stays on the ice, whatever the height of its object.
uniform sampler2D _MainTex;
uniform vec4 _Tint;  // = 0.05 0.1 0.22 0.42
uniform vec3 _Shift;
varying vec2 uv;

#pragma vertex
void main() {
    vec3 world = (ModelMatrix() * vec4(inPosition + _Shift, 1.0)).xyz;
    uv = inUv;
    gl_Position = ToClip(vec3(world.x, 0.008, world.z));
}

#pragma fragment
void main() {
    outColor = vec4(_Tint.rgb, _Tint.a * texture(_MainTex, uv).a);
}
