#pragma once

#include <array>

#include "club/cards/card.h"

namespace Club {

/// What the rarities mean, and the size of a pack. The team manager fills it from live values.
struct EconomyPackSettings {
    using ByRarity = std::array<int, Card::kRarityLevels>;

    int PackSize = 3;
    ByRarity StartingContracts{-1, -1, -1, -1, -1, -1};  ///< seasons; -1 is unlimited
    ByRarity RarityThreshold{0, 0, 60, 70, 80, 90};      ///< the lowest overall

    int GetStartingContracts(Card::Rarity rarity) const {
        return StartingContracts.at(static_cast<int>(rarity));
    }
    /// Neighbouring rarities share their ends.
    int GetMinimumOverall(Card::Rarity rarity) const {
        return RarityThreshold.at(static_cast<int>(rarity));
    }
    int GetMaximumOverall(Card::Rarity rarity) const;
    /// Never `Initial`.
    Card::Rarity GetRarityForOverall(float overall) const;
};

/// Line boosts and injuries. The economy controller fills it from live values.
struct EconomyTeamSettings {
    /// In percent.
    struct LineBoosts {
        float Captain = 0, AlternateCaptain = 0, SameClub = 0, SameNationality = 0, Strategy = 0;
    };

    LineBoosts LineBoost;
    float InjuryChance = 0;  ///< 0 to 1, for each player and match
    int MinimumInjuredGames = 0, MaximumInjuredGames = 0;

    /// The matches that a player is out for; usually 0.
    int CheckForInjury() const;
};

}  // namespace Club
