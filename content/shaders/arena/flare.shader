// The glare of a lamp: a card that faces the camera, as large as its object is scaled.
#pragma queue transparent+20
#pragma blend additive
#pragma cull off
#pragma depth_write off
#include "overhead.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1
uniform float _Strength;  // = 1
varying vec2 uv;

#pragma vertex
void main() {
    mat4 model = ModelMatrix();
    vec3 centre = model[3].xyz;
    vec3 world = centre + CameraRight() * inPosition.x * length(model[0].xyz) +
                 CameraUp() * inPosition.y * length(model[1].xyz);
    // Drawn a little in front of its lamp, which would otherwise cut it in half.
    world = mix(world, uCameraPosition, 0.04);
    uv = inUv;
    gl_Position = ToClipUnlessOverhead(world, centre.y > kHighestFloorCamera);
}

#pragma fragment
void main() {
    // Scaled rather than clipped, so that a colour brighter than white keeps its hue.
    vec3 color = _Color.rgb / max(max(_Color.r, _Color.g), max(_Color.b, 1.0));
    outColor = texture(_MainTex, uv) * vec4(color, min(_Color.a, 1.0) * _Strength);
}
