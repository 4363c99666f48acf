/*
 * Plays the bound manager's goal lights once for each behaviour that a clip creates.
 */
#include "presentation/cinematics/light_show_playables.h"

#include <utility>

#include "engine/core/type_table.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"

namespace HockeyBase {

ENGINE_TYPE(GoalLightsPlayableClip, Engine::TimelineClip);
ENGINE_TYPE(LightShowPlayableTrack, Engine::TimelineTrack);

void GoalLightsPlayableBehaviour::ProcessFrame(Engine::Component* binding) {
    auto* lights = dynamic_cast<StadiumLightManager*>(binding);
    // The binding is tested first, so a frame without lights does not use up the one play.
    if (!lights || std::exchange(_played, true)) return;
    lights->PlayGoalLights();
}

}  // namespace HockeyBase
