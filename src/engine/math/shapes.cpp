/*
 * Fits an upright box round a transformed one, adding up the absolute reach of each axis.
 */
#include "engine/math/shapes.h"

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{Vector3(matrix * Vector4(center, 1)), {}};
    for (int axis = 0; axis < 3; ++axis)
        result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return result;
}

}  // namespace Engine
