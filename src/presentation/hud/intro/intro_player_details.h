#pragma once

#include "players/player_position.h"
#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The intro's card for a side's centre or goalie.
class MatchHUDIntroPlayerDetails : public MatchHUDPanel {
public:
    TextRef TeamName;
    ImageRef TeamShirtImage;
    TextRef PlayerName, PlayerPosition, PlayerShirtNumber, PlayerOverallRatingNumber;
    ImageRef PlayerOverallRatingImage;  ///< filled by the rating

private:
    void OnSetup() override;
    void ShowPlayer(bool home, HockeyBase::PlayerPosition position);
};

}  // namespace HockeyBase
