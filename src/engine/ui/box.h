#pragma once

#include <glm/common.hpp>

#include "engine/math/vector.h"

namespace Engine::UI {

/// An upright rectangle; y runs up.
struct Box {
    Vector2 Min{};
    Vector2 Max{};

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return At({0.5f, 0.5f}); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }

    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
    Box Intersection(const Box& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    Box Including(Vector2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    /// `edges` are left, bottom, right and top.
    Box Inset(Vector4 edges) const {
        return {Min + Vector2(edges.x, edges.y), Max - Vector2(edges.z, edges.w)};
    }

    /// The upright box around this one after a transformation.
    Box Transformed(const Matrix4& matrix) const;

    bool operator==(const Box&) const = default;
};

/// Contains every point that an interface could have.
inline const Box kEverywhere{Vector2(-1e9f), Vector2(1e9f)};
/// Becomes the point itself when it first includes one.
inline const Box kNowhere{Vector2(1e9f), Vector2(-1e9f)};

enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// The point of a box that an alignment names, as `Box::At` takes it.
inline Vector2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace Engine::UI
