// A head and its hair. Where the picture's alpha is below 1 hair grows, in the vertex's colour;
// the vertex's alpha is its shade. The including shader defines DIMMING.
#include "figure_light.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;     // = normal
uniform sampler2D _OverlayTex;  // = grey
varying vec2 uv;
varying vec4 hair;
varying vec3 position;
varying vec3 normal;

#pragma vertex
void main() {
    position = WorldPosition();
    normal = WorldNormal();
    uv = inUv;
    hair = inColor;
    gl_Position = ToClip(position);
}

#pragma fragment
void main() {
    vec4 texel = texture(_MainTex, uv);
    // Skin is always reddish; the whites of the eyes are not, and keep their colour.
    float isSkin = smoothstep(0.03, 0.12, texel.r - texel.b);
    vec3 skin = texel.rgb * mix(vec3(1.0), 2.0 * texture(_OverlayTex, uv).rgb, isSkin);
    vec3 color = mix(hair.rgb * mix(texel.g, 0.7, isSkin) * 1.2, skin, texel.a);

    vec3 facing = normalize(normal);
#if DETAIL >= 1
    // A head is nearly always upright, which saves the mesh its tangents.
    vec3 across = cross(facing, vec3(0.0, 1.0, 0.0));
    vec2 bump = texture(_BumpMap, uv).xy * 2.0 - 1.0;
    facing = normalize(facing + across * bump.x + cross(across, facing) * bump.y);
#endif
    color *= FigureLight(facing, position);
#if DETAIL >= 1
    color += 0.6 * FigureRim(facing, position) + 0.08 * Highlight(facing, position, 18.0);
#endif
    outColor = vec4(color * hair.a * DIMMING, 1.0);
}
