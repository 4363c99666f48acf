/*
 * Carries a player's card from its first filling through training, promotion, contracts and
 * injuries. `InitializeCard` copies the player out of the team data once and needs the original
 * ids to be set beforehand. From then on the card's own attributes count, and `Overall` is worked
 * out from them at each call. Growth is limited by `Potential` and by the team manager's settings,
 * while contracts and injuries can depend on the active game mode. Captaincies are looked up in a
 * `Deck`.
 */
#include "club/cards/player_card.h"

#include <algorithm>

#include "club/cards/economy_settings.h"
#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "online/achievements.h"
#include "shell/active_mode.h"

using Online::CompleteAchievement;
using Online::SocialInterface;

namespace Club {

using HockeyBase::AttributesOf;
using HockeyBase::SetAttributes;

namespace {

/// What an old card without a potential is allowed to gain.
constexpr int kAssumedHeadroom = 10;

// Null while there is no team manager, so callers have to cope without settings.
const EconomyPackSettings* ManagerSettings() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? &manager->GetEconomyPackSettings() : nullptr;
}

}  // namespace

ENGINE_TYPE(PlayerCard::TrainingPoints)
    .StoredAs("PlayerCard+TrainingPoints")
    .Field("Speed", &PlayerCard::TrainingPoints::Speed)
    .Field("Stamina", &PlayerCard::TrainingPoints::Stamina)
    .Field("Control", &PlayerCard::TrainingPoints::Control)
    .Field("Passing", &PlayerCard::TrainingPoints::Passing)
    .Field("Shooting", &PlayerCard::TrainingPoints::Shooting)
    .Field("Checking", &PlayerCard::TrainingPoints::Checking)
    .Field("Aggression", &PlayerCard::TrainingPoints::Aggression)
    .Field("SavingHigh", &PlayerCard::TrainingPoints::SavingHigh)
    .Field("SavingLow", &PlayerCard::TrainingPoints::SavingLow)
    .Field("Agility", &PlayerCard::TrainingPoints::Agility);

ENGINE_TYPE(PlayerCard, Card)
    .Field("OriginalPlayerId", &PlayerCard::OriginalPlayerId)
    .Field("OriginalTeamId", &PlayerCard::OriginalTeamId)
    .Field("Initialized", &PlayerCard::Initialized)
    .Field("FirstName", &PlayerCard::FirstName)
    .Field("LastName", &PlayerCard::LastName)
    .Field("OriginalTeamName", &PlayerCard::OriginalTeamName)
    .Field("HomeCountry", &PlayerCard::HomeCountry)
    .Field("Position", &PlayerCard::Position)
    .Field("ShirtNumber", &PlayerCard::ShirtNumber)
    .Field("Speed", &PlayerCard::Speed)
    .Field("Stamina", &PlayerCard::Stamina)
    .Field("Control", &PlayerCard::Control)
    .Field("Passing", &PlayerCard::Passing)
    .Field("Shooting", &PlayerCard::Shooting)
    .Field("Checking", &PlayerCard::Checking)
    .Field("Aggression", &PlayerCard::Aggression)
    .Field("SavingHigh", &PlayerCard::SavingHigh)
    .Field("SavingLow", &PlayerCard::SavingLow)
    .Field("Agility", &PlayerCard::Agility)
    .Field("Contracts", &PlayerCard::Contracts)
    .Field("InjuredMatches", &PlayerCard::InjuredMatches)
    .Field("Role", &PlayerCard::Role)
    .Field("Played", &PlayerCard::Played)
    .Field("Goals", &PlayerCard::Goals)
    .Field("Assists", &PlayerCard::Assists)
    .Field("Wins", &PlayerCard::Wins)
    .Field("Losses", &PlayerCard::Losses)
    .Field("Shutouts", &PlayerCard::Shutouts)
    .Field("Training", &PlayerCard::Training)
    .Field("Potential", &PlayerCard::Potential)
    .Field("Provisional", &PlayerCard::Provisional)
    .Field("JustAdded", &PlayerCard::JustAdded);

ENGINE_TYPE(CardCollection, PlayerCards);

PlayerCard::PlayerCard(Rarity rarity, bool ignoreAchievements) : Card(CardType::Player, rarity) {
    if (!ignoreAchievements) CheckRarityAchievements(rarity);
}

