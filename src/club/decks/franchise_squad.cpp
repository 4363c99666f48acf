/*
 * Maps squad slots to positions and lines, and works out captains, boosts and averages from that
 * layout. The slot arithmetic rests on two goalies followed by blocks of equal size, one per
 * skater position, so the block table and the start constants must agree. Nearly all the rest goes
 * through `GetPlayerForLine`, which hides the layout and gives null for an empty slot. The
 * averages are stored, not computed on demand, so they must be recalculated after the cards
 * change.
 */
#include "club/decks/franchise_squad.h"

#include <algorithm>

#include "club/cards/economy_settings.h"
#include "club/decks/deck.h"
#include "club/economy_controller.h"
#include "engine/core/type_table.h"

using HockeyBase::HockeyConstants;

namespace Club {

using enum HockeyBase::PlayerPosition;
using SquadRole = HockeyBase::HockeyConstants::SquadRole;

ENGINE_TYPE(FranchiseSquad::HockeyTeamAverages, HockeyBase::TeamData::TeamAverages)
    .StoredAs("FranchiseSquad+HockeyTeamAverages")
    .Field("LineOverall", &FranchiseSquad::HockeyTeamAverages::LineOverall);

ENGINE_TYPE(FranchiseSquad, PlayerCards).Field("TeamAttributes", &FranchiseSquad::TeamAttributes);

namespace {

/// The skaters' blocks of four slots, in slot order.
constexpr std::array kSkaterBlocks{LeftDefend, RightDefend, LeftWing, RightWing, Center};

bool IsLine(int line) {
    return line >= 0 && line < HockeyConstants::kStandardLineCount;
}

}  // namespace

void FranchiseSquad::HockeyTeamAverages::Clear() {
    Attack = Defence = Goalie = Overall = 0;
    LineOverall = {};
}

// An overall of 85 becomes 0.85.
float FranchiseSquad::HockeyTeamAverages::GetNormalisedLineOverall(int line) const {
    return IsLine(line) ? LineOverall[line] * 0.01f : 0;
}

// Slot 11 is (11 - 2) % 4 = 1, the second line. The upper end is not checked, so an index past the
// squad still yields a line.
int FranchiseSquad::GetLineForPlayerIndex(int index) {
    return index < kLeftDefenceStart
               ? 0
               : (index - kLeftDefenceStart) % HockeyConstants::kStandardLineCount;
}

// Slot 11 is (11 - 2) / 4 = 2, the left wing block. The range check must come first, since a
// larger index would read past the table.
HockeyBase::PlayerPosition FranchiseSquad::GetPositionForPlayerIndex(int index) {
    if (index < 0 || index >= HockeyConstants::kTeamPlayerCount) return None;
    return index < kLeftDefenceStart
               ? Goalie
               : kSkaterBlocks[(index - kLeftDefenceStart) / HockeyConstants::kStandardLineCount];
}

PlayerCard* FranchiseSquad::At(int slot) const {
    return slot >= 0 && slot < std::ssize(*this) ? (*this)[slot].get() : nullptr;
}

PlayerCard* FranchiseSquad::GetPlayerForLine(PlayerPosition position, int line) const {
    if (position == Goalie) return At(kGoalieStart);
    const auto block = std::ranges::find(kSkaterBlocks, position);
    if (block == kSkaterBlocks.end() || !IsLine(line)) return nullptr;
    return At(kLeftDefenceStart +
              static_cast<int>(block - kSkaterBlocks.begin()) *
                  HockeyConstants::kStandardLineCount +
              line);
}

// The length is fixed, one for goalies and one per line for skaters, and empty slots stay in as
// null. Callers must check each entry.
std::vector<PlayerCard*> FranchiseSquad::GetPlayersByPosition(PlayerPosition position) const {
    std::vector<PlayerCard*> players(position == Goalie ? 1 : HockeyConstants::kStandardLineCount);
    for (int line = 0; PlayerCard * &player : players) player = GetPlayerForLine(position, line++);
    return players;
}

// For a number that is not a line, this still returns the starting goalie if there is one.
std::vector<PlayerCard*> FranchiseSquad::Lineup(int line) const {
    std::vector<PlayerCard*> players;
    for (const PlayerPosition position :
         {Center, LeftWing, RightWing, LeftDefend, RightDefend, Goalie}) {
        if (PlayerCard* player = GetPlayerForLine(position, line)) players.push_back(player);
    }
    return players;
}

PlayerCard* FranchiseSquad::Captain() const {
    const auto found = std::ranges::find_if(
        *this, [](const auto& card) { return card && card->Role == SquadRole::Captain; });
    return found == end() ? nullptr : found->get();
}

// The former captain is cleared first. In the other order, appointing the card that already holds
// the role would leave the squad without a captain.
void FranchiseSquad::SetCaptain(PlayerCard& card) {
    if (PlayerCard* former = Captain()) former->Role = SquadRole::None;
    card.Role = SquadRole::Captain;
}

float FranchiseSquad::GetLineBoost(int line, Deck* deck) const {
    EconomyController* economy = EconomyController::Instance();
    if (!economy) return 0;
    const EconomyTeamSettings::LineBoosts& boosts = economy->GetEconomyTeamSettings().LineBoost;
    const std::vector<PlayerCard*> players = Lineup(line);

    float boost = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerCard& player = *players[i];
        const SquadRole role = player.GetSquadRole(deck);
        // Every role other than `None` and `Captain` earns the alternate's boost.
        if (role != SquadRole::None)
            boost += role == SquadRole::Captain ? boosts.Captain : boosts.AlternateCaptain;
        // Each player is compared only with those before him, so the first of a club adds nothing
        // and each further one adds the boost once. Three players of one club give twice
        // `SameClub`, and the same holds for countries.
        const auto earlier = std::span(players).first(i);
        if (std::ranges::count(earlier, player.OriginalTeamId, &PlayerCard::OriginalTeamId) > 0)
            boost += boosts.SameClub;
        if (std::ranges::count(earlier, player.HomeCountry, &PlayerCard::HomeCountry) > 0)
            boost += boosts.SameNationality;
    }
    return boost;
}

