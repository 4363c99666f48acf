// The boards upside down in the ice. It is drawn from their own mesh, so that the cheapest device
// can afford it.
#include "ice_paint.glsl"
#pragma cull front

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _ColorSwapG;  // = 1 1 1 1
varying vec2 uv;
varying float strength;

#pragma vertex
void main() {
    vec3 world = WorldPosition();
    bool isTop = world.y > 0.5;
    vec3 mirrored = vec3(world.x, isTop ? -1.3 : 0.0, world.z);
    // It takes the depth of the ice in front of it.
    vec4 onIce = ToClip(mix(uCameraPosition, mirrored, uCameraPosition.y / (uCameraPosition.y - mirrored.y) * 0.998));
    uv = Tiled(inUv, _MainTex_ST);
    strength = isTop ? 0.0 : 0.4;
    gl_Position = ToClip(mirrored);
    if (onIce.w > 0.0) gl_Position.z = onIce.z / onIce.w * gl_Position.w;
}

#pragma fragment
void main() {
    vec4 advert = texture(_MainTex, uv, 1.5);
    vec3 color = mix(_ColorSwapG.rgb * 0.62, advert.rgb, advert.a);
    outColor = vec4(mix(vec3(1.0), color, strength), 1.0);
}
