#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"

namespace HockeyBase {
class KitData;
}

namespace Club {

/// Who the user's club is. Kits and colours are places in the team manager's tables.
struct FranchiseTeamInfo {
    enum class Region { NorthAmerica, Russia, Europe, RestOfWorld };

    std::optional<std::string> TeamName, Abbreviation;  ///< absent until chosen
    Region HomeRegion = Region::NorthAmerica;
    int KitSelection = 0;
    int PrimaryColourIndex = 0;
    int SecondaryColourIndex = 1;

    /// Only for a club that has neither name yet.
    void SelectRandomTeamName();

    /// Empty if the table has no such kit.
    std::string GetKitTextureName() const;
    std::string GetAwayKitTextureName() const;
    Engine::Color GetPrimaryColour() const;
    Engine::Color GetSecondaryColour() const;
    /// Without an away pattern the club travels in its home one, in white.
    HockeyBase::KitData GetKit(bool home) const;
};

}  // namespace Club
