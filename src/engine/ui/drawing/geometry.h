#pragma once

#include <array>
#include <cstddef>

#include "engine/math/color.h"
#include "engine/ui/box.h"

namespace Engine::UI {

struct Vertex {
    Vector2 Position{};
    Vector2 Uv{};
    Color Tint;
};

/// How a distance field is turned into coverage. Both are in the field's units, in which 0.5 is
/// `kFieldReach` texels.
struct Edge {
    float Level = 0.5f;     ///< where the outline runs; lower is fatter
    float Softness = 0.0f;  ///< the width of the blur; never less than a pixel
};

/// A convex piece of something drawn: a rectangle, less what fills and masks have cut off.
class Polygon {
public:
    Polygon(const Box& area, const Box& uv, Color tint, UI::Edge edge = {});

    UI::Edge Edge;

    Vertex* begin() { return _vertices.data(); }
    Vertex* end() { return begin() + _count; }
    const Vertex* begin() const { return _vertices.data(); }
    const Vertex* end() const { return begin() + _count; }
    std::size_t Count() const { return _count; }
    bool IsEmpty() const { return _count < 3; }

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vector2 point, Vector2 normal);
    void ClipTo(const Box& box);

private:
    /// Four corners, and one more for each of a radial fill's two cuts and a mask's four.
    static constexpr std::size_t kMaxVertices = 10;

    std::array<Vertex, kMaxVertices> _vertices;
    std::size_t _count = 4;
};

}  // namespace Engine::UI
