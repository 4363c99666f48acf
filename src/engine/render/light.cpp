/*
 * Keeps each light in the render world's list while it is enabled, in the order of enabling, and
 * registers its fields by name.
 */
#include "engine/render/light.h"

#include "engine/core/type_table.h"
#include "engine/render/render_world.h"

namespace Engine {

ENGINE_TYPE(Light, Component)
    .Field("Color", &Light::LightColor)
    .Field("Intensity", &Light::Intensity)
    .Field("Ambient", &Light::Ambient);

void Light::OnEnable() {
    RenderWorld::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderWorld::Get().lights, this);
}

}  // namespace Engine
