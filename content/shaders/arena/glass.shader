#pragma queue transparent+5
#pragma blend alpha
#pragma depth_write off

uniform sampler2D _MainTex;
uniform float _Alpha;         // = 1
uniform float _Intensity;
uniform vec4 _ImpactPoint;
uniform vec4 _ImpactDirection;
uniform float _EffectRadius;  // = 5
uniform float _StartHeight;   // = 2
uniform float _MaxHeight;     // = 8
varying vec2 uv;
varying vec4 tint;

const float kSwayPerSpeed = 0.035;  // metres for each metre a second of the impact
const float kWidestSway = 0.22;

#pragma vertex
void main() {
    vec3 world = WorldPosition();
    float away = distance(world.xz, _ImpactPoint.xz);
    float share = _Intensity * (1.0 - smoothstep(0.0, _EffectRadius, away)) *
                  clamp((world.y - _StartHeight) / (_MaxHeight - _StartHeight), 0.0, 1.0);
    // The fading intensity is the clock too, so the glass swings on while the game is slowed.
    float swing = share * sin((1.0 - _Intensity) * 48.0 - away * 0.9 + 1.0);
    vec3 push = _ImpactDirection.xyz * kSwayPerSpeed;
    push *= min(1.0, kWidestSway / max(length(push), 0.001));

    uv = inUv;
    // A swaying pane catches the lights.
    tint = vec4(inColor.rgb, inColor.a * _Alpha * (1.0 + 8.0 * abs(swing) * length(push)));
    gl_Position = ToClip(world + push * swing);
}

#pragma fragment
void main() {
    outColor = min(texture(_MainTex, uv) * tint, 1.0);
}
