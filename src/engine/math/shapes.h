#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An upright rectangle by its lowest corner. In content: [x, y, width, height].
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes. `extents` is half its size.
struct Bounds {
    Vector3 center, extents;

    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const {
        return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
    }
    void Include(Vector3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    /// The box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< unit length

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
