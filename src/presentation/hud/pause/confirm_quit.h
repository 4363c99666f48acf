#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

class MatchHUDPause;

/// Asks before the pause menu's exit button ends the match.
class MatchHUDConfirmQuit : public MatchHUDPanel {
public:
    ObjectRef ContentPanel;

    void SetMenuActive(bool active);
    void OnYesButton();
    /// Goes back to the pause menu.
    void OnNoButton();

private:
    template <class>
    friend struct TypeTable;

    void OnSetup() override { SetMenuActive(false); }

    Engine::Ref<MatchHUDPause> _matchHUDPause;
};

}  // namespace HockeyBase
