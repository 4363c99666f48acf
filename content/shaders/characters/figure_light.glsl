#include "lighting.glsl"

// The scene's light wrapped round a body, with what the ice throws back up and a fill from the
// camera, so that a face under a helmet is never black.
vec3 FigureLight(vec3 normal, vec3 position) {
    vec3 strength = uAmbientColor + uLightColor;
    float key = max((dot(normal, -uLightDirection) + 0.5) / 1.5, 0.0);
    float fill = max(dot(normal, normalize(uCameraPosition - position)), 0.0);
    float bounce = max(-normal.y, 0.0);
    return uAmbientColor * 0.8 + uLightColor * key * 0.72 + strength * (0.28 * fill + 0.12 * bounce);
}

// Picks the outline out, most where it faces the roof lights.
vec3 FigureRim(vec3 normal, vec3 position) {
    return uLightColor * vec3(0.8, 0.9, 1.0) * Rim(normal, position) * (0.16 + 0.16 * normal.y);
}
