#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "match/rules/rule_keeper.h"
#include "match/rules/rulebook.h"

namespace HockeyBase {

using FloatEvent = Engine::Event<float>;

/// The match clock, which runs faster than the game. Times are seconds of that clock, or of game
/// time where the name says "Realtime".
class TimeKeeping : public RuleKeeper {
public:
    using StartPeriodEvent = Engine::Event<Rulebook::PeriodType, int>;

    std::shared_ptr<TimeProfile> timeProfile;
    float realtimeMultiplier = 1.0f;  ///< clock seconds per second of game time
    Rulebook::PeriodType currentPeriodType = Rulebook::PeriodType::Regulation;
    int currentPeriodNumber = 1;  ///< counted from 1 within its type
    float remainingTime = 0.0f;   ///< of the period
    float timeInPlay = 0.0f;      ///< since the last whistle
    bool inPlay = false;

    FloatEvent onTimeElapsed;
    FloatEvent onRealtimeElapsed;
    Engine::Event<> onStartTimer;
    Engine::Event<> onStopTimer;
    StartPeriodEvent onStartPeriod;
    Engine::Event<> onEndPeriod;

    const Rulebook& GetRulebook() const { return Rules(); }
    bool MatchStarted() const { return _matchStarted; }
    bool IsShootout() const { return currentPeriodType == Rulebook::PeriodType::Shootout; }
    bool IsOvertime() const { return currentPeriodType == Rulebook::PeriodType::Overtime; }

    void InPlay();
    void OutOfPlay();
    /// False, and nothing changes, when the match is over.
    bool NextPeriod();
    bool MorePeriodsToPlay() const { return FollowingPeriod().has_value(); }
    void UpdateRealtimeMultiplier();

    float ElapsedPeriodTime() const;
    float ElapsedMatchTime() const;
    float RemainingRegulationMatchTime() const;
    float RemainingMatchTime() const;
    float ElapsedPeriodRealtime() const { return ElapsedPeriodTime() / realtimeMultiplier; }
    float ElapsedMatchRealtime() const { return ElapsedMatchTime() / realtimeMultiplier; }
    float RemainingRegulationMatchRealtime() const {
        return RemainingRegulationMatchTime() / realtimeMultiplier;
    }
    float RemainingMatchRealtime() const { return RemainingMatchTime() / realtimeMultiplier; }
    float RealtimeInPlay() const { return timeInPlay / realtimeMultiplier; }
    std::string CurrentPeriodName() const;

    void OnStart() override;
    void Update() override;

private:
    struct Period {
        Rulebook::PeriodType type;
        int number;
    };
    std::optional<Period> FollowingPeriod() const;
    float PeriodDuration() const;

    bool _matchStarted = false;
};

}  // namespace HockeyBase
