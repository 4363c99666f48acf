/*
 * Keeps each reflection in the render world's list while it is enabled, and registers its layers
 * and minimum detail as named fields.
 */
#include "engine/render/planar_reflection.h"

#include "engine/core/type_table.h"
#include "engine/render/render_world.h"

namespace Engine {

ENGINE_TYPE(PlanarReflection, Component)
    .Field("Layers", &PlanarReflection::Layers)
    .Field("MinimumDetail", &PlanarReflection::MinimumDetail);

void PlanarReflection::OnEnable() {
    RenderWorld::Get().reflections.push_back(this);
}

void PlanarReflection::OnDisable() {
    std::erase(RenderWorld::Get().reflections, this);
}

}  // namespace Engine
