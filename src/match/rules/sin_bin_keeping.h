#pragma once

#include <vector>

#include "match/rules/rule_keeper.h"
#include "match/rules/rulebook.h"
#include "match/rules/stop_play_info.h"

namespace HockeyBase {

class Goal;
class Team;
struct ScoredGoalInfo;

struct PlayerTimer {
    Engine::Ref<Player> player;  ///< the offender
    float remainingTime = 0.0f;  ///< match-clock seconds
};

struct PlayerPenaltyTimer : PlayerTimer {
    bool majorPenalty = false;
    StopPlayInfo::Reason penaltyType = StopPlayInfo::Reason::Unknown;
};

/// Runs penalties. A foul is delayed until the offenders touch the puck. Then, in regulation, the
/// offender sits out; in overtime he stays and the other side gets an extra skater (an advantage).
class SinBinKeeping : public RuleKeeper {
public:
    using PlayerTimer = HockeyBase::PlayerTimer;
    using PlayerPenaltyTimer = HockeyBase::PlayerPenaltyTimer;
    using PlayerPenaltyTimerEvent = Engine::Event<const PlayerPenaltyTimer&>;
    using PlayerEndTimerEvent = Engine::Event<Player*>;

    static constexpr int kMaximumTeamPenaltyCount = 2;

    PlayerPenaltyTimerEvent onPlayerDelayPenalty;
    PlayerPenaltyTimerEvent onPlayerStartPenalty;
    PlayerEndTimerEvent onPlayerEndPenalty;
    PlayerPenaltyTimerEvent onConvertDelayPenalties;  ///< with the first of them
    PlayerPenaltyTimerEvent onPlayerStartAdvantage;
    PlayerEndTimerEvent onPlayerEndAdvantage;

    bool DisallowGoalThisUpdate = false;
    bool ConvertDelayPenaltiesAtFaceOff = false;

    /// False while the side has its maximum of penalties pending or running.
    bool IsFoulPossible(const Team* team) const;
    int GetDelayPenalisedPlayerCount(const Team* team) const;
    int GetPenalisedPlayerCount(const Team* team) const;
    /// The extra skaters that the side is owed.
    int GetAdvantageousPlayerCount(const Team* team) const;

    float GetPenaltyDuration(bool major) const;
    float GetRemainingPenaltyTime(const Player* player) const;
    /// Of the penalty against the side that ends first; 0 without one.
    float GetRemainingPenaltyTime(const Team* team) const;

    void DelayPenalty(Player* player, bool major, StopPlayInfo::Reason penaltyType);
    void ConvertDelayPenalties();
    void ResetPenalties();

    void OnTimeElapsed(float trueTimeElapsed);
    void OnPuckEnteredGoal(Goal* goal);

    void OnStart() override;
    void LateUpdate() override { DisallowGoalThisUpdate = false; }

private:
    using Timers = std::vector<PlayerPenaltyTimer>;

    void StartPenalty(const PlayerPenaltyTimer& timer);
    void StartAdvantage(const PlayerPenaltyTimer& timer);
    void EndPenalty(size_t index);
    void EndAdvantage(size_t index);
    void EndExpiredAdvantages();
    void ConvertPenaltiesToAdvantages();

    void OnPeriodStart(Rulebook::PeriodType periodType, int periodNumber);
    void OnPeriodEnd();
    void OnPlayerStartPossession(Player* possessionPlayer);
    void OnGoalScored(const ScoredGoalInfo& goalInfo);
    void OnPrepareFaceoff();

    Timers _delayPenalisedPlayers;
    Timers _penalisedPlayers;
    Timers _penalisedForAdvantagePlayers;
};

}  // namespace HockeyBase