void PlayerCard::InitializeCard(const TeamList& dataSource) {
    if (Initialized) return;
    const auto team = GetOriginalTeam(&dataSource);
    if (!team) throw std::invalid_argument(fmt::format("there is no team {}", OriginalTeamId));
    InitializeCard(*team);
}

void PlayerCard::InitializeCard(const HockeyTeamData& team) {
    if (Initialized) return;
    // The player is looked up before the first field is written, so a throw leaves the card as it
    // was and a later call can still fill it.
    const auto player = team.FindPlayerById(OriginalPlayerId);
    if (!player)
        throw std::invalid_argument(
            fmt::format("team {} has no player {}", team.TeamId, OriginalPlayerId));
    OriginalTeamName = team.DisplayName();
    FirstName = player->FirstName;
    LastName = player->LastName;
    HomeCountry = player->HomeCountry;
    Position = player->position;
    ShirtNumber = player->ShirtNumber;
    SetAttributes(*this, AttributesOf(*player));
    Potential = player->Potential;
    Role = SquadRole::None;
    Played = Goals = Assists = Wins = Losses = Shutouts = 0;
    // Set last. From now on both overloads return at once, so training and statistics are not
    // overwritten.
    Initialized = true;
}

std::shared_ptr<HockeyTeamData> PlayerCard::GetOriginalTeam(const TeamList* dataSource) const {
    return dataSource ? dataSource->FindTeamById(OriginalTeamId) : nullptr;
}

std::shared_ptr<HockeyPlayerData> PlayerCard::GetOriginalPlayer(const TeamList& dataSource) const {
    const auto team = GetOriginalTeam(&dataSource);
    return team ? team->FindPlayerById(OriginalPlayerId) : nullptr;
}

std::shared_ptr<HockeyPlayerData> PlayerCard::CreatePlayerData(const TeamList& dataSource,
                                                               int playerId) const {
    const auto original = GetOriginalPlayer(dataSource);
    if (!original) return nullptr;
    // A copy, so that the team data keeps its own values. Names and attributes then come from the
    // card, while the home country, for one, stays as the team data has it.
    auto player = std::make_shared<HockeyPlayerData>(*original);
    player->PlayerId = playerId;
    player->FirstName = FirstName;
    player->LastName = LastName;
    SetAttributes(*player, AttributesOf(*this));
    return player;
}

std::string PlayerCard::FullName() const {
    return FirstName + (FirstName.empty() || LastName.empty() ? "" : " ") + LastName;
}

int PlayerCard::ModifiedPlayerId() const {
    // Player 10 with shirt 7 gives 10 * 256 + 7 = 2567. Shirts from 0 to 255 keep neighbouring ids
    // apart. Unsigned arithmetic lets a large id wrap round instead of overflowing.
    return static_cast<int>(static_cast<unsigned>(OriginalPlayerId) * 256u +
                            static_cast<unsigned>(ShirtNumber));
}

bool PlayerCard::FixCard(const TeamList& dataSource) {
    // 0 stands for a potential never set. The result is true only if this call filled it in; if
    // the player is gone, the card stays at 0 and may be tried again.
    if (Potential != 0) return false;
    if (const auto player = GetOriginalPlayer(dataSource)) Potential = player->Potential;
    return Potential != 0;
}

bool PlayerCard::UpdateFromPlayerCard(const PlayerCard& other, bool ignoreStatsAndTimes) {
    // Compared before copying, since afterwards both sides are equal.
    bool changed = AttributesOf(*this) != AttributesOf(other) ||
                   AttributesOf(Training) != AttributesOf(other.Training);
    SetAttributes(*this, AttributesOf(other));
    Training = other.Training;

    // `std::exchange` hands back the old value, which is compared with the new one. The `|=` does
    // not stop early, so each field is copied even after a change was found.
    const auto take = [&](auto... fields) {
        ((changed |= std::exchange(this->*fields, other.*fields) != other.*fields), ...);
    };
    using P = PlayerCard;
    // The rarity is copied directly, without a call to `CheckRarityAchievements`.
    take(&P::FirstName, &P::LastName, &P::_rarity, &P::Potential, &P::Provisional, &P::JustAdded,
         &P::ShirtNumber);
    if (!ignoreStatsAndTimes)
        take(&P::Contracts, &P::InjuredMatches, &P::Played, &P::Goals, &P::Assists, &P::Wins,
             &P::Losses, &P::Shutouts);
    return changed;
}

