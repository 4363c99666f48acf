// The roof and what hangs from it would block a camera that looks down from above, so such a
// camera does not see them. The baker marks their vertices in the second texture coordinate.
const float kHighestFloorCamera = 8.0;

vec4 ToClipUnlessOverhead(vec3 world, bool isOverhead) {
    return isOverhead && uCameraPosition.y > kHighestFloorCamera ? vec4(0, 0, 2, 1) : ToClip(world);
}