// The comparison is strict, so an equal card does not qualify. Empty slots are no rivals: with
// nobody in the position the answer is false. A goalie is measured against the starter only.
bool FranchiseSquad::IsPlayerGoodEnoughForSquad(const PlayerCard& player) const {
    return std::ranges::any_of(GetPlayersByPosition(player.Position),
                               [&player](const PlayerCard* rival) {
                                   return rival && rival->Overall() < player.Overall();
                               });
}

// The squad's numbers are merged with the caller's, without repeats, before the deck's own picker
// draws from what is left.
int FranchiseSquad::GetRandomAvailableShirtNumber(std::span<const int> excludeShirtNumbers) const {
    std::vector<int> taken(excludeShirtNumbers.begin(), excludeShirtNumbers.end());
    for (const auto& card : *this) {
        if (card && std::ranges::count(taken, card->ShirtNumber) == 0)
            taken.push_back(card->ShirtNumber);
    }
    return Deck::GetRandomAvailableShirtNumber(taken);
}

// Attack and defence are averaged over the players present: two defenders of 80 and 70 alone give
// 75. A line is divided by its full size instead, so an empty slot lowers it. The overall is the
// mean of the lines, and the starting goalie counts in each of them.
void FranchiseSquad::RecalculateAverages() {
    HockeyTeamAverages& averages = TeamAttributes;
    averages.Clear();
    int forwards = 0, defenders = 0;
    // Adds to the total and returns how many players it found, so that the caller can divide once
    // all lines are in.
    const auto add = [this](float& total, std::initializer_list<PlayerPosition> positions,
                            int line) {
        int count = 0;
        for (const PlayerPosition position : positions) {
            const PlayerCard* player = GetPlayerForLine(position, line);
            if (player) total += player->Overall();
            count += player != nullptr;
        }
        return count;
    };
    for (int line = 0; line < HockeyConstants::kStandardLineCount; ++line) {
        forwards += add(averages.Attack, {Center, LeftWing, RightWing}, line);
        defenders += add(averages.Defence, {LeftDefend, RightDefend}, line);
        for (const PlayerCard* player : Lineup(line))
            averages.LineOverall[line] += player->Overall();
        averages.LineOverall[line] /= HockeyConstants::kPlayersPerLine;
        averages.Overall += averages.LineOverall[line];
    }
    // There is only one starting goalie, so his sum is already the average and the count is not
    // needed.
    add(averages.Goalie, {Goalie}, 0);
    // With nobody present the divisor becomes 1 and the average stays 0, instead of dividing zero
    // by zero.
    averages.Attack /= static_cast<float>(std::max(forwards, 1));
    averages.Defence /= static_cast<float>(std::max(defenders, 1));
    averages.Overall /= HockeyConstants::kStandardLineCount;
}

}  // namespace Club
