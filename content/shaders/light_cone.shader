#pragma queue transparent+10
#pragma blend additive
#pragma depth_write off

uniform vec4 _Color;  // = 1 1 1 1
uniform vec4 _Shape;  // = 0.1 2 10 0   (radius at the lamp, radius at the end, length)
uniform float _Dust;
uniform vec2 _Fade;   // = 100 200      (camera distances between which it fades out)
varying vec3 position;
varying vec3 normal;
varying float along;

#pragma vertex
void main() {
    along = inPosition.z;
    vec3 local = vec3(inPosition.xy * mix(_Shape.x, _Shape.y, along), along * _Shape.z);
    position = (ModelMatrix() * vec4(local, 1.0)).xyz;
    normal = mat3(ModelMatrix()) * vec3(inPosition.xy, (_Shape.x - _Shape.y) / _Shape.z);
    gl_Position = ToClip(position);
}

#pragma fragment
void main() {
    vec3 toCamera = uCameraPosition - position;
    float range = length(toCamera);
    // A ray through the middle crosses more lit air than one that grazes the side.
    float thickness = abs(dot(normalize(normal), toCamera / range));
    float left = 1.0 - along;
    float glow = thickness * thickness * left * (0.35 + 0.65 * left);
    glow *= smoothstep(0.5, 4.0, range) * (1.0 - smoothstep(_Fade.x, _Fade.y, range));
#if DETAIL >= 1
    vec3 drift = position * 0.9 + uTime * vec3(0.3, 0.5, 0.2);
    glow *= 1.0 + _Dust * sin(drift.x + sin(drift.y * 1.7)) * sin(drift.z + sin(drift.y * 1.1));
#endif
#if DETAIL >= 2
    glow *= clamp(DistanceToScene(), 0.0, 1.0);
#endif
    outColor = vec4(_Color.rgb, glow * min(_Color.a, 1.0));
}
