/*
 * Moves the texture offset by speed times frame time in each Update. The object must also carry a
 * Renderer, whose material OnStart fetches first.
 */
#include "presentation/atmosphere/stadium/light_scroll.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(LightScroll, Engine::Component).Field("scrollSpeed", &LightScroll::scrollSpeed);

void LightScroll::OnStart() {
    _material = Object().GetComponent<Engine::Renderer>()->OwnMaterial();
}

void LightScroll::Update() {
    // Only the fraction is kept, so the offset stays below 1 however long it runs: 0.1 less 0.2
    // becomes 0.9.
    _material->SetMainTextureOffset(
        glm::fract(_material->MainTextureOffset() + scrollSpeed * Engine::Time::Delta()));
}

}  // namespace HockeyBase
