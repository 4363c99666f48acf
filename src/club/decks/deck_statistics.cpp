// How a deck credits a finished match to its cards.

#include "club/decks/deck.h"
#include "engine/core/log.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"

namespace Club {

using namespace HockeyBase;

// Ids from `kFirstFranchisePlayerId` up are squad slots shifted by that constant, so the constant
// plus 3 means slot 3. Lower ids give null here, and `At` gives null for a slot that is empty or
// past the end.
PlayerCard* Deck::FindFranchisePlayer(int playerId) {
    return playerId >= kFirstFranchisePlayerId ? Squad().At(playerId - kFirstFranchisePlayerId)
                                               : nullptr;
}

// A card's modified id is tried first, and only when no card has it is the id read as a slot. Null
// means that both ways failed.
PlayerCard* Deck::FindMatchPlayer(const Player& player) {
    const int playerId = player.playerData->PlayerId;
    for (const auto& card : Squad()) {
        if (card && card->ModifiedPlayerId() == playerId) return card.get();
    }
    return FindFranchisePlayer(playerId);
}

// Assists come before the goal. If the first assistant has no card, he is logged and the method
// ends there; a second assistant without a card is passed over silently.
void Deck::CreditGoal(const ShotStat& shot) {
    const auto credit = [this](const Player& player, int PlayerCard::* count) {
        PlayerCard* card = FindMatchPlayer(player);
        if (card) ++(card->*count);
        return card != nullptr;
    };
    const auto reportMissing = [](const Player& player) {
        Engine::Log::Info("Couldn't find player {} in squad.", player.playerData->PlayerId);
    };
    if (shot.AssistPlayer) {
        if (!credit(*shot.AssistPlayer, &PlayerCard::Assists))
            return reportMissing(*shot.AssistPlayer);
        if (shot.SecondAssistPlayer) credit(*shot.SecondAssistPlayer, &PlayerCard::Assists);
    }
    if (shot.ScoringPlayer && !credit(*shot.ScoringPlayer, &PlayerCard::Goals))
        reportMissing(*shot.ScoringPlayer);
}

// `CreditGoal` is virtual, so a deck can replace how the players of a goal are looked up while
// this walk over the periods stays the same.
void Deck::ProcessPlayerStats(Match* match) {
    if (!match || !match->HumanTeam()) return;
    for (const PeriodStats& period : match->GetMatchStats()->Periods()) {
        const TeamPeriodStats& ours =
            period.TeamPeriodStats[MatchStats::GetTeamIndex(match->HumanTeam())];
        for (const GoalStat& goal : ours.GoalStats) {
            // The index is checked against this period's own shots, because a goal may come
            // without a usable one. Such goals, like own goals, credit nobody.
            const bool hasShot =
                goal.ShotStatIndex >= 0 && goal.ShotStatIndex < std::ssize(ours.ShotStats);
            if (hasShot && !goal.OwnGoal) CreditGoal(ours.ShotStats[goal.ShotStatIndex]);
        }
    }

    // A 3-2 win adds one to `Played` and `Wins`; a 2-2 draw adds only to `Played`.
    const int scored = match->HumanTeam()->score, conceded = match->AITeam()->score;
    bool goalieCounted = false;
    for (const auto& card : Squad()) {
        // `std::exchange` returns the old flag, so the first goalie card passes and later ones are
        // skipped. Should the starter's slot be empty, the reserve is the one counted.
        if (!card ||
            (card->Position == PlayerPosition::Goalie && std::exchange(goalieCounted, true)))
            continue;
        ++card->Played;
        card->Wins += scored > conceded;
        card->Losses += scored < conceded;
        card->Shutouts += conceded == 0;
    }
}

}  // namespace Club
