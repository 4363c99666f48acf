/*
 * Switches between the quit question and the pause menu by toggling their content objects, and
 * asks the match to end on yes.
 */
#include "presentation/hud/pause/confirm_quit.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "presentation/hud/pause/pause_menu.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUDConfirmQuit, MatchHUDPanel)
    .Field("ContentPanel", &MatchHUDConfirmQuit::ContentPanel, Engine::kRequired)
    .Field("matchHUDPause", &MatchHUDConfirmQuit::_matchHUDPause, Engine::kRequired)
    .Method("OnYesButton", &MatchHUDConfirmQuit::OnYesButton)
    .Method("OnNoButton", &MatchHUDConfirmQuit::OnNoButton);

void MatchHUDConfirmQuit::SetMenuActive(bool active) {
    ContentPanel->SetActive(active);
}

void MatchHUDConfirmQuit::OnYesButton() {
    SetMenuActive(false);
    _match->OnExitRequest();
}

// The menu's content is reopened directly. No new pause request is raised, since the match has not
// been resumed in between.
void MatchHUDConfirmQuit::OnNoButton() {
    SetMenuActive(false);
    _matchHUDPause->ContentPanel->SetActive(true);
}

}  // namespace HockeyBase
