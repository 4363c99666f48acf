// A strip of seats, one to each whole number of u. Who sits there, what he wears and where he is
// in the sheet's loop all follow from that number. tools/bake/arenas/crowd_sheet.h has the layout.
#pragma queue cutout

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _StateFrom;
uniform float _StateTo;
uniform float _Timer;
uniform vec4 _HomeColour;  // = 0.8 0.12 0.15 1
uniform vec4 _AwayColour;  // = 1 1 1 1
uniform vec4 _TintRGB;     // = 1 1 1 1
varying vec2 seat;
varying vec4 light;  // alpha is the share of seats that are taken

const float kFrames = 32.0;
const float kPerMood = 16.0;
const float kMoods = 4.0;

#pragma vertex
void main() {
    seat = inUv;
    light = vec4(inColor.rgb * 1.6 * _TintRGB.rgb, inColor.a);
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
void main() {
    // Neighbours come from far apart in the sheet, so the mip level is chosen by hand.
    float level = log2(max(fwidth(seat.x) * 26.0, fwidth(seat.y) * 44.0));

    vec4 dice = fract(floor(seat.x) * vec4(0.6180, 0.7549, 0.5698, 0.4142));
    dice = fract(dice * dice.yzwx * 173.0);
    // They change their mood one after another.
    float mood = dice.x < _Timer ? _StateTo : _StateFrom;
    float column = mood * kPerMood + floor(dice.y * kPerMood) + fract(seat.x);
    float row = floor(dice.z * kFrames) + seat.y * 0.97;
    vec2 uv = vec2(column / (kMoods * kPerMood), row / kFrames + _MainTex_ST.w);
    vec4 amount = textureLod(_MainTex, uv, clamp(level, 0.0, 3.0));

    vec4 more = fract(dice * 37.0);
    if (amount.a < 0.5 || more.w > light.a) discard;

    vec3 coat = vec3(0.1, 0.13, 0.2) + more.x * 0.25 + more.xyz * more.xyz * 0.2;
    vec3 shirt = dice.w < 0.55 ? _HomeColour.rgb * (0.7 + 0.3 * more.y) + 0.04
                 : dice.w < 0.66 ? _AwayColour.rgb * 0.85 : coat;
    vec3 skin = mix(vec3(0.96, 0.74, 0.6), vec3(0.42, 0.26, 0.17), more.z * more.z);
    outColor = vec4((amount.r * shirt + amount.g * skin + amount.b * 0.85) * light.rgb, 1.0);
}
