/*
 * Turns the situation round the puck carrier into one of three choices for the chaser: a body
 * check, a poke check or nothing. Aggression lowers a pair of thresholds; zone, boards, possession
 * time and distance then adjust them in a fixed order, and random draws against the result settle
 * the choice. It is handed on as two flags on the state manager.
 */
#include "players/checking/check_decision_state.h"

#include "engine/physics/physics.h"
#include "match/rink/layer.h"
#include "match/rules/body_check_keeping.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;
using Decider = PlayerStateChasePlayerDecideAction;

ENGINE_TYPE(PlayerStateChasePlayerDecideAction, PlayerStateChaserBase);

namespace {

constexpr float kBoardsBehindCarrier = 3.0f;
constexpr float kLongestBodyCheckRun = 5.0f;
constexpr float kGoaliePokesAfterSeconds = 3.0f;

// A limit of 0 or less switches the deadline off.
bool IsOverdue(float seconds, float limit) {
    return limit > 0 && seconds > limit;
}

}  // namespace

void Decider::OnAIStateUpdate() {
    const Player* carrier = Carrier();
    if (!carrier) return;
    const ActionDecision action =
        SelectAction(ComputeThresholds(*carrier, ComputeAggressionLevel(*carrier)));
    // Both flags are written at each decision, so a new choice clears the last one and the two are
    // not set together here.
    StateManager().SetPokeCheckChaseState(action == ActionDecision::PokeCheck);
    StateManager().SetBodyCheckChaseState(action == ActionDecision::BodyCheck);
}

float Decider::ComputeAggressionLevel(const Player& possessionPlayer) const {
    // By the carrier's zone: the nearer he comes, the less patience there is.
    constexpr std::array kByZone{-0.6f, -0.6f, -0.2f, 0.0f, 0.0f, 0.4f, 0.4f};
    // A team level of 0.5, a middling skater (0) and a zone entry of 0.4 give 0.9. A pass or shot
    // makes that 1.4, which is cut to 1.
    float aggression = GetTeam().teamAttitude.defenseAggressionLevel +
                       Lerp(-0.25f, 0.25f, GetPlayer().NormalisedAggressionAttribute()) +
                       kByZone[static_cast<size_t>(possessionPlayer.CurrentRinkZone())];
    if (BrainState::IsPassOrShot(possessionPlayer.stateManager->GetCurrentStateHash())) {
        aggression += 0.5f;
    }
    return Clamp01(aggression);
}

Decider::Thresholds Decider::ComputeThresholds(const Player& possessionPlayer,
                                               float aggression) const {
    const TeamDifficultySettings& difficulty = Difficulty();
    // A base value of 0.9 at aggression 0.5 becomes 0.7.
    const float base = difficulty.checkThresholdBaseValue - Lerp(0, 0.4f, aggression);
    Thresholds thresholds{base + difficulty.bodyCheckAggressionAdjustment,
                          base + difficulty.pokeCheckAggressionAdjustment};
    // The order matters: the zone shifts the numbers, the boards scale the shifted one (0.6
    // becomes 0.06), grace may overwrite both, and distance comes last, so that even an overdue
    // chaser has a body threshold of 1 when too far away.
    AdjustForZone(possessionPlayer, thresholds);
    if (CanPinToBoards(possessionPlayer)) thresholds.bodyCheck *= 0.1f;
    AdjustForGrace(thresholds);
    if (Distance(RinkPosition(), possessionPlayer.RinkPosition()) > kLongestBodyCheckRun) {
        thresholds.bodyCheck = 1;
    }
    return thresholds;
}

void Decider::AdjustForZone(const Player& carrier, Thresholds& thresholds) const {
    // True when the carrier lies behind the chaser, measured along y against the direction of
    // ForwardZ().
    const bool isBeaten = (carrier.RinkPosition().y - RinkPosition().y) * ForwardZ() < 0;
    const bool canReachPuck = StateManager().puckInStealRange;
    const RinkZone zone = carrier.CurrentRinkZone();
    if (IsAttackingEnd(zone)) {
        thresholds.bodyCheck -= isBeaten ? 0.13f : 0.08f;
        thresholds.pokeCheck -= isBeaten ? 0.2f : 0.15f;
        if (canReachPuck) thresholds.pokeCheck -= 0.6f;
    } else if (IsNeutralZone(zone)) {
        if (isBeaten) thresholds.bodyCheck -= 0.03f;
        if (isBeaten) thresholds.pokeCheck -= 0.1f;
        if (canReachPuck) thresholds.pokeCheck -= 0.4f;
    } else if (canReachPuck) {
        thresholds.pokeCheck -= 0.3f;
    }
}

bool Decider::CanPinToBoards(const Player& carrier) const {
    const Player& chaser = GetPlayer();
    if (BodyCheckKeeping::IsCheckerBehindCheckee(chaser, carrier)) return false;
    const Vector3 toCarrier = carrier.Position() - chaser.Position();
    // The ray runs through the carrier and 3 units on, so a hit means that the rink's collision is
    // close behind him on the line of the check.
    return Physics::Raycast(chaser.Position(), Normalized(toCarrier),
                            Length(toCarrier) + kBoardsBehindCarrier,
                            GetLayerMask(Layer::CollisionRink))
        .has_value();
}

void Decider::AdjustForGrace(Thresholds& thresholds) const {
    const TeamDifficultySettings& difficulty = Difficulty();
    const float playerTime = Possession().PossessionPlayerRealtime();
    const float teamTime = Possession().PossessionTeamRealtime();
    const bool isStanding = Length(GetPuck().GetVelocity()) < kPuckStationarySpeed;

    // The first match wins: a goalie ignores the grace periods, and an unexpired minimum beats any
    // maximum that has run out.
    if (GetPlayer().IsGoalieOrExtra()) {
        // 0.999 leaves about one chance in a thousand at each think.
        thresholds = {1, playerTime >= kGoaliePokesAfterSeconds ? 0 : 0.999f};
    } else if (playerTime < difficulty.GetCheckGracePeriodPlayerMinimum() ||
               teamTime < difficulty.GetCheckGracePeriodTeamMinimum()) {
        thresholds = {1, 1};
    } else if (IsOverdue(playerTime, difficulty.GetCheckGracePeriodPlayerMaximum()) ||
               IsOverdue(teamTime, difficulty.GetCheckGracePeriodTeamMaximum()) ||
               (isStanding &&
                IsOverdue(playerTime, difficulty.GetCheckGracePeriodStationaryPlayerMaximum()))) {
        thresholds = {0, 0};
    }
}

Decider::ActionDecision Decider::SelectAction(Thresholds thresholds) const {
    // The test against 1 keeps that value a sure refusal, whatever is drawn.
    const auto passes = [](float threshold) {
        return threshold < 1 && Random::Value() >= threshold;
    };
    const RinkZone zone = GetPlayer().CurrentRinkZone();
    // This is the chaser's own zone, and behind either goal it outranks the thresholds. Elsewhere
    // the poke gets its own draw only after the body check fails: thresholds of 0.7 and 0.4 give
    // 30% body, 42% poke and 28% neither.
    if (zone == RinkZone::DefensiveBehindGoal || zone == RinkZone::OffensiveBehindGoal ||
        passes(thresholds.bodyCheck)) {
        return ActionDecision::BodyCheck;
    }
    return passes(thresholds.pokeCheck) ? ActionDecision::PokeCheck : ActionDecision::None;
}

}  // namespace HockeyBase
