/*
 * Finds the deck in play and looks up, fills and numbers its cards, reaching them through the
 * virtual Squad, Cards and Strategy, so that it works for whichever kind of deck provides these.
 * Lookups and captaincy work with bare pointers to cards that the two lists own. A squad is filled
 * with random players or from a database team, and its averages are recalculated after the last
 * card is in. ApplyToTeamData recalculates them once more before it copies them into a team.
 */
#include "club/decks/deck.h"

#include <algorithm>

#include "club/cards/economy_settings.h"
#include "club/franchise_team_manager.h"
#include "club/search/player_search.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/stable_sort.h"
#include "shell/active_mode.h"

using HockeyBase::HockeyConstants;

namespace Club {

namespace {

constexpr int kLowestShirtNumber = 2, kHighestShirtNumber = 99;

}  // namespace

// A competition that is on decides alone: if its GetDeck gives null, so does this, without falling
// back on the club's deck.
Deck* Deck::GetActiveDeck() {
    const Shell::ActiveMode& mode = Shell::ActiveMode::Answer();
    if (!mode.IsNone()) return mode.GetDeck();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? &manager->GetDeck() : nullptr;
}

// Follows the same choice as GetActiveDeck, so that the deck being edited is the one that gets
// saved. With neither a competition nor a manager it does nothing.
void Deck::SaveActiveDeck() {
    if (const Shell::ActiveMode& mode = Shell::ActiveMode::Answer(); !mode.IsNone()) {
        mode.SaveDeck();
    } else if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        manager->GetFranchise().Save();
    }
}

// The pointers own nothing: they hold only as long as the squad or the collection keeps the card.
std::vector<PlayerCard*> Deck::AllCards() {
    std::vector<PlayerCard*> cards;
    for (const PlayerCards* list : std::initializer_list<const PlayerCards*>{&Squad(), &Cards()}) {
        for (const auto& card : *list) {
            if (card) cards.push_back(card.get());
        }
    }
    return cards;
}

PlayerCard* Deck::FindPlayerByModifiedId(int modifiedPlayerId) {
    const std::vector<PlayerCard*> cards = AllCards();
    const auto found = std::ranges::find(cards, modifiedPlayerId, &PlayerCard::ModifiedPlayerId);
    return found == cards.end() ? nullptr : *found;
}

// Searches the squad alone, so a role left on a card in the collection goes unnoticed. None is
// refused because many cards can share it, and SetPlayerRole would take the first of them for its
// holder.
PlayerCard* Deck::GetPlayerForRole(SquadRole role) {
    if (role == SquadRole::None) return nullptr;
    const auto found = std::ranges::find_if(
        Squad(), [role](const auto& card) { return card && card->Role == role; });
    return found == Squad().end() ? nullptr : found->get();
}

// The former holder is cleared first, so a player who is given the role he already has still ends
// up with it. A null player leaves the role vacant, and the role None merely strips the given
// card.
bool Deck::SetPlayerRole(SquadRole role, PlayerCard* player) {
    if (PlayerCard* former = GetPlayerForRole(role)) former->Role = SquadRole::None;
    if (player) player->Role = role;
    return player != nullptr;
}

void Deck::AppointCaptains(std::vector<PlayerCard*> candidates) {
    // With fewer than three candidates all roles stay as they were.
    if (candidates.size() < kCaptaincies.size()) return;
    // Candidates of equal value keep their order, so the earlier one gets the higher captaincy.
    Engine::StableSort(candidates, std::greater(), &PlayerCard::GetSortValue);
    for (PlayerCard* card : candidates) SetPlayerRole(SquadRole::None, card);
    for (std::size_t i = 0; i < kCaptaincies.size(); ++i)
        SetPlayerRole(kCaptaincies[i], candidates[i]);
}

bool Deck::UnlockStrategyForLine(int line, Formation strategy) {
    return UnlockStrategyForLine(Strategy().GetLineStrategyInfo(line), strategy);
}

bool Deck::UnlockStrategyForLine(FranchiseLineStrategy::LineStrategyInfo* lineInfo,
                                 Formation strategy) {
    return lineInfo && lineInfo->Unlock(strategy);
}

bool Deck::MarkPlayersAsSeen() {
    bool anyWasNew = false;
    // The exchange runs for every card, even after a new one was found, because |= does not stop
    // early; otherwise later cards would stay marked as new.
    for (PlayerCard* card : AllCards()) anyWasNew |= std::exchange(card->JustAdded, false);
    return anyWasNew;
}

// A preferred 0 or 1 is kept if free, although the random draw starts at 2. Call this before the
// card joins the deck, or a confirmed card would find its own number taken.
int Deck::AssignShirtNumber(int preferred) {
    std::vector<int> worn;
    for (const PlayerCard* card : AllCards()) {
        if (!card->Provisional) worn.push_back(card->ShirtNumber);
    }
    return preferred >= 0 && std::ranges::count(worn, preferred) == 0
               ? preferred
               : GetRandomAvailableShirtNumber(worn);
}

