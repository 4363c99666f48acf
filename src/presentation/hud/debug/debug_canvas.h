#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The score, the clock and the match's state in plain text, for developers. Without a `match` it
/// takes the one that is running.
class DebugCanvas : public Engine::Component {
public:
    Engine::Ref<Match> match;
    TextRef scoreText, periodText, timeText, stateText;

private:
    void Update() override;
};

}  // namespace HockeyBase
