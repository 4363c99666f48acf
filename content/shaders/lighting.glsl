// The scene's light on a matt surface. `wrap` (0 to 1) carries it round into the shaded side.
vec3 WrappedLight(vec3 normal, float wrap) {
    float facing = (dot(normal, -uLightDirection) + wrap) / (1.0 + wrap);
    return uAmbientColor + uLightColor * max(facing, 0.0);
}

// 0 where the surface faces the camera, rising to 1 at its outline.
float Rim(vec3 normal, vec3 position) {
    float edge = 1.0 - max(dot(normal, normalize(uCameraPosition - position)), 0.0);
    return edge * edge * edge;
}

vec3 Highlight(vec3 normal, vec3 position, float sharpness) {
    vec3 halfway = normalize(normalize(uCameraPosition - position) - uLightDirection);
    return uLightColor * pow(max(dot(normal, halfway), 0.0), sharpness);
}
