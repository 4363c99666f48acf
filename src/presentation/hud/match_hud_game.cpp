/*
 * Extends the basic display with the tutorial cards, the pause menu, the quit dialog and the
 * rewards, and polls the back and pause buttons in Update. Back goes through
 * ProcessBackButtonInput, which acts on whichever panel is open, while the pause button goes
 * straight to the match. Pausing is a request raised on the match, and the pause menu opens by
 * listening for it.
 */
#include "presentation/hud/match_hud_game.h"

#include "controls/input/physical/physical_controller_remapper.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"
#include "match/match.h"
#include "online/metrics.h"
#include "presentation/hud/intro/versus.h"
#include "presentation/hud/pause/confirm_quit.h"
#include "presentation/hud/pause/pause_menu.h"
#include "presentation/hud/rewards/post_match_rewards.h"

using Online::Metrics;

namespace HockeyBase {

namespace {

/// A part that is missing is reported, and counts as closed.
template <class Panel>
bool IsOpen(const Engine::Ref<Panel>& panel, std::string_view name) {
    if (panel && panel->ContentPanel) return panel->ContentPanel->IsActiveSelf();
    // With no panel the report reads "ProcessBackButtonInput Pause is null"; with a panel that
    // lacks its content it names "Pause.ContentPanel".
    Metrics::GenericException(
        fmt::format("ProcessBackButtonInput {}{} is null", name, panel ? ".ContentPanel" : ""));
    return false;
}

}  // namespace

ENGINE_TYPE(MatchHUDGame, MatchHUD)
    .Field("VersusTutorial", &MatchHUDGame::VersusTutorial, Engine::kRequired)
    .Field("VersusWelcomeTutorial", &MatchHUDGame::VersusWelcomeTutorial, Engine::kRequired)
    .Field("Pause", &MatchHUDGame::Pause, Engine::kRequired)
    .Field("ConfirmQuit", &MatchHUDGame::ConfirmQuit, Engine::kRequired)
    .Field("PostMatchRewards", &MatchHUDGame::PostMatchRewards, Engine::kRequired);

void MatchHUDGame::Setup() {
    MatchHUD::Setup();
    MatchHUDPanel* const panels[] = {VersusTutorial, VersusWelcomeTutorial, Pause, ConfirmQuit};
    for (MatchHUDPanel* panel : panels) panel->Setup(*this);
    PostMatchRewards->Setup(*this);
}

void MatchHUDGame::Update() {
    using namespace WexmoorGameControls;
    // An advert over the rewards screen keeps the back key to itself.
    if (Engine::Input::KeyDown(Engine::Key::Escape) && !Engine::UI::IsBackTakenByWidget())
        ProcessBackButtonInput();
    // Unlike the back key, this only ever asks for a pause. Before a match is set the button is
    // ignored.
    if (GetMatch() && PhysicalControllerRemapper::GetButtonDown(ControllerButton::Pause)) {
        GetMatch()->OnPauseRequest();
    }
}

void MatchHUDGame::ProcessBackButtonInput() {
    // Both panels are looked up before either is acted on, so a missing one is reported whichever
    // is open. The dialog is answered first: from there, one press returns to the menu, a second
    // resumes play and a third pauses again.
    const bool isConfirming = IsOpen(ConfirmQuit, "ConfirmQuit");
    const bool isPaused = IsOpen(Pause, "Pause");
    if (isConfirming) return ConfirmQuit->OnNoButton();
    if (isPaused) return Pause->OnResumeButton();
    if (!GetMatch()) return Metrics::GenericException("ProcessBackButtonInput Match is null");
    GetMatch()->OnPauseRequest();
}

}  // namespace HockeyBase
