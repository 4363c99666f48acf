#pragma once

#include <string>

#include "engine/math/color.h"

namespace HockeyBase {
class KitData;
class TeamData;
}  // namespace HockeyBase

namespace Club {

class Franchise;

/// Who an uploaded team is, and what it looks like.
struct TransferableTeamInfo {
    struct KitInfo {
        std::string TextureName;
        int Colour1 = 0, Colour2 = 0;  ///< red in the top byte, opacity in the lowest
    };

    std::string TeamName = "ALL-STARS";
    std::string Abbreviation = "ALL";
    KitInfo HomeKit, AwayKit;
    std::string StadiumSceneName;
    int CentreConsole = 0;

    static int ColorToInt(Engine::Color colour);
    static Engine::Color IntToColor(int value);

    void PopulateFromTeamData(const HockeyBase::TeamData& teamData);
    void PopulateFromFranchise(const Franchise& franchise);
    /// Another user wrote this, so a kit, stadium or console that we lack leaves the team's own.
    void ApplyToTeamData(HockeyBase::TeamData& team) const;
};

}  // namespace Club
