/*
 * Carries the record of seen hints between the button panels and the club's tutorial log. Loading
 * turns a logged event into a shown count, and saving turns a count into an event under the same
 * prefixed name. Without a log, both change nothing and still report success.
 */
#include "controls/tutorials/game_controls_data.h"

#include "controls/input/action_button_panel.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/tutorials/tutorial_club.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace WexmoorGameControls {

ENGINE_TYPE(GameControlsData, GameControlsAbstractSerializer);

bool GameControlsData::Load(GameControls& gameControls) {
    // A match that the tools start has no club.
    const TutorialProgressData* log = TutorialClub::Answer().Log();
    if (!log) return true;
    for (const auto& panel : gameControls.ButtonPanels()) {
        for (const auto& hint : panel->TutorialCanvases) {
            // The log knows only whether a hint was seen: one shown 3 times is saved as one event
            // and loads as 1.
            hint->SetShownCount(log->HasEventFired(GetTutorialName(hint->Object().Name())) ? 1 : 0);
        }
    }
    return true;
}

bool GameControlsData::Save(GameControls& gameControls) {
    TutorialProgressData* log = TutorialClub::Answer().Log();
    if (!log) return true;
    for (const auto& panel : gameControls.ButtonPanels()) {
        for (const auto& hint : panel->TutorialCanvases) {
            // A count of 0 removes nothing, so an event logged earlier stays.
            if (hint->ShownCount() > 0) log->AddEvent(GetTutorialName(hint->Object().Name()));
        }
    }
    return true;
}

}  // namespace WexmoorGameControls
