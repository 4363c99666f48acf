// What the guides on the ice share. Each supplies a fragment stage that draws its own figure.
#pragma blend alpha
#pragma cull off
#pragma depth_write off
varying vec2 uv;
varying vec4 tint;

#pragma vertex
void main() {
    uv = inUv;
    tint = inColor;
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
// 1 where `x` is below `edge`, with a border one pixel wide.
float Below(float edge, float x) {
    return clamp((edge - x) / max(fwidth(x), 1e-5) + 0.5, 0.0, 1.0);
}
