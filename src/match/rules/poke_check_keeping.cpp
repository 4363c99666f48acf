/*
 * Judges each poke check that the match reports in range and announces a foul through OnTripping,
 * which SinBinKeeping turns into a delayed minor. Distance, angle of attack, the side's penalty
 * count and the checkee's speed must all allow a trip before chance is asked. The verdict stays
 * readable until the next judged poke check overwrites it.
 */
#include "match/rules/poke_check_keeping.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/states/match_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {
namespace {

constexpr float kMinimumCheckeeTrippingSpeed = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum * 0.5f;
constexpr float kChanceOfTripping = 0.1f;
constexpr float kPenaltyFromBehindAngleMinimum = 80;
constexpr float kRangeMaximum = 1.5f;

}  // namespace

ENGINE_TYPE(PokeCheckKeeping, RuleKeeper);

bool PokeCheckKeeping::IsCheckerBehindCheckee(const Player& checker, const Player& checkee) {
    return AngleOfAttack(checker, checkee) > kPenaltyFromBehindAngleMinimum;
}

void PokeCheckKeeping::OnStart() {
    GetMatch().OnPokeCheckHitInRange.Add(this, &PokeCheckKeeping::OnPokeCheckHitInRange);
}

void PokeCheckKeeping::OnPokeCheckHitInRange(Player* checker, Player* checkee) {
    if (!IsOfficiating() || !checker || !checkee) return;
    const bool couldTrip =
        Engine::Distance(checker->RinkPosition(), checkee->RinkPosition()) < kRangeMaximum &&
        IsCheckerBehindCheckee(*checker, *checkee) &&
        Manager().sinBinKeeping->IsFoulPossible(checker->team) &&
        Engine::Length(checkee->Motion().CurrentVelocityVector()) > kMinimumCheckeeTrippingSpeed;
    // Chance is drawn last but for the rule switch: a draw of 0.05 trips, 0.1 does not. The
    // verdict is stored before the event, so listeners already read the new one.
    _mostRecentPokeCheckWasFoul =
        couldTrip && Engine::Random::Value() < kChanceOfTripping && Rules().trippingRule;
    if (_mostRecentPokeCheckWasFoul) OnTripping({checker, GetPuck().RinkPosition()});
}

}  // namespace HockeyBase
