/*
 * Counts a club's cards at the end of a season and sends the totals as one analytics event.
 * `ProcessPlayer` has to see each card once before `EndSeason` reads the counts.
 */
#include "club/cards/card_metrics.h"

#include "club/cards/player_card.h"

namespace Club {

using Online::Metrics;

void CardMetrics::EndSeasonOptions::ProcessPlayer(const PlayerCard& player, bool inTeam) {
    const int rarity = static_cast<int>(player.RarityType());
    ++Players.at(rarity);
    InjuredPlayers += player.IsInjured(false);
    // False lets the game mode decide: where contracts are not used, nobody counts as out of
    // contract.
    if (!player.IsOutOfContract(false)) return;
    ++OutOfContractPlayers;
    ++(inTeam ? OutOfContractTeamPlayers : OutOfContractSquadPlayers)[rarity];
}

void CardMetrics::EndSeason(const EndSeasonOptions& o) {
    Metrics::Report report(Metrics::CustomEventType::END_SEASON);
    report.With("leaguelevel", o.LeagueLevel).With("promoted", o.Promoted);
    WithPlayers(report, o.Players).With("outofcontract", o.OutOfContractPlayers);
    WithPaidRarities(report, "outofcontractteam", o.OutOfContractTeamPlayers);
    WithPaidRarities(report, "outofcontractsquad", o.OutOfContractSquadPlayers)
        .With("injured", o.InjuredPlayers)
        .Send();
}

Metrics::Report& CardMetrics::WithPlayers(Metrics::Report& report, const ByRarity& counts) {
    // The names pair with the rarities 1 to 5; `Initial`, at 0, goes unreported.
    for (int rarity = static_cast<int>(Card::Rarity::Common);
         const char* key :
         {"commonplayers", "bronzeplayers", "silverplayers", "goldplayers", "legendaryplayers"}) {
        report.With(key, counts[rarity++]);
    }
    return report;
}

Metrics::Report& CardMetrics::WithPaidRarities(Metrics::Report& report, const std::string& prefix,
                                               const ByRarity& counts) {
    // The names pair with the rarities 2 to 5. `IsOutOfContract` is false below Bronze, so the
    // contract counts left out here are zero.
    for (int rarity = static_cast<int>(Card::Rarity::Bronze);
         const char* name : {"bronze", "silver", "gold", "legend"}) {
        report.With((prefix + name).c_str(), counts[rarity++]);
    }
    return report;
}

}  // namespace Club
