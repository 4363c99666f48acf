/*
 * Drops timed marks as its object moves, lets them expire, and hands them to the ribbon newest
 * first, so the strip starts at the object while emitting and ends at the oldest mark.
 */
#include "engine/render/renderers/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(TrailRenderer, Ribbon)
    .Field("Duration", &TrailRenderer::Duration)
    .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance)
    .Field("Emitting", &TrailRenderer::Emitting);

void TrailRenderer::LateUpdate() {
    const float now = Time::Now();
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time > Duration; });
    const Vector3 position = Object().Position();
    if (Emitting &&
        (_marks.empty() || Distance(_marks.back().position, position) >= MinVertexDistance)) {
        _marks.push_back({position, now});
    }
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise marks that have not expired would join the old place to the new one on
    // re-enabling.
    Clear();
}

void TrailRenderer::CollectPoints(std::vector<Vector3>& points) const {
    if (Emitting) points.push_back(Object().Position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark)
        points.push_back(mark->position);
}

}  // namespace Engine