float PlayerCard::Overall() const {
    return HockeyBase::OverallRating(AttributesOf(*this), Position);
}

int PlayerCard::GetThresholdPotential() const {
    const EconomyPackSettings* settings = ManagerSettings();
    // The assumed headroom keeps this limit above `Potential`, so without a manager
    // `CurrentPotential` is simply `Potential`.
    return settings ? settings->GetMaximumOverall(_rarity) : Potential + kAssumedHeadroom;
}

int PlayerCard::CurrentPotential() const {
    // With the default thresholds, a Silver card of potential 85 is held at 80; once it is Gold
    // the limit is 90 and the full 85 counts.
    return std::min(Potential, GetThresholdPotential());
}

bool PlayerCard::HasReachedPotential() {
    // Asking can change the card: an overall of 62 with no potential gives 72, which then stays.
    // `FixCard` leaves such a card alone afterwards, so it has to run first if the team data's
    // value is wanted.
    if (Potential == 0) {
        Potential = Engine::ToInt(Overall()) + kAssumedHeadroom;
        Engine::Log::Info("Potential not set (old data) so assuming {}", Potential);
    }
    return Overall() >= static_cast<float>(Potential);
}

bool PlayerCard::HasReachedThreshold(const EconomyPackSettings* packSettings) const {
    if (!packSettings) packSettings = ManagerSettings();
    // Without settings the answer is yes, unlike `GetThresholdPotential`, which assumes some
    // headroom.
    return !packSettings ||
           Overall() >= static_cast<float>(packSettings->GetMaximumOverall(_rarity));
}

Card::Rarity PlayerCard::Promote(bool checkAchievements) {
    // `Initial` cards stay off the ladder, and Legendary is its top. Both return before
    // achievements are looked at.
    if (_rarity == Rarity::Initial || _rarity >= Rarity::Legendary) return _rarity;
    _rarity = static_cast<Rarity>(static_cast<int>(_rarity) + 1);
    // Bronze is the first rarity whose contracts run out.
    if (_rarity == Rarity::Bronze && ManagerSettings())
        Contracts = ManagerSettings()->GetStartingContracts(_rarity);
    if (checkAchievements) CheckRarityAchievements(_rarity);
    return _rarity;
}

// The constructor and `Promote` both come here, so a card counts whether it was made Gold or
// became it. Further Gold cards make the call again.
void PlayerCard::CheckRarityAchievements(Rarity rarity) {
    if (rarity == Rarity::Gold) CompleteAchievement(SocialInterface::kAchievementGoldPlayer);
    if (rarity == Rarity::Legendary)
        CompleteAchievement(SocialInterface::kAchievementLegendaryPlayer);
}

bool PlayerCard::IsOutOfContract(bool ignoreGameMode) const {
    // Contracts of -1 are unlimited, so only exactly 0 is out. Below Bronze the number is ignored.
    return (ignoreGameMode || GameModeUsesContracts()) && _rarity >= Rarity::Bronze &&
           Contracts == 0;
}

bool PlayerCard::IsInjured(bool ignoreGameMode) const {
    return (ignoreGameMode || GameModeUsesInjuries()) && InjuredMatches > 0;
}

bool PlayerCard::GameModeUsesContracts() {
    return Shell::ActiveMode::Answer().UsesContracts();
}

bool PlayerCard::GameModeUsesInjuries() {
    return Shell::ActiveMode::Answer().UsesInjuries();
}

PlayerCard::SquadRole PlayerCard::GetSquadRole(Deck* deck) const {
    if (!deck) deck = Deck::GetActiveDeck();
    if (!deck) {
        Engine::Log::Warning("Something is using ActiveDeck when it shouldn't");
        return Role;
    }
    for (const SquadRole role : Deck::kCaptaincies) {
        // Compared by address: a copy of the card holds no role in the deck.
        if (deck->GetPlayerForRole(role) == this) return role;
    }
    return SquadRole::None;
}

void PlayerCard::SetSquadRole(SquadRole role, Deck* deck) {
    if (!deck) deck = Deck::GetActiveDeck();
    // The deck makes the change; with no deck at all the call does nothing.
    if (deck) deck->SetPlayerRole(role, this);
}

}  // namespace Club
