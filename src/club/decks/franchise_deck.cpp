/*
 * Presents the team manager's current franchise as a deck and updates its cards after a match.
 * Every accessor goes through one lookup of the owner, so no reference is kept from one call to
 * the next. After a match the statistics are credited first, then injuries are rolled, and last
 * the recovery is counted down.
 */
#include "club/decks/franchise_deck.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "match/match_stats.h"
#include "players/player.h"
#include "players/player_data.h"

namespace Club {

namespace {

// Throws when there is no manager, since the accessors return references and have no null to give.
Franchise& Owner() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager) throw std::logic_error("the club's deck has outlived its manager");
    return manager->GetFranchise();
}

}  // namespace

FranchiseSquad& FranchiseDeck::Squad() {
    return Owner().Squad();
}

CardCollection& FranchiseDeck::Cards() {
    return Owner().Cards();
}

FranchiseLineStrategy& FranchiseDeck::Strategy() {
    return Owner().Strategy();
}

// A roll replaces `InjuredMatches` rather than adding to it. Without an economy controller no
// injuries are rolled, but the countdown over `Cards()` still runs.
void FranchiseDeck::OnMatchEnded(HockeyBase::Match* match) {
    ProcessPlayerStats(match);
    if (EconomyController* economy = EconomyController::Instance()) {
        for (const auto& card : Squad()) {
            if (card && card->RarityType() != Card::Rarity::Initial)
                card->InjuredMatches = economy->GetEconomyTeamSettings().CheckForInjury();
        }
    }
    for (const auto& card : Cards()) {
        if (card && card->InjuredMatches > 0) --card->InjuredMatches;
    }
}

// Looks players up by slot id alone, without the search by modified id. Each credit stands by
// itself: a player without a card is skipped, and the scorer still gets his goal.
void FranchiseDeck::CreditGoal(const HockeyBase::ShotStat& shot) {
    const auto credit = [this](const HockeyBase::Player* player, int PlayerCard::* count) {
        if (PlayerCard* card = player ? FindFranchisePlayer(player->playerData->PlayerId) : nullptr)
            ++(card->*count);
    };
    credit(shot.AssistPlayer, &PlayerCard::Assists);
    if (shot.AssistPlayer) credit(shot.SecondAssistPlayer, &PlayerCard::Assists);
    credit(shot.ScoringPlayer, &PlayerCard::Goals);
}

}  // namespace Club
