// An objective: the row of its type, how it is made from its definition, its progress, and its
// reward. What each one counts is beside it.

#include "competitions/objectives/objective.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "competitions/objectives/objective_definition.h"
#include "competitions/objectives/objective_manager.h"
#include "economy/packs/pack_specification.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "sdk/economy/virtual_item_info.h"

using Club::EconomyController;
using Economy::CurrencyReceivedPopup;
using Economy::Pack;
using Economy::PackOpening;
using Economy::PackRow;

namespace Championship {

using Club::CurrencyCard;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;

// The names carry no numbers, so their order alone ties them to ObjectiveType and must match it
// exactly. A new type goes at the end of both lists, since saves hold the number, and also needs a
// row in TypeRows and a higher kObjectiveTypeCount.
ENGINE_ENUM(Objective::ObjectiveType)
    .StoredAs("Objective+ObjectiveType")
    .Values({"PlayMatches",
             "WinMatches",
             "PlayWithNewCaptain",
             "PlayWithNewAlternate",
             "PlayWithPressureStrategy",
             "PlayWithOffensiveStrategy",
             "PlayWithDefensiveStrategy",
             "PlayWithPowerplayStrategy",
             "PlayWithPenaltyKillStrategy",
             "ScoreGoals",
             "ScoreGoalsWithOneLine",
             "ScoreGoalsWithOnePlayer",
             "ScorePowerplayGoals",
             "ScoreShorthandedGoals",
             "Shutouts",
             "WinWithLineRatingGreaterThan",
             "WinWithLineRatingLowerThan",
             "WinWithLineBoostGreaterThan",
             "WinWithLineBoostLessThan",
             "IncreaseOverall",
             "LineOverall",
             "LineComposition",
             "LineClub",
             "LineNationality",
             "TeamOverall",
             "AllLineBoosts",
             "TradePlayers",
             "StartUnlockPack",
             "OpenFreePack",
             "UpgradeArena",
             "UpgradeSeating",
             "UpgradeScoreboard",
             "RenamePlayers",
             "TrainPlayers",
             "AddContractsToPlayer",
             "UndefeatedSeason",
             "Promotion",
             "Champions",
             "DailyListComplete"});
ENGINE_ENUM(Objective::EventHandlerType)
    .StoredAs("Objective+EventHandlerType")
    .Values({"Match", "Season", "Team", "Economy", "Other"});
ENGINE_ENUM(Objective::ObjectiveStatus)
    .StoredAs("Objective+ObjectiveStatus")
    .Values({"Unstarted", "InProgress", "Completed", "Collected", "Expired"});
ENGINE_ENUM(ObjectiveReward::RewardType)
    .StoredAs("ObjectiveReward+RewardType")
    .Values({"Currency", "Pack"});

// Saves name the classes of this file without the namespace, which they came into later.
ENGINE_TYPE(ObjectiveReward)
    .StoredAs("ObjectiveReward")
    .Field("Type", &ObjectiveReward::Type)
    .Field("PackType", &ObjectiveReward::PackType)
    .Field("Currency", &ObjectiveReward::Currency)
    .Field("CurrencyAmount", &ObjectiveReward::CurrencyAmount);

// The manager reference has no entry here, so a loaded objective cannot report its completion
// until SetManager has run on it. ObjectiveController does that for all three lists.
ENGINE_TYPE(Objective)
    .StoredAs("Objective")
    .Field("Id", &Objective::Id)
    .Field("GroupId", &Objective::GroupId)
    .Field("Level", &Objective::Level)
    .Field("EventType", &Objective::EventType)
    .Field("TargetType", &Objective::TargetType)
    .Field("Target", &Objective::Target)
    .Field("HideUntilLogEvent", &Objective::HideUntilLogEvent)
    .Field("Reward", &Objective::Reward)
    .Field("Progress", &Objective::Progress)
    .Field("Status", &Objective::Status)
    .Field("PlayerId1", &Objective::PlayerId1)
    .Field("PlayerId2", &Objective::PlayerId2)
    .Field("Strategy", &Objective::Strategy)
    .Field("VirtualItemId", &Objective::VirtualItemId)
    .Field("CompareValue", &Objective::CompareValue)
    .Field("CompareValueFloat", &Objective::CompareValueFloat);

namespace {

using Type = Objective::ObjectiveType;
using Kind = Objective::EventHandlerType;
using Status = Objective::ObjectiveStatus;
using SquadRole = HockeyBase::HockeyConstants::SquadRole;

// An unfilled role gives 0, the same value that PlayerId1 and PlayerId2 start with.
int ModifiedIdOf(SquadRole role) {
    const PlayerCard* card = Franchise::GetAsDeck().GetPlayerForRole(role);
    return card ? card->ModifiedPlayerId() : 0;
}

std::shared_ptr<Tolvane::Economy::Currency> CurrencyOf(const EconomyController& economy,
                                                       CurrencyCard::CurrencyType type) {
    using enum CurrencyCard::CurrencyType;
    // There is no default case: a number outside the enumeration, as loaded data may hold, falls
    // through to null, and ObjectiveReward::Collect then refuses the claim.
    switch (type) {
        case Cash: return economy.GetCashCurrency();
        case Pucks: return economy.GetPucksCurrency();
        case Arena: return economy.GetArenaCurrency();
        case Training: return economy.GetTrainingCurrency();
        case Medical: return economy.GetMedicalCurrency();
        case Contracts: return economy.GetContractsCurrency();
        case Strategy: return economy.GetStrategyCurrency();
    }
    return nullptr;
}

// Strategy does not depend on the row and is a fixed 1. An unknown type gives 0, which
// ObjectiveReward::Collect treats as nothing to pay.
int LowerBoundOf(const PackRow& row, CurrencyCard::CurrencyType type) {
    using enum CurrencyCard::CurrencyType;
    switch (type) {
        case Cash: return row.CashLower;
        case Pucks: return row.PucksLower;
        case Arena: return row.ArenaLower;
        case Training: return row.TrainingLower;
        case Medical: return row.MedicalLower;
        case Contracts: return row.ContractsLower;
        case Strategy: return 1;
    }
    return 0;
}

}  // namespace

// Where claimed rewards are shown: the pack-opening screen and the popup for received currency.
bool OpenRewardPack(Pack::PackType type, PackOpening* screen);
void ShowReceivedCurrency(CurrencyReceivedPopup* popup,
                          const std::shared_ptr<Tolvane::Economy::Currency>& currency, int amount);

// The table is static, so the span and the pointers that RowOf takes from it stay valid for the
// whole run. Rows that set a flag name their members; the others leave both flags false. Nothing
// checks at build time that a type has a row.
std::span<const Objective::TypeRow> Objective::TypeRows() {
    static constexpr TypeRow kRows[] = {
        {Type::PlayMatches, Kind::Match},
        {.type = Type::WinMatches, .kind = Kind::Match, .needsWin = true},
        {Type::PlayWithNewCaptain, Kind::Match},
        {Type::PlayWithNewAlternate, Kind::Match},
        {.type = Type::PlayWithPressureStrategy, .kind = Kind::Match, .strategy = true},
        {.type = Type::PlayWithOffensiveStrategy, .kind = Kind::Match, .strategy = true},
        {.type = Type::PlayWithDefensiveStrategy, .kind = Kind::Match, .strategy = true},
        {.type = Type::PlayWithPowerplayStrategy, .kind = Kind::Match, .strategy = true},
        {.type = Type::PlayWithPenaltyKillStrategy, .kind = Kind::Match, .strategy = true},
        {Type::ScoreGoals, Kind::Match},
        {Type::ScoreGoalsWithOneLine, Kind::Match},
        {Type::ScoreGoalsWithOnePlayer, Kind::Match},
        {Type::ScorePowerplayGoals, Kind::Match},
        {Type::ScoreShorthandedGoals, Kind::Match},
        {Type::Shutouts, Kind::Match},
        {.type = Type::WinWithLineRatingGreaterThan, .kind = Kind::Match, .needsWin = true},
        {.type = Type::WinWithLineRatingLowerThan, .kind = Kind::Match, .needsWin = true},
        {.type = Type::WinWithLineBoostGreaterThan, .kind = Kind::Match, .needsWin = true},
        {.type = Type::WinWithLineBoostLessThan, .kind = Kind::Match, .needsWin = true},
        {Type::IncreaseOverall, Kind::Team},
        {Type::LineOverall, Kind::Team},
        {Type::LineComposition, Kind::Team},
        {Type::LineClub, Kind::Team},
        {Type::LineNationality, Kind::Team},
        {Type::TeamOverall, Kind::Team},
        {Type::AllLineBoosts, Kind::Team},
        {Type::TradePlayers, Kind::Team},
        {Type::StartUnlockPack, Kind::Economy},
        {Type::OpenFreePack, Kind::Economy},
        {Type::UpgradeArena, Kind::Economy},
        {Type::UpgradeSeating, Kind::Economy},
        {Type::UpgradeScoreboard, Kind::Economy},
        {Type::RenamePlayers, Kind::Economy},
        {Type::TrainPlayers, Kind::Economy},
        {Type::AddContractsToPlayer, Kind::Economy},
        {Type::UndefeatedSeason, Kind::Season},
        {Type::Promotion, Kind::Season},
        {Type::Champions, Kind::Season},
        {Type::DailyListComplete, Kind::Other},
    };
    return kRows;
}

const Objective::TypeRow* Objective::RowOf(ObjectiveType type) {
    const auto rows = TypeRows();
    const auto found = std::ranges::find(rows, type, &TypeRow::type);
    return found == rows.end() ? nullptr : &*found;
}

// Falling back to Other means that Listens is false for match, season, team and economy events
// when the type is unknown.
Objective::EventHandlerType Objective::GetHandlerTypeFromTargetType(ObjectiveType type) {
    const TypeRow* row = RowOf(type);
    return row ? row->kind : Kind::Other;
}

bool Objective::IsMatchWinType(ObjectiveType type) {
    const TypeRow* row = RowOf(type);
    return row && row->needsWin;
}

bool Objective::IsStrategyType(ObjectiveType type) {
    const TypeRow* row = RowOf(type);
    return row && row->strategy;
}

// Searches by number, not by position. The pointer belongs to the type table's own string, so
// callers must not free it.
const char* Objective::TypeName(ObjectiveType type) {
    const auto& names = Engine::TypeOf<ObjectiveType>().enumerators;
    const auto found =
        std::ranges::find(names, static_cast<std::int64_t>(type), &Engine::Enumerator::value);
    return found == names.end() ? "Unknown" : found->name.c_str();
}

// Starts the objective and records the state of the club that later progress is measured against,
// so it has to run at the moment the objective is made, not when it is loaded. Without a user club
// the player ids and compare values stay 0.
void Objective::Init(ObjectiveType type) {
    TargetType = type;
    Status = Status::InProgress;
    EventType = GetHandlerTypeFromTargetType(type);
    Target = 1;
    Franchise* club = FranchiseTeamManager::UserClub();
    if (type == Type::PlayWithNewCaptain && club) {
        PlayerId1 = ModifiedIdOf(SquadRole::Captain);
    } else if (type == Type::PlayWithNewAlternate && club) {
        // Both alternates are kept, because a change of either one can only be told from the pair.
        PlayerId1 = ModifiedIdOf(SquadRole::AlternateCaptain);
        PlayerId2 = ModifiedIdOf(SquadRole::AlternateCaptain2);
    } else if (type == Type::IncreaseOverall) {
        if (club) {
            const float overall = club->Squad().TeamAttributes.Overall;
            // The rounded and the exact value are kept side by side: an overall of 81.6 gives
            // CompareValue 82 and CompareValueFloat 81.6.
            CompareValue = Engine::RoundToInt(overall);
            CompareValueFloat = overall;
        }
        Engine::Log::Info("Increase overall: Starting value set to {}", CompareValue);
    }
}

// Init comes first because it sets the type that the later steps branch on, and because its
// default Target of 1 must give way to the definition's. The definition is only read here: later
// changes to it do not reach an objective already made.
Objective::Objective(const ObjectiveDefinition& definition) {
    Init(definition.TargetType);
    Id = definition.Id();
    GroupId = definition.GroupId;
    Level = definition.Level;
    HideUntilLogEvent = definition.HideUntilLogEvent;
    Target = definition.Target;
    Strategy = definition.Strategy;
    // IncreaseOverall keeps the starting overall that Init measured; copying the definition's
    // value over it would lose the baseline.
    if (TargetType != Type::IncreaseOverall) {
        CompareValue = static_cast<int>(definition.CompareValue);
        CompareValueFloat = definition.CompareValue;
        // Has to follow the plain copy above: for the two line rating types it overwrites both
        // values, for the others it returns and leaves them as copied.
        SetRelativeLineRating(definition.CompareValue);
        // The target is the length of the daily list at this moment, so the list must be filled
        // before this objective is made. With two fixed and three drawn objectives, Target becomes
        // 5. Without a manager the definition's Target stands.
        if (TargetType == Type::DailyListComplete) {
            if (const ObjectiveManager* manager = ObjectiveManager::Instance())
                Target = static_cast<int>(manager->Data->Daily->size());
        }
    }
    VirtualItemId = definition.VirtualItemId;
    SetRewardFrom(definition);
}

// Turns the definition's value from an absolute rating into an offset from the user's own lines:
// from the best line for WinWithLineRatingGreaterThan, from the weakest for
// WinWithLineRatingLowerThan. With lines of 78.6, 74.2 and 70.9 and a value of 2, the first type
// gets CompareValue 78 + 2 = 80 and CompareValueFloat 80.6, the second 72 and 72.9.
void Objective::SetRelativeLineRating(float definitionValue) {
    const bool highest = TargetType == Type::WinWithLineRatingGreaterThan;
    if (!highest && TargetType != Type::WinWithLineRatingLowerThan) return;
    // With no team manager there are no lines to compare, and the absolute values copied by the
    // constructor remain.
    if (!FranchiseTeamManager::Instance()) return;
    float base = 0;
    for (const float line : FranchiseTeamManager::UserClub()->Squad().TeamAttributes.LineOverall) {
        // A base of 0 means that no line has been taken yet, so the search for the weakest starts
        // with the first line instead of staying at 0.
        if (highest ? line > base : (base == 0 || line < base)) base = line;
    }
    CompareValue = static_cast<int>(base) + static_cast<int>(definitionValue);
    CompareValueFloat = base + definitionValue;
}

// Reduces the definition's three kinds of reward to the two that an objective stores:
// CurrencyAmount and CurrencyFromPack both become Currency and differ only in where the amount
// comes from.
void Objective::SetRewardFrom(const ObjectiveDefinition& definition) {
    using RewardKind = ObjectiveDefinition::RewardType;
    const auto& reward = definition.Reward;
    Reward.Type = reward.RewardType == RewardKind::Pack ? ObjectiveReward::RewardType::Pack
                                                        : ObjectiveReward::RewardType::Currency;
    Reward.PackType = reward.PackType;
    Reward.Currency = reward.CurrencyType;
    if (reward.RewardType == RewardKind::CurrencyAmount) {
        Reward.CurrencyAmount = reward.Amount;
    } else if (reward.RewardType == RewardKind::CurrencyFromPack) {
        // The amount is fixed now, from the pack's row for the user's present tier, so a later
        // change of tier does not alter it. If that row has a CashLower of 500 and the currency is
        // Cash, the reward is 500. Without a row the amount stays 0 and Collect pays nothing.
        const PackRow* row = FranchiseTeamManager::Instance()
                                 ? Pack::FindRow(reward.PackType, FranchiseTeamManager::UserTier())
                                 : nullptr;
        if (row) Reward.CurrencyAmount = LowerBoundOf(*row, reward.CurrencyType);
    }
}

void Objective::SetManager(ObjectiveManager* manager) {
    _manager = manager;
}

// Hiding needs proof that the event has not fired: with no event named, no manager or no progress
// log, the objective is shown.
bool Objective::IsHidden() const {
    const ObjectiveManager* manager = GetManager();
    return !HideUntilLogEvent.empty() && manager && manager->ProgressLog() &&
           !manager->ProgressLog()->HasEventFired(HideUntilLogEvent);
}

// True means that the progress is at or past the target, not that the objective was completed just
// now; it stays true on later calls, when SetCompleted does nothing.
bool Objective::CheckIfTargetReached() {
    if (Progress < Target) return false;
    SetCompleted();
    return true;
}

void Objective::SetCompleted() {
    // Keeps a completion from being announced twice and a Collected objective from going back to
    // Completed, where it could be claimed again.
    if (!IsInProgress()) return;
    // The status changes before the manager is told, so that anything counting completed
    // objectives during the call includes this one.
    Status = Status::Completed;
    if (ObjectiveManager* manager = GetManager()) manager->OnObjectiveCompleted(*this);
}

// Progress is not capped: at 2 of 3, adding 2 leaves 4 and completes the objective.
void Objective::Add(int amount) {
    Progress += amount;
    CheckIfTargetReached();
}

// Replaces the progress instead of adding to it, so it can also fall. A status already Completed
// is not taken back by that.
void Objective::SetProgress(int progress) {
    Progress = progress;
    CheckIfTargetReached();
}

// Claiming.

bool Objective::Collect(PackOpening* packOpeningScreen,
                        CurrencyReceivedPopup* currencyReceivedPopup) {
    // Together with the change to Collected below, this makes a second claim return false without
    // paying.
    if (Status != Status::Completed) return false;
    // Payment comes before the change of status, so a reward that fails leaves the objective
    // Completed and open to another try.
    if (!Reward.Collect(packOpeningScreen, currencyReceivedPopup)) return false;
    Status = Status::Collected;
    // Saves at once, so that the claim is on record with the payment. It uses the global instance,
    // which works even if SetManager was never called on this objective.
    if (ObjectiveManager* manager = ObjectiveManager::Instance()) manager->Save();
    return true;
}

bool ObjectiveReward::Collect(PackOpening* packOpeningScreen,
                              CurrencyReceivedPopup* currencyReceivedPopup) {
    // For a pack the answer of the opening decides whether the claim counts; the currency fields
    // are not looked at.
    if (Type == RewardType::Pack) return OpenRewardPack(PackType, packOpeningScreen);
    if (Type != RewardType::Currency) return false;
    const EconomyController* economy = EconomyController::Instance();
    if (!economy) {
        Engine::Log::Info("Economy instance not found. Unable to apply reward.");
        return false;
    }
    // Also catches a reward whose amount was never filled in, as when SetRewardFrom found no pack
    // row.
    if (CurrencyAmount <= 0) {
        Engine::Log::Info("Objective reward is Currency type, but amount is 0 (or less)");
        return false;
    }
    // Answering true here would mark the reward claimed although nothing was paid.
    const auto currency = CurrencyOf(*economy, Currency);
    if (!currency) {
        Engine::Log::Info("Objective reward names a currency that the economy does not have.");
        return false;
    }
    currency->AwardCurrency("ObjectiveReward", CurrencyAmount);
    ShowReceivedCurrency(currencyReceivedPopup, currency, CurrencyAmount);
    return true;
}

}  // namespace Championship
