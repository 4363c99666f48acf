#pragma name "Wexmoor/PlayerRendering/Ground Shadow MeshProjection"
#pragma queue transparent-20
#pragma blend alpha
#pragma depth_write off
#pragma depth_bias -2
#pragma stencil once
// Draws a mesh again, flattened onto the ice along the light. It fades as it leaves the skates.
varying float height;

#pragma vertex
void main() {
    vec3 world = WorldPosition();
    height = max(world.y, 0.0);
    // A low light would throw the shadow across the whole rink.
    world.xz += uLightDirection.xz * height / max(-uLightDirection.y, 0.5);
    gl_Position = ToClip(vec3(world.x, 0.008, world.z));
}

#pragma fragment
void main() {
    outColor = vec4(0.05, 0.1, 0.22, 0.3 - 0.03 * min(height, 2.0));
}
