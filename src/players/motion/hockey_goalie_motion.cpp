/*
 * Replaces the skater's update in a goalie's own poses and leaves the other poses to the base
 * class. In his stances he skates, turns and drifts sideways; in a save he drifts without turning;
 * on the puck he is held in place. The save's target and intensity are set from outside and passed
 * on to the animator here.
 */
#include "players/motion/hockey_goalie_motion.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(HockeyGoalieMotion, HockeyPlayerMotion);

namespace {

constexpr int SAVE_X_PARAMETER_ID = Engine::NameHash("SaveX");
constexpr int SAVE_Y_PARAMETER_ID = Engine::NameHash("SaveY");
constexpr int SAVE_INTENSITY_PARAMETER_ID = Engine::NameHash("SaveIntensity");

/// Wanting this much more sideways speed than he has, he lunges across.
constexpr float kLungeSpeedGap = 6.0f;

}  // namespace

void HockeyGoalieMotion::Update() {
    // Written before the switch, so the animator gets the intensity in the other poses too.
    ModelAnimator().SetFloat(SAVE_INTENSITY_PARAMETER_ID, desiredSaveIntensity);
    switch (CurrentAnimationState()) {
        case AnimationState::Crouch:
        case AnimationState::Butterfly:
            NormalGoalieMotion();
            Move();
            break;
        case AnimationState::GoalieHoldToChest:
        case AnimationState::GoalieSmotherPuck: FixPosition(); break;
        case AnimationState::GoalieSave:
            SaveMotion();
            SaveUpdate();
            Move();
            break;
        // Returns at once because the base update writes the pose itself.
        default: return HockeyPlayerMotion::Update();
    }
    WritePose();
}

void HockeyGoalieMotion::NormalGoalieMotion() {
    Skate();
    Turn();
    SideDrift();
}

void HockeyGoalieMotion::SaveMotion() {
    Stop();
    SideDrift();
}

void HockeyGoalieMotion::SaveUpdate() {
    ModelAnimator().SetFloat(SAVE_X_PARAMETER_ID, desiredSaveNormalisedPosition.x);
    ModelAnimator().SetFloat(SAVE_Y_PARAMETER_ID, desiredSaveNormalisedPosition.y);
}

void HockeyGoalieMotion::SideDrift() {
    const float gap = std::abs(desiredRightVelocity - CurrentRightVelocity());
    // The boost grows with the gap: wanting 8 from a standstill gives 9, while a gap of exactly 6
    // still gives 1.
    DriftSideways(player->NormalisedAgilityAttribute(), gap > kLungeSpeedGap ? gap + 1 : 1);
}

void HockeyGoalieMotion::ForceCurrentState(float headingAngle, float forwardVelocity,
                                           float rightVelocity, float turnFactor,
                                           float saveIntensity, AnimationState currentState) {
    ForceCurrentState(headingAngle, forwardVelocity, rightVelocity, turnFactor, currentState);
    // The base overload knows nothing of saves, so the intensity is set separately.
    desiredSaveIntensity = saveIntensity;
}

void HockeyGoalieMotion::ForceHalt(float headingAngle) {
    ForceCurrentState(headingAngle, 0, 0, 0, 0, AnimationState::Skate);
}

}  // namespace HockeyBase
