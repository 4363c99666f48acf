/*
 * Steers the puck carrier in one particular way per state, mostly by giving the movement AI a
 * fresh target in each AI update. The targets are worked out from his present position, velocity
 * and attacking direction, so they move along with him. The two reactive states also watch in
 * OnFrame for the moment when their purpose is over, and then clear the decider's held decision,
 * which leaves the next choice to it.
 */
#include "players/on_puck/carrier_movement_states.h"

#include "players/brain/state_world.h"
#include "players/on_puck/possession_state.h"

namespace HockeyBase {

using namespace Engine;
using enum AvoidanceOption;

ENGINE_TYPE(PlayerStateMoveUp, PlayerStateBase);
ENGINE_TYPE(PlayerStateAvoidOffsideToCenter, PlayerStateBase);
ENGINE_TYPE(PlayerStateAvoidOffsideToSide, PlayerStateBase);
ENGINE_TYPE(PlayerStateReactiveMovement, PlayerStateBase);
ENGINE_TYPE(PlayerStateWaitForFormation, PlayerStateReactiveMovement);
ENGINE_TYPE(PlayerStatePossessionQuickBreak, PlayerStateReactiveMovement);
ENGINE_TYPE(PlayerStateMoveRoundGoal, PlayerStateBase);
ENGINE_TYPE(PlayerStateMoveTowardsGoal, PlayerStateBase);

namespace {

constexpr float MAXIMUM_FORMATION_DISTANCE = 2.5f;
constexpr float kWingLane = kRinkWidth / 4;
constexpr float kDoorstep = 2.0f;  ///< in front of the goal line
constexpr float kCarrierLookahead = 0.8f;
constexpr float kCreepIntensity = 0.3f;

/// Heads for a lane, with the puck on the end of his stick still short of the blue line.
void SkateAlongBlueLine(Player& carrier, float laneX) {
    // Leaves room for the reach of a poke check before the line.
    constexpr float kLimit = kBlueLineOffset - POKE_CHECK_DISTANCE;
    const float forwardZ = carrier.team->forwardZValue;
    // The first factor turns y into depth up the ice and the second turns it back. Short of the
    // limit he keeps his own depth; beyond it he is drawn back to the limit.
    const float y = std::min(carrier.RinkPosition().y * forwardZ, kLimit) * forwardZ;
    carrier.movementAI->GoToTargetByForward({laneX, y}, 0, carrier.GetNonSprintSpeed(1), AllNormal,
                                            2, 1);
}

}  // namespace

void PlayerStateMoveUp::OnAIStateUpdate() {
    Steering().GoToVelocity1D(GetPlayer().GetSprintSpeed(1), TeamHeading(), 1, AllWithWidePlayers,
                              kCarrierLookahead);
}

void PlayerStateAvoidOffsideToCenter::OnAIStateUpdate() {
    SkateAlongBlueLine(GetPlayer(), 0);
}

void PlayerStateAvoidOffsideToSide::OnAIStateUpdate() {
    // Follows his sideways drift, so the lane changes if the drift does; without any he takes the
    // -x side.
    SkateAlongBlueLine(GetPlayer(), GetPlayer().Velocity().x > 0 ? kWingLane : -kWingLane);
}

void PlayerStateReactiveMovement::ReleaseDecision() {
    // The behaviour may be absent, and then there is nothing to release.
    if (auto* decider = Brain().GetBehaviour<PlayerStateDecideMovementWithPossession>()) {
        decider->reactiveDecision = MovementMode::None;
    }
}

void PlayerStateWaitForFormation::OnFrame() {
    Step();
    // Tested before the human check, so the decision is released even while a human is steering.
    if (!IsOwnEnd(GetPlayer().CurrentRinkZone()) || IsEveryoneInPlace()) return ReleaseDecision();
    // The wait belongs to the computer's plan, and must not fight a human's stick.
    const HumanController* human = StateManager().activeHumanController;
    if (human && human->active) return;
    const float creep = GetPlayer().GetNonSprintSpeed(kCreepIntensity);
    // The target stays just ahead of wherever he is, so he keeps creeping and does not arrive.
    Steering().GoToTargetByForward(RinkPosition() + TeamHeading(), creep, creep, None, 0.1f, 1);
}

bool PlayerStateWaitForFormation::IsEveryoneInPlace() const {
    // The carrier himself is exempt, as he is on the move. A single team-mate more than 2.5 from
    // his place keeps the wait going.
    return std::ranges::all_of(GetTeam().ActiveRinkPlayers(), [&](const Player* mate) {
        const Vector2 place =
            GetTeamAI().GetBlendedFormationPosition(mate->FormationPosition(), true, false);
        return mate == &GetPlayer() ||
               Distance(mate->RinkPosition(), place) <= MAXIMUM_FORMATION_DISTANCE;
    });
}

void PlayerStatePossessionQuickBreak::OnFrame() {
    Step();
    // Released only in his own end; once he is out of it, this state no longer ends the break
    // itself. The comparison relies on the order of the AdvantageType values.
    if (IsOwnEnd(GetPlayer().CurrentRinkZone()) &&
        GetTeam().currentAdvantage() >= Rulebook::AdvantageType::NoAdvantage) {
        ReleaseDecision();
    }
}

void PlayerStatePossessionQuickBreak::OnAIStateUpdate() {
    Steering().GoToTargetByForward(AttackedGoal(ForwardZ(), kDoorstep), 0,
                                   GetPlayer().GetSprintSpeed(1), AllNormalExceptPlayers, 1,
                                   kCarrierLookahead);
}

void PlayerStateMoveRoundGoal::OnAIStateUpdate() {
    // Keeping his current y makes this a purely sideways target.
    const Vector2 target(Sign(GetPlayer().Velocity().x) * kWingLane, RinkPosition().y);
    Steering().GoToTargetByForward(target, 0, GetPlayer().GetNonSprintSpeed(1), AllNormal, 1, 1);
}

void PlayerStateMoveTowardsGoal::OnAIStateUpdate() {
    Steering().GoToTargetByForward(AttackedGoal(ForwardZ(), kDoorstep), 0,
                                   GetPlayer().GetSprintSpeed(1), AllWithWidePlayers, 0.5f,
                                   kCarrierLookahead);
}

}  // namespace HockeyBase
