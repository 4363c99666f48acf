/*
 * Converts between a player's overall rating and a rarity, and draws injuries at random.
 */
#include "club/cards/economy_settings.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Club {

int EconomyPackSettings::GetMaximumOverall(Card::Rarity rarity) const {
    // `Initial` counts as Common. With the default thresholds Bronze ends at 70, where Silver
    // begins.
    const int next = static_cast<int>(std::max(rarity, Card::Rarity::Common)) + 1;
    return next < Card::kRarityLevels ? RarityThreshold[next] : 100;
}

Card::Rarity EconomyPackSettings::GetRarityForOverall(float overall) const {
    using enum Card::Rarity;
    // On a shared end the lower rarity wins: 70 is Bronze, 70.5 is Silver.
    for (const Card::Rarity rarity : {Common, Bronze, Silver, Gold}) {
        if (overall <= static_cast<float>(GetMaximumOverall(rarity))) return rarity;
    }
    return Legendary;
}

int EconomyTeamSettings::CheckForInjury() const {
    if (Engine::Random::Value() >= InjuryChance) return 0;
    return Engine::Random::Range(MinimumInjuredGames, MaximumInjuredGames + 1);
}

}  // namespace Club
