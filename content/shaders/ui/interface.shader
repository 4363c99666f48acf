#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
// Draws the interface: pictures as they are, shapes and glyphs from their distance fields.
uniform sampler2D _MainTex;
uniform float _IsField;
varying vec2 uv;
varying vec2 edge;  // the field's value on the outline, and the width of the blur
varying vec4 tint;

#pragma vertex
void main() {
    uv = inUv;
    edge = inUv2;
    tint = inColor;
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
const float kFieldPerTexel = 1.0 / 16.0;

void main() {
    vec4 texel = texture(_MainTex, uv);
    vec2 size = vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = max(length(dFdx(uv) * size), length(dFdy(uv) * size));
    // The limit keeps the inside solid where a slice is squeezed to almost nothing.
    float width = max(clamp(texelsPerPixel * kFieldPerTexel, 0.001, 0.5), edge.y);
    float coverage = clamp((texel.a - edge.x) / width + 0.5, 0.0, 1.0);
    if (edge.y > 0.0) coverage = smoothstep(0.0, 1.0, coverage);
    outColor = tint * mix(texel, vec4(1.0, 1.0, 1.0, coverage), _IsField);
}
