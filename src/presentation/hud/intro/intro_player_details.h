#pragma once

#include "players/player_position.h"
#include "presentation/hud/match_hud_panel.h"

/// The intro's card for a side's centre or goalie.
class MatchHUDIntroPlayerDetails : public HockeyBase::MatchHUDPanel {
public:
    HockeyBase::TextRef TeamName;
    HockeyBase::ImageRef TeamShirtImage;
    HockeyBase::TextRef PlayerName, PlayerPosition, PlayerShirtNumber, PlayerOverallRatingNumber;
    HockeyBase::ImageRef PlayerOverallRatingImage;  ///< filled by the rating

private:
    void OnSetup() override;
    void ShowPlayer(bool home, HockeyBase::PlayerPosition position);
};
