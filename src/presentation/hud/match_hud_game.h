#pragma once

#include "presentation/hud/match_hud.h"

class MatchHUDConfirmQuit;
class MatchHUDPause;

namespace HockeyBase {
class MatchHUDPostMatchRewards;
class MatchHUDVersusTutorial;
class MatchHUDVersusTutorialWelcome;
}  // namespace HockeyBase

/// The display of the game's own matches: it adds the tutorial's title cards and the pause menu,
/// and answers the back and pause buttons.
class MatchHUDGame : public HockeyBase::MatchHUD {
public:
    Engine::Ref<HockeyBase::MatchHUDVersusTutorial> VersusTutorial;
    Engine::Ref<HockeyBase::MatchHUDVersusTutorialWelcome> VersusWelcomeTutorial;
    Engine::Ref<MatchHUDPause> Pause;
    Engine::Ref<MatchHUDConfirmQuit> ConfirmQuit;
    Engine::Ref<HockeyBase::MatchHUDPostMatchRewards> PostMatchRewards;

private:
    void Setup() override;
    void Update() override;
    /// Walks back a step: from the quit dialog to the menu, from there to play; in play it pauses.
    void ProcessBackButtonInput();
};
