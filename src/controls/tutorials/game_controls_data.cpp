#include "controls/tutorials/game_controls_data.h"

#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "controls/input/action_button_panel.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

using Club::FranchiseTeamManager;

namespace WexmoorGameControls {

ENGINE_TYPE(GameControlsData, GameControlsAbstractSerializer);

bool GameControlsData::Load(GameControls& gameControls) {
    // A match that the tools start has no club.
    if (!FranchiseTeamManager::Instance()) return true;
    const TutorialProgressData& log = FranchiseTeamManager::Instance()->GetFranchise().Tutorials();
    for (const auto& panel : gameControls.ButtonPanels()) {
        for (const auto& hint : panel->TutorialCanvases) {
            hint->SetShownCount(log.HasEventFired(GetTutorialName(hint->Object().Name())) ? 1 : 0);
        }
    }
    return true;
}

bool GameControlsData::Save(GameControls& gameControls) {
    if (!FranchiseTeamManager::Instance()) return true;
    TutorialProgressData& log = FranchiseTeamManager::Instance()->GetFranchise().Tutorials();
    for (const auto& panel : gameControls.ButtonPanels()) {
        for (const auto& hint : panel->TutorialCanvases) {
            if (hint->ShownCount() > 0) log.AddEvent(GetTutorialName(hint->Object().Name()));
        }
    }
    return true;
}

}  // namespace WexmoorGameControls
