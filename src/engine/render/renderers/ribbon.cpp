/*
 * Builds a flat strip through the points that a derived class collects. Both WorldBounds and
 * Submit gather the points afresh, in world space, so the draw needs no model matrix. Submit
 * measures the whole length first, because colour and width are blended by the share of it
 * travelled at each point.
 */
#include "engine/render/renderers/ribbon.h"

#include "engine/core/type_table.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_ENUM(RibbonAlignment).Values({"View", "TransformZ", "Ground"});

ENGINE_TYPE(Ribbon, Renderer)
    .Field("StartColor", &Ribbon::StartColor)
    .Field("EndColor", &Ribbon::EndColor)
    .Field("StartWidth", &Ribbon::StartWidth)
    .Field("EndWidth", &Ribbon::EndWidth)
    .Field("Alignment", &Ribbon::Alignment)
    .Field("TilesTexture", &Ribbon::TilesTexture);

// The span looks into a buffer that the next call refills, so it must not be held across calls.
std::span<const Vector3> Ribbon::WorldPoints() const {
    _worldPoints.clear();
    CollectPoints(_worldPoints);
    // A repeated point has no direction to be wide across.
    _worldPoints.erase(std::unique(_worldPoints.begin(), _worldPoints.end()), _worldPoints.end());
    return _worldPoints;
}

Bounds Ribbon::WorldBounds() const {
    const std::span<const Vector3> points = WorldPoints();
    Bounds bounds{points.empty() ? Object().Position() : points.front()};
    for (const Vector3& point : points) bounds.Include(point);
    // The points run along the middle of the strip, so its width is added around them.
    bounds.extents += std::max(StartWidth, EndWidth);
    return bounds;
}

void Ribbon::Submit(DrawList& list) {
    const std::span<const Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

    const View& view = list.GetView();
    const auto facingAt = [&](Vector3 point) {
        if (Alignment == RibbonAlignment::Ground) return kUp;
        if (Alignment == RibbonAlignment::TransformZ) return -Object().Forward();
        // An orthographic view looks the same way everywhere; in perspective the direction differs
        // from point to point.
        return view.isOrthographic ? -view.forward : view.position - point;
    };

    _mesh.Clear();
    float travelled = 0;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours, which shares the bend between
        // the two pieces; an end point has only one.
        const Vector3 before = points[i > 0 ? i - 1 : i];
        const Vector3 after = points[i + 1 < points.size() ? i + 1 : i];
        travelled += Distance(before, points[i]);
        const float along = InverseLerp(0, length, travelled);
        const Vector3 across = Normalized(Cross(Normalized(after - before), facingAt(points[i]))) *
                               Lerp(StartWidth, EndWidth, along);
        for (const float v : {0.0f, 1.0f}) {
            _mesh.Positions.push_back(points[i] + across * (v - 0.5f));
            // Tiled, a strip 3 units long runs from 0 to 3 along the texture; otherwise from 0 to
            // 1, stretched to fit.
            _mesh.Uvs.emplace_back(TilesTexture ? travelled : along, v);
            _mesh.Colors.push_back(Lerp(StartColor, EndColor, along));
        }
        if (i == 0) continue;
        // Each point adds two vertices, so the pair before point i starts at 2 * i - 2: for point
        // 1 the triangles are 0, 1, 3 and 0, 3, 2.
        const std::uint32_t last = 2 * i - 2;
        _mesh.Indices.insert(_mesh.Indices.end(),
                             {last, last + 1, last + 3, last, last + 3, last + 2});
    }
    list.AddSubMeshes({.mesh = &_mesh, .properties = &GetPropertyBlock()}, Materials);
}

}  // namespace Engine
