#pragma once

#include <vector>

#include "match/rules/rulebook.h"
#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The intro's list of the players who start for each side.
class MatchHUDFirstLine : public MatchHUDPanel {
public:
    struct TeamHUD {
        TextRef TeamName;
        ImageRef TeamShirtImage;  ///< optional
        // One of each for every player on the ice.
        std::vector<ImageRef> LineImages;
        std::vector<TextRef> LineNumbers;
        std::vector<TextRef> LineNames;
        bool Home = true;

        void SetTeam(const Team& team, Rulebook::KitRule kitRule) const;
    };

    TeamHUD HomeTeam;
    TeamHUD AwayTeam;

private:
    void OnSetup() override;
};

/// The intro's comparison of the two sides' lines.
class MatchHUDLines : public MatchHUDPanel {
public:
    struct TeamHUD {
        TextRef TeamName;
        ImageRef TeamShirtImage;  ///< optional
        // One of each for every regular line.
        std::vector<TextRef> LineRatings;
        std::vector<TextRef> LineBoosts;

        void SetTeam(const Team& team) const;
    };

    TeamHUD HomeTeam;
    TeamHUD AwayTeam;

private:
    void OnSetup() override;
};

}  // namespace HockeyBase
