/*
 * Shows a lamp as lit or unlit by swapping which scene objects are active.
 */
#include "match/rink/goal_light.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(GoalLight, Engine::Component)
    .Field("offLight", &GoalLight::offLight)
    .Field("onLight", &GoalLight::onLight)
    .Field("lightGlow", &GoalLight::lightGlow);

void GoalLight::TurnOnLight(bool on) {
    // Kept apart from the objects, so IsOn is right even for a lamp that has none.
    _isOn = on;
    if (offLight) offLight->SetActive(!on);
    if (onLight) onLight->SetActive(on);
    if (lightGlow) lightGlow->SetActive(on);
}

}  // namespace HockeyBase
