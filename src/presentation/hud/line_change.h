#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The notice that names the line that the user has on the ice.
class MatchHUDLineChange : public MatchHUDPanel {
public:
    TextRef LineChangeText;
    TextRef LineOverallText;  ///< optional

    /// Shows the notice after a moment, unless the line is the one that it named last. An animator
    /// on its object is left to hide it.
    Engine::Routine TryLineChange();

private:
    void OnSetup() override { _previousHumanLineIndex = -1; }
    void Describe(const Team& team);

    int _previousHumanLineIndex = -1;
};

}  // namespace HockeyBase
