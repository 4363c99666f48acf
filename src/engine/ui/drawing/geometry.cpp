/*
 * Makes rectangles into polygons and cuts them along lines, giving each new corner a blended
 * position, texture coordinate and tint.
 */
#include "engine/ui/drawing/geometry.h"

namespace Engine::UI {

Polygon::Polygon(const Box& area, const Box& uv, Color tint, UI::Edge edge) : Edge(edge) {
    const Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < _count; ++i) {
        _vertices[i] = {area.At(kCorners[i]), uv.At(kCorners[i]), tint};
    }
}

void Polygon::Cut(Vector2 point, Vector2 normal) {
    const auto before = _vertices;
    const std::size_t count = std::exchange(_count, 0);
    const auto keep = [this](const Vertex& vertex) {
        // Corners beyond the array's capacity are dropped, so more cuts need a larger
        // `kMaxVertices`.
        if (_count < kMaxVertices) _vertices[_count++] = vertex;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& from = before[i];
        const Vertex& to = before[(i + 1) % count];
        const float fromDepth = glm::dot(from.Position - point, normal);
        const float toDepth = glm::dot(to.Position - point, normal);
        if (fromDepth >= 0.0f) keep(from);
        // Zero means that a corner lies on the line; it is kept as itself, and a crossing would
        // double it.
        if (fromDepth * toDepth >= 0.0f) continue;
        // Depths of 3 and -1 give 0.75, three quarters of the way to `to`.
        const float t = fromDepth / (fromDepth - toDepth);
        keep({glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t),
              Lerp(from.Tint, to.Tint, t)});
    }
}

void Polygon::ClipTo(const Box& box) {
    // Each normal points into the box.
    Cut(box.Min, {1, 0});
    Cut(box.Min, {0, 1});
    Cut(box.Max, {-1, 0});
    Cut(box.Max, {0, -1});
}

}  // namespace Engine::UI
