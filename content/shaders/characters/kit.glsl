// A kit with its number and name. The including shader defines KitColour(texel), the colour of a
// texel of the kit's picture, and Dimming(). A vertex's colour is its tint and shade, and its
// alpha is its gloss.
#include "figure_light.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;  // = clear
uniform float _OverlayTex_Bias;
uniform vec4 _OverlayTex_ST;
uniform vec4 _OverlayBST;  // = 1 1 0 0
uniform sampler2D _DigitTex;  // = clear
uniform vec4 _RemapOffset;
varying vec2 uv;
varying vec4 cells;  // the place in the number's cell, and in the name's
varying vec4 shade;
#if DETAIL >= 1
varying vec3 position;
varying vec3 normal;
#endif

#pragma vertex
// Sleeves have a number but no name; the baker moves their second coordinates along by this.
const float kNamelessShift = 40.0;

void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    bool named = inUv2.x < kNamelessShift * 0.5;
    uv = inUv;
    cells.xy = named ? inUv2 : inUv2 - vec2(kNamelessShift, 0.0);
    cells.zw = named ? (inUv2 - vec2(-0.06, 0.97)) / vec2(1.12, 0.29) : vec2(-1.0);
    shade = inColor;
    shade.rgb *= Dimming();
#if DETAIL >= 1
    position = world;
    normal = facing;
#else
    shade.rgb *= FigureLight(facing, world);
#endif
    gl_Position = ToClip(world);
}

#pragma fragment
float Inside(vec2 cell) {
    vec2 away = abs(cell - 0.5);
    return step(max(away.x, away.y), 0.49);
}

vec4 Lettering(vec2 cell, vec4 place) {
    return texture(_OverlayTex, Tiled(cell, place), _OverlayTex_Bias) * vec4(1.0, 1.0, 1.0, Inside(cell));
}

// Without a team's sheet, each half of the number comes from a strip of ten cells in two rows.
vec4 Digits(vec2 cell) {
    vec2 corner = cell.x < 0.5 ? _RemapOffset.xy : _RemapOffset.zw - vec2(0.05, 0.0);
    vec4 digit = textureLod(_DigitTex, corner + cell * vec2(0.1, 0.5), 0.0);
    return vec4(digit.rgb, digit.a * Inside(cell));
}

void main() {
    vec3 color = KitColour(texture(_MainTex, uv).rgb);
    vec4 number = _RemapOffset.z > 0.0 ? Digits(cells.xy) : Lettering(cells.xy, _OverlayTex_ST);
    vec4 name = Lettering(cells.zw, _OverlayBST);
    color = mix(mix(color, name.rgb, name.a), number.rgb, number.a) * shade.rgb;
#if DETAIL >= 1
    vec3 facing = normalize(normal);
    color *= FigureLight(facing, position);
    color += shade.rgb * (FigureRim(facing, position) + 0.55 * shade.a * Highlight(facing, position, 36.0));
#endif
    outColor = vec4(color, 1.0);
}
