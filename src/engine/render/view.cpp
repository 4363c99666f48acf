/*
 * Tests boxes against a view's planes, measures sizes on screen and mirrors views.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // The second term is the box's reach along the normal, so a box fails only when even its
        // foremost corner is behind the plane.
        return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) >= -plane.w;
    });
}

float View::RelativeHeight(Vector3 centre, float size) const {
    // In perspective, a size of 2 with a projection scale of 1 takes 1 at one metre and 0.25 at
    // four.
    const float heightAtOneMetre = 0.5f * size * projection[1][1];
    return isOrthographic ? heightAtOneMetre : heightAtOneMetre / glm::distance(centre, position);
}

View View::MirroredAt(float height) const {
    Matrix4 mirror(1.0f);
    mirror[1][1] = -1.0f;
    // Maps y to 2 * height - y: with height 1, a y of 3 becomes -1.
    mirror[3][1] = 2.0f * height;

    View mirrored = *this;
    mirrored.worldToView = worldToView * mirror;
    mirrored.position = mirror * Vector4(position, 1);
    for (Vector3* axis : {&mirrored.right, &mirrored.up, &mirrored.forward}) axis->y = -axis->y;
    mirrored.isMirrored = !isMirrored;
    return mirrored;
}

}  // namespace Engine
