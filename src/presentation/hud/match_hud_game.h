#pragma once

#include "presentation/hud/match_hud.h"

namespace HockeyBase {

class MatchHUDConfirmQuit;
class MatchHUDPause;

class MatchHUDPostMatchRewards;
class MatchHUDVersusTutorial;
class MatchHUDVersusTutorialWelcome;

/// The display of the game's own matches: it adds the tutorial's title cards and the pause menu,
/// and answers the back and pause buttons.
class MatchHUDGame : public MatchHUD {
public:
    Engine::Ref<MatchHUDVersusTutorial> VersusTutorial;
    Engine::Ref<MatchHUDVersusTutorialWelcome> VersusWelcomeTutorial;
    Engine::Ref<MatchHUDPause> Pause;
    Engine::Ref<MatchHUDConfirmQuit> ConfirmQuit;
    Engine::Ref<MatchHUDPostMatchRewards> PostMatchRewards;

private:
    void Setup() override;
    void Update() override;
    /// Walks back a step: from the quit dialog to the menu, from there to play; in play it pauses.
    void ProcessBackButtonInput();
};

}  // namespace HockeyBase
