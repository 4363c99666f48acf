#include "ice_paint.glsl"

varying vec2 stroke;  // metres from the middle of the stroke; its half width
varying vec3 paint;

#pragma vertex
void main() {
    stroke = inUv;
    paint = inColor.rgb;
    gl_Position = ToClip(WorldPosition());
}

#pragma fragment
void main() {
    // The share of this pixel that the stroke covers, so far lines fade instead of breaking up.
    float pixel = max(fwidth(stroke.x), 0.004);
    float covered = min(stroke.x + pixel * 0.5, stroke.y) - max(stroke.x - pixel * 0.5, -stroke.y);
    outColor = vec4(mix(vec3(1.0), paint, 0.88 * clamp(covered / pixel, 0.0, 1.0)), 1.0);
}
