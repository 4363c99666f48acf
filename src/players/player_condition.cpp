/*
 * Wears a player down from two sides: Update charges him for the distance between his last two
 * positions, and the match's body check event charges him for hits he gives or takes. Both end in
 * DecreaseCondition, which scales the loss by the clock's multiplier and leaves it to SetCondition
 * to keep the result between 0 and 1.
 */
#include "players/player_condition.h"

#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/economy_derived_match_data.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {

PlayerCondition::PlayerCondition(const Player& player)
    : _player(player), _previousRinkPosition(player.RinkPosition()) {
    player.team->match->OnBodyCheckHitInRange.Add(this, &PlayerCondition::OnBodyCheckHitInRange);
}

float PlayerCondition::GetConditionLossPerMeter(float normalisedStamina) {
    const auto& tuning = EconomyDerivedMatchData::Current();
    // The blend runs backwards because stamina is a virtue: stamina 1 gives the perfect figure,
    // and 0.75 lies a quarter of the way towards the zero figure.
    return Engine::LerpUnclamped(tuning.ConditionLossPerMeterBasedOnPerfectStamina,
                                 tuning.ConditionLossPerMeterBasedOnZeroStamina,
                                 1.0f - normalisedStamina);
}

void PlayerCondition::DecreaseCondition(float value) {
    const TimeKeeping& clock = *_player.team->match->StateManager->timeKeeping;
    SetCondition(_condition - clock.realtimeMultiplier * value);
}

void PlayerCondition::Update() {
    const float metres = Engine::Distance(_player.RinkPosition(), _previousRinkPosition);
    DecreaseCondition(GetConditionLossPerMeter(_player.NormalisedStaminaAttribute()) * metres);
    // Moved on only after the distance is measured, so that no metre is charged twice.
    _previousRinkPosition = _player.RinkPosition();
}

void PlayerCondition::OnBodyCheckHitInRange(Player* checker, Player* checkee) {
    // The event belongs to the match, so hits between two other players arrive here too.
    if (checker != &_player && checkee != &_player) return;
    constexpr float kTopSpeed = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;
    // The checker's speed sets the force for both men. At 0.7 of top speed it is 0.5, halfway
    // between the minimum and maximum loss.
    const float force =
        Engine::InverseLerp(0.4f * kTopSpeed, kTopSpeed, Engine::Length(checker->Velocity()));
    const auto& tuning = EconomyDerivedMatchData::Current();
    DecreaseCondition(checker == &_player
                          ? Engine::Lerp(tuning.BodyCheckCheckerMinimumConditionLoss,
                                         tuning.BodyCheckCheckerMaximumConditionLoss, force)
                          : Engine::Lerp(tuning.BodyCheckCheckeeMinimumConditionLoss,
                                         tuning.BodyCheckCheckeeMaximumConditionLoss, force));
}

}  // namespace HockeyBase
