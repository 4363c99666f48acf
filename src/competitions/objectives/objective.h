#pragma once

#include <memory>
#include <span>
#include <string>

#include "club/cards/card.h"
#include "competitions/objectives/objective_event_handler.h"
#include "economy/packs/pack.h"
#include "engine/core/ref.h"
#include "match/teams/formation.h"

namespace Economy {
class CurrencyReceivedPopup;
class PackOpening;
}  // namespace Economy

namespace Club {
class FranchiseSquad;
}  // namespace Club

namespace Championship {

class ObjectiveDefinition;
class ObjectiveManager;

/// What claiming an objective pays.
class ObjectiveReward {
public:
    enum class RewardType { Currency, Pack };

    RewardType Type = RewardType::Currency;
    Economy::Pack::PackType PackType = Economy::Pack::PackType::Free;
    Club::CurrencyCard::CurrencyType Currency = Club::CurrencyCard::CurrencyType::Cash;
    int CurrencyAmount = 0;

    /// False, paying nothing, if the reward cannot be paid now.
    bool Collect(Economy::PackOpening* packOpeningScreen,
                 Economy::CurrencyReceivedPopup* currencyReceivedPopup);
};

/// A goal of the meta game: it counts the events of its type up to a target, and pays its reward
/// once the user claims it.
class Objective : public IObjectiveEventHandler {
public:
    enum class ObjectiveType {
        PlayMatches,
        WinMatches,
        PlayWithNewCaptain,
        PlayWithNewAlternate,
        PlayWithPressureStrategy,
        PlayWithOffensiveStrategy,
        PlayWithDefensiveStrategy,
        PlayWithPowerplayStrategy,
        PlayWithPenaltyKillStrategy,
        ScoreGoals,
        ScoreGoalsWithOneLine,
        ScoreGoalsWithOnePlayer,
        ScorePowerplayGoals,
        ScoreShorthandedGoals,
        Shutouts,
        WinWithLineRatingGreaterThan,
        WinWithLineRatingLowerThan,
        WinWithLineBoostGreaterThan,
        WinWithLineBoostLessThan,
        IncreaseOverall,
        LineOverall,
        LineComposition,
        LineClub,
        LineNationality,
        TeamOverall,
        AllLineBoosts,
        TradePlayers,
        StartUnlockPack,
        OpenFreePack,
        UpgradeArena,
        UpgradeSeating,
        UpgradeScoreboard,
        RenamePlayers,
        TrainPlayers,
        AddContractsToPlayer,
        UndefeatedSeason,
        Promotion,
        Champions,
        DailyListComplete,
    };
    static constexpr int kObjectiveTypeCount = 39;

    enum class EventHandlerType { Match, Season, Team, Economy, Other };
    /// Only `InProgress` counts; `Completed` waits to be claimed, `Collected` has been.
    enum class ObjectiveStatus { Unstarted, InProgress, Completed, Collected, Expired };

    /// What the code knows of one type. The rows name their type, so that its place in the
    /// enumeration, which saves hold, says nothing of how it counts.
    struct TypeRow {
        ObjectiveType type;
        EventHandlerType kind;  ///< the events that it counts
        bool needsWin = false;  ///< a lost match counts nothing
        bool strategy = false;  ///< asks for a formation
    };
    static std::span<const TypeRow> TypeRows();
    /// Null for a number that names no type, as a save from a later version may hold.
    static const TypeRow* RowOf(ObjectiveType type);

    /// `Other` for a number that names no type.
    static EventHandlerType GetHandlerTypeFromTargetType(ObjectiveType type);
    static bool IsMatchWinType(ObjectiveType type);
    static bool IsStrategyType(ObjectiveType type);
    static const char* TypeName(ObjectiveType type);

    /// For loading.
    Objective() = default;
    /// Only the type's own set-up.
    explicit Objective(ObjectiveType type) { Init(type); }
    explicit Objective(const ObjectiveDefinition& definition);

    std::string Id;
    std::string GroupId;
    int Level = 0;
    EventHandlerType EventType = EventHandlerType::Match;
    ObjectiveType TargetType = ObjectiveType::PlayMatches;
    int Target = 1;  ///< for one line or one player: the goals in one match
    std::string HideUntilLogEvent;
    ObjectiveReward Reward;
    int Progress = 0;
    ObjectiveStatus Status = ObjectiveStatus::Unstarted;
    int PlayerId1 = 0, PlayerId2 = 0;  ///< the captains when it was made
    HockeyBase::FormationType Strategy{};
    std::string VirtualItemId;
    int CompareValue = 0;
    float CompareValueFloat = 0;

    void SetManager(ObjectiveManager* manager);
    ObjectiveManager* GetManager() const { return _manager.Get(); }

    /// Brings a new long-term objective up to what the user already has. True if it is done.
    bool PreTest();
    bool CheckIfTargetReached();
    /// Only from `InProgress`; tells the manager.
    void SetCompleted();
    bool IsCompleted() const {
        return Status == ObjectiveStatus::Completed || Status == ObjectiveStatus::Collected;
    }
    bool IsInProgress() const { return Status == ObjectiveStatus::InProgress; }
    /// Until its progress event has happened.
    bool IsHidden() const;
    /// Pays the reward of a completed objective. False, leaving it claimable, if that failed.
    bool Collect(Economy::PackOpening* packOpeningScreen,
                 Economy::CurrencyReceivedPopup* currencyReceivedPopup);

    void OnMatchEnded(HockeyBase::Match* match) override;
    void OnSeasonEnded(FranchiseLeague* championship) override;
    void OnTeamChanged(Club::Franchise* franchise) override;
    void OnStorePurchase(const std::string& itemId) override;
    void OnItemDelivered(const std::string& itemId) override;
    void OnPackOpened(const Economy::Pack& pack, Online::Metrics::PackSource source) override;
    void OnPackUnlockStarted(int slot) override;
    void OnObjectiveCompleted(Objective& objective) override;
    void OnPlayerTraded(const Club::PlayerCard& player) override;

private:
    void Init(ObjectiveType type);
    void SetRelativeLineRating(float definitionValue);
    void SetRewardFrom(const ObjectiveDefinition& definition);
    bool Listens(EventHandlerType kind) const { return IsInProgress() && EventType == kind; }
    void Add(int amount);
    /// Sets the progress and completes when it is reached.
    void SetProgress(int progress);

    bool CountsMatch(HockeyBase::Match& match) const;
    /// The best tally of goals by one line, or by one player, in the match.
    void CountGoalsByOne(HockeyBase::Match& match, bool byLine);
    void CountTeam(Club::Franchise& franchise);
    void CountSeasonTitles();

    Engine::Ref<ObjectiveManager> _manager;  ///< not saved
};

}  // namespace Championship
