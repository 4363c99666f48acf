#pragma once

#include <array>
#include <string>

#include "club/cards/card.h"
#include "online/metrics.h"

namespace Club {

class PlayerCard;

/// What the analytics say of cards: counts by rarity, and the club's cards at the end of a season.
class CardMetrics {
public:
    using ByRarity = std::array<int, Card::kRarityLevels>;

    /// The club at the end of a season. "Team" is the squad of 22, and "squad" the other cards.
    struct EndSeasonOptions {
        void ProcessPlayer(const PlayerCard& player, bool inTeam);

        int LeagueLevel = 0;
        bool Promoted = false;
        ByRarity Players{}, OutOfContractTeamPlayers{}, OutOfContractSquadPlayers{};
        int OutOfContractPlayers = 0, InjuredPlayers = 0;
    };

    static void EndSeason(const EndSeasonOptions& endSeasonInfo);

    /// Common to Legendary, as "commonplayers" and so on.
    static Online::Metrics::Report& WithPlayers(Online::Metrics::Report& report,
                                                const ByRarity& counts);
    /// Bronze to Legendary, as "<prefix>bronze" and so on.
    static Online::Metrics::Report& WithPaidRarities(Online::Metrics::Report& report,
                                                     const std::string& prefix,
                                                     const ByRarity& counts);
};

}  // namespace Club
