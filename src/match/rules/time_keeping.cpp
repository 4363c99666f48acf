/*
 * Runs the match clock and decides which period comes next. OnStart opens the first period through
 * NextPeriod, the path that later periods take too. Update drains remainingTime while inPlay is
 * set, then stops play and announces the end; it leaves the next period to a call of NextPeriod,
 * and the clock stands until InPlay is called again. The time queries derive their results from
 * the period's type and number and remainingTime, so these three must change together.
 */
#include "match/rules/time_keeping.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "match/match.h"

namespace HockeyBase {

using enum Rulebook::PeriodType;

ENGINE_TYPE(TimeKeeping, RuleKeeper)
    .Field("timeProfile", &TimeKeeping::timeProfile)
    .Field("onTimeElapsed", &TimeKeeping::onTimeElapsed)
    .Field("onRealtimeElapsed", &TimeKeeping::onRealtimeElapsed);

void TimeKeeping::OnStart() {
    currentPeriodType = Regulation;
    // Zero is a starting value, not a period: FollowingPeriod adds one, so NextPeriod opens
    // regulation period 1.
    currentPeriodNumber = 0;
    NextPeriod();
}

void TimeKeeping::Update() {
    if (!inPlay) return;
    onRealtimeElapsed(Engine::Time::Delta());

    // Capped so that remainingTime lands on zero and not below it. With a multiplier of 5, a 0.02
    // s frame takes 0.1 s off the clock, or 0.04 s if that is all the period has left.
    const float elapsed = std::min(Engine::Time::Delta() * realtimeMultiplier, remainingTime);
    remainingTime -= elapsed;
    timeInPlay += elapsed;
    if (remainingTime <= 0) {
        OutOfPlay();
        onEndPeriod();
    }
    onTimeElapsed(elapsed);
}

void TimeKeeping::InPlay() {
    if (inPlay) return;
    UpdateRealtimeMultiplier();
    inPlay = true;
    _matchStarted = true;
    onStartTimer();
}

void TimeKeeping::OutOfPlay() {
    if (!inPlay) return;
    timeInPlay = 0;
    inPlay = false;
    onStopTimer();
}

std::optional<TimeKeeping::Period> TimeKeeping::FollowingPeriod() const {
    const Rulebook& rules = Rules();
    if (currentPeriodType == Regulation && currentPeriodNumber < rules.regulationPeriodCount) {
        return Period{Regulation, currentPeriodNumber + 1};
    }
    // Regulation periods are played out whatever the score, but from here on a decided match is
    // over. A tie after the last one leads to overtime 1 unless the rules accept it, and a further
    // tie to overtime 2 if there is no shootout and overtime may not end level.
    if (IsShootout() || !GetMatch().IsMatchTied()) return std::nullopt;

    if (currentPeriodType == Regulation) {
        if (rules.canTieMatchInRegulation) return std::nullopt;
        return Period{Overtime, 1};
    }
    if (rules.hasPenaltyShootout) return Period{Shootout, currentPeriodNumber};
    if (rules.canTieMatchInOvertime) return std::nullopt;
    return Period{Overtime, currentPeriodNumber + 1};
}

bool TimeKeeping::NextPeriod() {
    const auto next = FollowingPeriod();
    if (!next) return false;
    currentPeriodType = next->type;
    currentPeriodNumber = next->number;
    remainingTime = PeriodDuration();
    onStartPeriod(currentPeriodType, currentPeriodNumber);
    return true;
}

void TimeKeeping::UpdateRealtimeMultiplier() {
    if (!timeProfile) return;
    const float realMinutes = IsOvertime() ? timeProfile->OvertimePeriodRealtimeDuration
                                           : timeProfile->RegulationPeriodRealtimeDuration;
    // Clock minutes over real minutes: a 1200 s period meant to last 4 minutes gives 1200 / 60 / 4
    // = 5. A shootout has no length and would give 0, by which the Realtime getters divide.
    realtimeMultiplier = IsShootout() ? 1.0f : PeriodDuration() / 60 / realMinutes;
}

float TimeKeeping::PeriodDuration() const {
    if (IsShootout()) return 0;
    return static_cast<float>(IsOvertime() ? Rules().OvertimePeriodDurationSeconds()
                                           : Rules().RegulationPeriodDurationSeconds());
}

float TimeKeeping::ElapsedPeriodTime() const {
    return IsShootout() ? 0 : PeriodDuration() - remainingTime;
}

float TimeKeeping::ElapsedMatchTime() const {
    // With 3600 s of regulation, overtimes of 300 s and 100 s left in the second, this gives 3600
    // + 300 * 1 + 200 = 4100, and RemainingMatchTime gives 3600 + 600 - 4100 = 100.
    const int regulation = IsOvertime() ? Rules().RegulationMatchDurationSeconds() : 0;
    return static_cast<float>(regulation) +
           PeriodDuration() * static_cast<float>(currentPeriodNumber - 1) + ElapsedPeriodTime();
}

float TimeKeeping::RemainingRegulationMatchTime() const {
    return currentPeriodType == Regulation ? RemainingMatchTime() : 0;
}

float TimeKeeping::RemainingMatchTime() const {
    const int overtimes = currentPeriodType == Regulation ? 0 : currentPeriodNumber;
    const int length = Rules().RegulationMatchDurationSeconds() +
                       overtimes * Rules().OvertimePeriodDurationSeconds();
    return static_cast<float>(length) - ElapsedMatchTime();
}

std::string TimeKeeping::CurrentPeriodName() const {
    using Engine::Localization::Translate;
    if (IsShootout()) return Translate("HUD/Timer_Shootout");
    if (IsOvertime()) return Translate("HUD/Timer_Overtime");
    if (currentPeriodNumber == 2) return Translate("HUD/Timer_2ndPeriod");
    if (currentPeriodNumber == 3) return Translate("HUD/Timer_3rdPeriod");
    return Translate("HUD/Timer_1stPeriod");
}

}  // namespace HockeyBase
