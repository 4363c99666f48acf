#include "presentation/cinematics/light_show_playables.h"

#include <utility>

#include "engine/core/type_table.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"

namespace HockeyBase {

ENGINE_TYPE(GoalLightsPlayableClip, Engine::TimelineClip);
ENGINE_TYPE(LightShowPlayableTrack, Engine::TimelineTrack);

void GoalLightsPlayableBehaviour::ProcessFrame(Engine::Component* binding) {
    if (_lights) return;
    _lights = dynamic_cast<StadiumLightManager*>(binding);
    if (_lights) _lights->PlayGoalLights();
}

void GoalLightsPlayableBehaviour::OnPause() {
    // The goal's groups would otherwise burn on through the rest of the match.
    if (StadiumLightManager* lights = std::exchange(_lights, nullptr)) {
        lights->StopLights();
        lights->PlayMatchLights();
    }
}

}  // namespace HockeyBase
