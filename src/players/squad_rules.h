#pragma once

#include <array>

namespace HockeyBase {

/// What cards, squads and competitions agree on about a hockey squad: its sizes, the roles of its
/// captains, the countries that its players come from, and how each position weighs the ten
/// attributes.
struct HockeyConstants {
    static constexpr int kTeamPlayerCount = 22;
    static constexpr int kStandardLineCount = 4;
    static constexpr int kPlayersPerLine = 6;
    static constexpr int kNumberOfTiers = 6;

    enum class SquadRole { None, Captain, AlternateCaptain, AlternateCaptain2 };

    enum class Country {
        None,
        Austria,
        Australia,
        Belarus,
        Canada,
        ChinaPR,
        Croatia,
        CzechRepublic,
        Denmark,
        Finland,
        France,
        Germany,
        GreatBritain,
        Guyana,
        Italy,
        Japan,
        Latvia,
        Lithuania,
        Netherlands,
        Norway,
        Russia,
        Slovakia,
        Slovenia,
        SouthKorea,
        Sweden,
        Switzerland,
        Ukraine,
        UnitedStates,
        Poland,
        Hungary,
        Kazakhstan,
        Turkey,
        Portugal,
    };

    /// Speed, stamina, control, passing, shooting, checking, aggression, high saving, low saving,
    /// agility.
    using AttributeValues = std::array<int, 10>;

    /// In percent.
    static constexpr AttributeValues GoalieAttributeWeights{15, 15, 0, 0, 0, 0, 0, 25, 25, 20};
    static constexpr AttributeValues DefenceAttributeWeights{20, 10, 10, 20, 10, 30, 0, 0, 0, 0};
    static constexpr AttributeValues OffenceAttributeWeights{20, 10, 20, 15, 25, 10, 0, 0, 0, 0};
};

}  // namespace HockeyBase
