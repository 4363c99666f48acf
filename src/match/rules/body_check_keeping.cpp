/*
 * Judges each body check that the match reports and raises at most one event for it, checking from
 * behind before charging. The verdicts rest on the checker's run-up, the checkee's speed and the
 * directions of both, and random draws let many qualifying hits go. A goalie who is himself moving
 * fast is the exception: his speed alone makes the hit charging. The sin bin and the rulebook can
 * still veto a verdict.
 */
#include "match/rules/body_check_keeping.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/states/match_state_manager.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "players/player_metrics.h"
#include "players/player_tuning.h"

namespace HockeyBase {
namespace {

// Every speed here is the checkee's, in m/s.
constexpr float CHARGING_SPEED_CHECKEE_MAX_FRONT = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum * 0.1f;
constexpr float CHARGING_SPEED_CHECKEE_MAX_BACK = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum * 0.25f;
constexpr float CHARGING_SPEED_DELTA_MIN = BODY_CHECK_KNOCKOVER_SPEED_MAXIMUM * 1.1f;
constexpr float CHARGING_GK_MINIMUM_PENALTY_SPEED = BODY_CHECK_SUCCESS_SPEED_MINIMUM * 1.5f;
constexpr float PENALTY_FROMBEHIND_SPEED_MIN = BODY_CHECK_KNOCKOVER_SPEED_MAXIMUM * 0.66f;
constexpr float PENALTY_FROMBEHIND_SPEED_MAX = BODY_CHECK_KNOCKOVER_SPEED_MAXIMUM * 3;
// Leaves 40 degrees to either side of straight behind: a checker at 150 counts, one at 130 does
// not.
constexpr float PENALTY_FROMBEHIND_ANGLE_MINIMUM = 140;
constexpr float kChargingCallOverallRandomChance = 0.12f;

Engine::Vector2 VelocityOf(const Player& player) {
    return player.Motion().CurrentVelocityVector();
}

float RunUpOf(const Player& player) {
    return player.metrics->BodyCheckMoveTimer();
}

// JudgeCharging uses this to deny a goalie in these two states the leniency it shows to other puck
// carriers.
bool IsCoveringPuck(const Player& player) {
    const int state = player.stateManager->GetCurrentStateHash();
    return player.IsGoalieOrExtra() &&
           (state == Engine::NameHash("Smother") || state == Engine::NameHash("HoldToChest"));
}

bool JudgeFromBehind(const Player& checker, const Player& checkee) {
    // The chance grows with the checkee's speed, from 0 at 0.66 times the knockover maximum to 1
    // at 3 times; 1.83 times lies midway and gives 0.5.
    const float chance =
        Engine::InverseLerp(PENALTY_FROMBEHIND_SPEED_MIN, PENALTY_FROMBEHIND_SPEED_MAX,
                            Engine::Length(VelocityOf(checkee)));
    // The run-up must exceed 1.75 * 0.75 = 1.3125 seconds, less than charging needs.
    return RunUpOf(checker) > BodyCheckKeeping::CHECK_BODY_TIMER_THRESHOLD_FROMBEHIND &&
           BodyCheckKeeping::IsCheckerBehindCheckee(checker, checkee) &&
           Engine::Random::Value() < chance;
}

}  // namespace

ENGINE_TYPE(BodyCheckKeeping, RuleKeeper);

// The checkee's heading is turned into a world vector so that it can be measured against the world
// positions; a checker straight ahead gives 0.
float AngleOfAttack(const Player& checker, const Player& checkee) {
    const auto facing =
        RinkToWorldVector(RinkHeadingVector(checkee.Motion().CurrentHeadingAngle()));
    return Engine::Angle(facing, checker.Position() - checkee.Position());
}

bool BodyCheckKeeping::IsCheckerBehindCheckee(const Player& checker, const Player& checkee) {
    return AngleOfAttack(checker, checkee) > PENALTY_FROMBEHIND_ANGLE_MINIMUM;
}

void BodyCheckKeeping::OnStart() {
    GetMatch().OnBodyCheckHitInRange.Add(this, &BodyCheckKeeping::OnBodyCheckHitInRange);
}

void BodyCheckKeeping::OnBodyCheckHitInRange(Player* checker, Player* checkee) {
    if (!IsOfficiating() || !checker || !checkee) return;
    const bool charging = JudgeCharging(*checker, *checkee);
    const bool goalieCharging = checkee->IsGoalieOrExtra() && Engine::Length(VelocityOf(*checkee)) >
                                                                  CHARGING_GK_MINIMUM_PENALTY_SPEED;
    const bool fromBehind = JudgeFromBehind(*checker, *checkee);
    // Asked after the verdicts, and a refusal drops both of them.
    if (!Manager().sinBinKeeping->IsFoulPossible(checker->team)) return;

    // With this rule switched off, a hit from behind can still be called as charging below.
    if (fromBehind && Rules().checkingFromBehindRule) {
        OnCheckingFromBehind({checker, GetPuck().RinkPosition()});
    } else if ((charging || goalieCharging) && Rules().chargingRule) {
        OnCharging({checker, GetPuck().RinkPosition()});
    }
}

bool BodyCheckKeeping::JudgeCharging(const Player& checker, const Player& checkee) const {
    const float speed = Engine::Length(VelocityOf(checkee));
    // Only the sign matters: positive when both move broadly the same way, negative when they
    // meet. At exactly 0 neither branch below holds and there is no call.
    const float sameWay = Engine::Dot(Engine::Normalized(VelocityOf(checker)),
                                      Engine::Normalized(VelocityOf(checkee)));
    const bool fastEnough = (sameWay > 0 && speed > CHARGING_SPEED_CHECKEE_MAX_BACK) ||
                            (sameWay < 0 && speed > CHARGING_SPEED_CHECKEE_MAX_FRONT);
    // A run-up of exactly 1.75 seconds is enough, but a speed of exactly the minimum is not.
    if (RunUpOf(checker) < CHECK_BODY_TIMER_THRESHOLD_CHARGING ||
        speed <= CHARGING_SPEED_DELTA_MIN || !fastEnough)
        return false;

    // A carrier is fair game unless the hit is a fast one.
    if (&checkee == GetPuck().PossessionPlayer() && !IsCoveringPuck(checkee)) {
        // At 1.5 times the minimum speed a carrier passes this draw half the time; with the final
        // draw of 0.12 that makes a 0.06 chance of a call.
        const float chance =
            Engine::InverseLerp(CHARGING_SPEED_DELTA_MIN, 2 * CHARGING_SPEED_DELTA_MIN, speed);
        if (Engine::Random::Value() >= chance) return false;
    }
    return Engine::Random::Value() < kChargingCallOverallRandomChance;
}

}  // namespace HockeyBase