int Deck::GetRandomAvailableShirtNumber(std::span<const int> excludeShirtNumbers) {
    // There are 98 numbers from 2 to 99. A list of at most 97 entries leaves at least one free, so
    // the loop below can end; a longer one is turned away here.
    if (std::ssize(excludeShirtNumbers) > kHighestShirtNumber - kLowestShirtNumber) return -1;
    for (;;) {
        const int number = Engine::Random::Range(kLowestShirtNumber, kHighestShirtNumber + 1);
        if (std::ranges::count(excludeShirtNumbers, number) == 0) return number;
    }
}

Card::Rarity Deck::GetRarityForOverall(float overall, const EconomyPackSettings* packSettings) {
    return packSettings ? packSettings->GetRarityForOverall(overall) : Card::Rarity::Initial;
}

void Deck::GenerateSquadForOverall(const PlayerSearchList& playerList, const TeamList* teamList,
                                   float minimumOverall, float maximumOverall,
                                   const EconomyPackSettings* packSettings) {
    FranchiseSquad& squad = Squad();
    if (std::ssize(squad) >= HockeyConstants::kTeamPlayerCount) return;
    PlayerSearch search(playerList);
    search.FilterByOverall(minimumOverall, maximumOverall);

    // Starts behind the cards already there, which keep their slots; each new card is appended, so
    // the slot number and its place in the squad agree.
    for (int slot = static_cast<int>(squad.size()); slot < HockeyConstants::kTeamPlayerCount;
         ++slot) {
        const PlayerSearchData* player =
            search.GetRandomResultForPosition(FranchiseSquad::GetPositionForPlayerIndex(slot));
        if (!player) {
            Engine::Log::Error("No player from {} to {} overall fits slot {}", minimumOverall,
                               maximumOverall, slot);
            // The squad stays short, but the cards it has still get their captains and averages
            // below.
            break;
        }
        const auto card = player->CreateCard(GetRarityForOverall(player->Overall, packSettings),
                                             PlayerCard::kUnlimitedContracts, teamList);
        // Keeps training from lifting the card above the range asked for: with a maximum of 75, a
        // potential of 82 becomes 75.
        card->Potential = std::min(card->Potential, Engine::ToInt(maximumOverall));
        card->ShirtNumber = AssignShirtNumber(card->ShirtNumber);
        squad.push_back(card);
        // Without this, a later slot could draw the same player again.
        search.ExcludePlayer(player->PlayerId);
    }

    std::vector<PlayerCard*> candidates;
    for (const auto& card : squad) {
        if (card) candidates.push_back(card.get());
    }
    AppointCaptains(std::move(candidates));
    squad.RecalculateAverages();
}

void Deck::FillSquadFromTeam(const HockeyTeamData& team, bool ignoreAchievements) {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    const EconomyPackSettings* settings = manager ? &manager->GetEconomyPackSettings() : nullptr;
    Squad().clear();
    for (const auto& player : team.PlayerData) {
        if (!dynamic_cast<const HockeyPlayerData*>(player.get())) continue;
        // Rated from the team's data because the rarity is needed to construct the card, which has
        // no attributes of its own until InitializeCard.
        const float overall =
            HockeyBase::OverallRating(HockeyBase::AttributesOf(*player), player->position);
        const auto card = std::make_shared<PlayerCard>(GetRarityForOverall(overall, settings),
                                                       ignoreAchievements);
        // The ids must be set before InitializeCard, which gets only the team and has to find the
        // source player by what the card holds.
        card->OriginalPlayerId = player->PlayerId;
        card->OriginalTeamId = team.TeamId;
        card->Contracts = PlayerCard::kUnlimitedContracts;
        card->InitializeCard(team);
        Squad().push_back(card);
    }
    Squad().RecalculateAverages();
    Strategy().SetFromTeamData(team);
}

std::shared_ptr<HockeyPlayerData> Deck::GetPlayerDataByIndex(int index,
                                                             const TeamList& dataSource) {
    if (index < 0 || index >= std::ssize(Squad()))
        Engine::Log::Info("Index {} out of range", index);
    const PlayerCard* card = Squad().At(index);
    // Uses the modified id so that FindPlayerByModifiedId can lead back to this very card, even if
    // the club owns two of the same player.
    return card ? card->CreatePlayerData(dataSource, card->ModifiedPlayerId()) : nullptr;
}

void Deck::ApplyToTeamData(HockeyBase::TeamData& team, bool withLineBoosts) {
    // Must come before the copy, or the team could get averages from before the latest change to a
    // card.
    Squad().RecalculateAverages();
    team.TeamAttributes = Squad().TeamAttributes;
    Strategy().ApplyToTeamData(team);
    if (!withLineBoosts) return;
    // One boost for each standard line, the squad's share plus the strategy's. When boosts are not
    // asked for, the team's existing ones stay untouched.
    team.LineBoosts.resize(HockeyConstants::kStandardLineCount);
    for (int line = 0; float& boost : team.LineBoosts) {
        boost = Squad().GetLineBoost(line, this) + Strategy().GetLineBoost(line);
        ++line;
    }
}

}  // namespace Club
