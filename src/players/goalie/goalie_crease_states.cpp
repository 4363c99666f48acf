/*
 * Runs a goalie between shots: when he smothers, how he moves, how low he stands, and how he idles
 * or sulks. The two possession machines check on AI updates whether the puck is within reach,
 * while the deciders choose a movement mode or an animation once, on entry. They share the state
 * manager's reach flag and movement mode, and the stance depends on both. The idle and dejected
 * states steer or ease the pose continuously instead.
 */
#include "players/goalie/goalie_crease_states.h"

#include "players/brain/state_world.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_goalie_motion.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(GoalieStateTeamPossession, GoalieStateMachineBase);
ENGINE_TYPE(GoalieStateWithoutPossession, GoalieStateMachineBase);
ENGINE_TYPE(GoalieStateDecideMovementTeamPossession, GoalieStateBase);
ENGINE_TYPE(GoalieStateDecideMovementWithoutPossession, GoalieStateBase);
ENGINE_TYPE(GoalieStateDecideStance, GoalieStateBase);
ENGINE_TYPE(GoalieStateCoverGoal, PlayerStateFollowFormation);
ENGINE_TYPE(GoalieStateIdle, PlayerStateBase)
    .Field("Deceleration", &GoalieStateIdle::Deceleration)
    .Field("Avoidance", &GoalieStateIdle::Avoidance);
ENGINE_TYPE(GoalieStateDeject, PlayerStateDeject);

namespace {

constexpr float kIdleTurnLimit = 45.0f;

}  // namespace

void GoalieStateTeamPossession::OnAIStateUpdate() {
    if (StateManager().puckInStealRange) GoalieManager().StartSmother();
}

void GoalieStateWithoutPossession::OnAIStateUpdate() {
    if (!StateManager().puckInStealRange) return;
    // A shootout is judged by whether it is complete, not by the play clock's flag; otherwise the
    // puck must be in play.
    if (Clock().IsShootout() ? !GetMatch().IsShootoutComplete() : Clock().inPlay) {
        GoalieManager().StartSmother();
    }
}

void GoalieStateDecideMovementTeamPossession::OnEnter() {
    Begin();
    StateManager().SetMovementMode(MovementMode::TeamPossession::FollowFormation);
}

void GoalieStateDecideMovementWithoutPossession::OnEnter() {
    using enum MovementMode::WithoutPossession::WithoutPossessionMode;
    Begin();
    if (Clock().IsShootout()) {
        // In a shootout he covers the goal only once somebody carries the puck; until then he has
        // no movement mode, which also keeps him upright in the stance decision.
        StateManager().SetMovementMode(Carrier() ? CoverGoal : MovementMode::None);
    } else if (Clock().inPlay && StateManager().puckInStealRange) {
        PlayerMotion().SetAnimationState(AnimationState::GoalieSmotherPuck);
    } else if (Clock().inPlay) {
        StateManager().SetMovementMode(Mark);
    }
}

void GoalieStateDecideStance::OnEnter() {
    Begin();
    // A puck within reach belongs to the smother animation, so no stance may replace it here.
    if (StateManager().puckInStealRange) return;
    const float distance = Distance(RinkPosition(), GetPuck().RinkPosition());
    AnimationState stance = AnimationState::Butterfly;
    // The farthest range is tested first, so each later test only sees nearer pucks. Without a
    // movement mode he skates, however near the puck is.
    if (distance > GOALIE_CROUCH_PUCK_RANGE ||
        StateManager().GetMovementMode() == MovementMode::None) {
        stance = AnimationState::Skate;
    } else if (distance > GOALIE_BUTTERFLY_PUCK_RANGE) {
        stance = AnimationState::Crouch;
    }
    PlayerMotion().SetAnimationState(stance);
}

void GoalieStateIdle::OnAIStateUpdate() {
    Steering().Coast(TeamHeading(), 1, Avoidance, 1, Deceleration);
}

void GoalieStateIdle::OnHumanStateUpdate(HumanController& human) {
    PlayerStateBase::OnHumanStateUpdate(human);
    // The length is squared, so the stick must be pushed past about 0.32 before it turns him.
    if (SqrLength(human.desiredVelocityIntensity) <= 0.1f) return;
    const float upIce = Facing(TeamHeading()).angle;
    const float wanted = DeltaAngle(upIce, Facing(human.desiredVelocityIntensity).angle);
    // With up-ice at 90 degrees and the stick at 170, the wanted turn of 80 is cut to 45 and he
    // faces 135. A human can therefore never turn him away from play while he glides.
    Steering().Coast(upIce + Clamp(wanted, -kIdleTurnLimit, kIdleTurnLimit), 1, Avoidance, 1,
                     Deceleration);
}

void GoalieStateDeject::OnEnter() {
    PlayerStateDeject::OnEnter();
    PlayerIK().desiredLeftHandWeight = PlayerIK().desiredRightHandWeight = 0.0f;
}

void GoalieStateDeject::OnFrame() {
    PlayerStateDeject::OnFrame();
    auto& motion = dynamic_cast<HockeyGoalieMotion&>(PlayerMotion());
    // The step is the frame time, so the pose returns at one unit per second: a full save
    // intensity of 1 takes a second to fade, whatever the frame rate.
    motion.desiredSaveNormalisedPosition =
        MoveTowards(motion.desiredSaveNormalisedPosition, Vector2(0), Time::Delta());
    motion.desiredSaveIntensity = MoveTowards(motion.desiredSaveIntensity, 0, Time::Delta());
}

}  // namespace HockeyBase
