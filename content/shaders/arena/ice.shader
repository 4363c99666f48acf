uniform sampler2D _MainTex;  // = black
uniform vec4 _AlbedoTint;    // = 1 1 1 1
uniform float _Scratches;
// How fast the reflection fades where the ice is seen steeply, as real ice reflects little but
// glancing light: 0 keeps it even, 1 follows smooth ice, more stands for ice that is rougher.
uniform float _Glancing;
varying vec2 uv;
varying vec3 world;
varying vec3 light;
varying vec2 roof;

const vec3 kIce = vec3(0.825, 0.9, 0.97);
const vec3 kSnow = vec3(0.97, 0.99, 1.0);
const vec3 kNight = vec3(0.0, 0.06, 0.23);
const float kTileMetres = 15.0;
const float kRigHeight = 12.0;
// The sine of the angle at which the reflection keeps its full strength: ice seen 15 degrees above
// the horizon, about where a figure stands on the title stage.
const float kFullReflectionSine = 0.26;
const float kMostBrightening = 1.5;

#pragma vertex
void main() {
    world = WorldPosition();
    uv = world.xz / kTileMetres;
    // The dimmer the light, the more of the ice's own blue shows: a warm tint alone looks like mud.
    float dimness = max(1.0 - dot(_AlbedoTint.rgb, vec3(0.299, 0.587, 0.114)), 0.0);
    light = inColor.rgb * (_AlbedoTint.rgb + kNight * sqrt(dimness));
    // Where the line of sight, mirrored in the ice, meets the light rig.
    roof = world.xz + (world.xz - uCameraPosition.xz) * kRigHeight / max(uCameraPosition.y, 0.5);
    gl_Position = ToClip(world);
}

#pragma fragment
void main() {
    vec3 wear = texture(_MainTex, uv).rgb;
    float marks = mix(wear.g * 0.6, wear.b, _Scratches);
    float snow = marks * 0.7 + wear.r * (0.14 + 0.26 * _Scratches);

    // Two rows of lamps, each drawn out into a soft streak.
    vec2 fromLamp = vec2(abs(roof.x) - 8.0, (fract(roof.y / 16.0) - 0.5) * 4.0);
    float lamp = max(1.0 - dot(fromLamp, fromLamp) * 0.2, 0.0);
    float row = max(1.0 - fromLamp.x * fromLamp.x * 0.02, 0.0);
    float sheen = (lamp * lamp * 0.5 + row * row * 0.28) * (1.0 - 0.4 * _Scratches);

    vec3 color = mix(kIce, kSnow, min(snow + sheen, 1.15)) * light;
#if DETAIL >= 2
    // Schlick's reflectance, leaving out the little that ice reflects straight on.
    float sine = clamp((uCameraPosition.y - world.y) / distance(uCameraPosition, world), 0.0, 1.0);
    float glancing = pow(1.0 - sine, 5.0) / pow(1.0 - kFullReflectionSine, 5.0);
    float strength = min(pow(max(glancing, 1e-3), _Glancing), kMostBrightening);
    vec4 mirrored = Reflection((wear.rb - 0.5) * 0.003) * (0.2 - 0.08 * _Scratches) * strength;
    color = color * (1.0 - mirrored.a) + mirrored.rgb;
#endif
    outColor = vec4(color, 1.0);
}
