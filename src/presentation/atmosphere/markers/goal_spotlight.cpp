/*
 * Blinks its renderer between Enable and Disable by adding up frame times and flipping _lightOn
 * whenever they pass kFlashRate.
 */
#include "presentation/atmosphere/markers/goal_spotlight.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "match/rink/goal.h"

namespace HockeyBase {

ENGINE_TYPE(GoalSpotlight, Engine::Component);

void GoalSpotlight::OnCreate() {
    _meshRenderer = Object().GetComponent<Engine::Renderer>();
    _meshRenderer->SetEnabled(false);
}

void GoalSpotlight::Enable() {
    _isFlashing = true;
    _flashTimer = 0.0f;
}

void GoalSpotlight::Disable() {
    _isFlashing = false;
    _meshRenderer->SetEnabled(false);
}

void GoalSpotlight::Update() {
    if (!_isFlashing) return;
    _flashTimer += Engine::Time::Delta();
    if (_flashTimer > kFlashRate) {
        // The overshoot is dropped, so at a steady 60 frames a second the light flips on every
        // 20th frame, after 0.333 seconds.
        _flashTimer = 0.0f;
        _lightOn = !_lightOn;
    }
    _meshRenderer->SetEnabled(_lightOn);
}

GoalSpotlight* SpotlightOf(const Goal& goal) {
    // The search includes inactive objects, so a spotlight that is switched off is still found.
    return goal.Object().GetComponentInChildren<GoalSpotlight>(Engine::Inactive::Include);
}

}  // namespace HockeyBase
