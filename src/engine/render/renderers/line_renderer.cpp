/*
 * Feeds a ribbon the points listed in content, moving each through the object's transform unless
 * they are already in world space.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(LineRenderer, Ribbon)
    .Field("Points", &LineRenderer::Points)
    .Field("UseWorldSpace", &LineRenderer::UseWorldSpace);

void LineRenderer::CollectPoints(std::vector<Vector3>& points) const {
    for (const Vector3& point : Points) {
        points.push_back(UseWorldSpace ? point : Object().TransformPoint(point));
    }
}

}  // namespace Engine
