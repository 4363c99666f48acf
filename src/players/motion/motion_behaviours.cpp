/*
 * Passes what the model's animator is doing back to the skating motion, an audio source or a
 * goalie. The callbacks look their component up on the animator's own object and do nothing if it
 * is missing. Those that end a pose first compare it with the motion's current state, since a
 * newer order may already have replaced it. While an animation turns the body,
 * disableSetCurrentHeadingThisFrame has to be raised anew in every frame, because the motion's
 * LateUpdate clears it.
 */
#include "players/motion/motion_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/rink/rink_space.h"
#include "players/goalie/goalie_player.h"
#include "players/goalie/goalie_save_parameters.h"
#include "players/motion/hockey_player_motion.h"

namespace HockeyBase {

using Engine::Animator;
using Engine::AnimatorStateInfo;

ENGINE_TYPE(HockeyPlayerMotionEndAction, Engine::StateBehaviour);
ENGINE_TYPE(HockeyPlayerMotionHitEvent, Engine::StateBehaviour);
ENGINE_TYPE(HockeyPlayerMotionEndEvent, Engine::StateBehaviour);
ENGINE_TYPE(HockeyPlayerMotionPlaySound, Engine::StateBehaviour)
    .Field("AudioClip", &HockeyPlayerMotionPlaySound::AudioClip)
    .Field("Volume", &HockeyPlayerMotionPlaySound::Volume);
ENGINE_TYPE(HockeyPlayerMotionRootRotation, Engine::StateBehaviour);
ENGINE_TYPE(HockeyPlayerMotionTurn180, Engine::StateBehaviour)
    .Field("MinimumDurationToTrigger", &HockeyPlayerMotionTurn180::MinimumDurationToTrigger);
ENGINE_TYPE(HockeyGoalieMotionPropertyChange, Engine::StateBehaviour)
    .Field("saveParameters", &HockeyGoalieMotionPropertyChange::saveParameters, Engine::kRequired);

namespace {

/// Null for a figure that only poses, in a menu or on a bench.
HockeyPlayerMotion* MotionOf(const Animator& animator) {
    return animator.Object().GetComponent<HockeyPlayerMotion>();
}

/// The player's cached heading is a frame older than this.
float AnimatedHeading(const Animator& animator) {
    return RinkHeadingAngle(animator.Object().Forward());
}

// Ends by itself once another pose has replaced Turn180; leaving the animator state stops it too,
// whichever comes first.
Engine::Routine LeaveRotationToAnimation(HockeyPlayerMotion* motion) {
    while (motion->CurrentAnimationState() == AnimationState::Turn180) {
        motion->disableSetCurrentHeadingThisFrame = true;
        co_await Engine::WaitForEndOfFrame();
    }
}

}  // namespace

void HockeyPlayerMotionEndAction::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    HockeyPlayerMotion* motion = MotionOf(animator);
    // The next action may have been started since the model was last told.
    if (motion && motion->CurrentAnimationState() == motion->ShownAnimationState()) {
        motion->SetAnimationState(AnimationState::Skate);
    }
}

void HockeyPlayerMotionHitEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo& info) {
    if (auto* motion = MotionOf(animator)) motion->OnHitEvent(info.shortNameHash, info.tagHash);
}

void HockeyPlayerMotionEndEvent::OnStateExit(Animator& animator, const AnimatorStateInfo& info) {
    if (auto* motion = MotionOf(animator)) motion->OnEndEvent(info.shortNameHash, info.tagHash);
}

void HockeyPlayerMotionPlaySound::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    auto* source = animator.Object().GetComponent<Engine::AudioSource>();
    if (source && AudioClip) source->PlayOneShot(AudioClip, Volume);
}

void HockeyPlayerMotionRootRotation::OnStateEnter(Animator& animator,
                                                  const AnimatorStateInfo& info) {
    // This state belongs to the pose that the model was told of. The current state may already be
    // a newer one, which OnStateExit would then mistake for its own.
    if (auto* motion = MotionOf(animator)) _pose = motion->ShownAnimationState();
    // Called by hand so that the flag is up from the moment of entry.
    OnStateMove(animator, info);
}

void HockeyPlayerMotionRootRotation::OnStateMove(Animator& animator, const AnimatorStateInfo&) {
    if (auto* motion = MotionOf(animator)) motion->disableSetCurrentHeadingThisFrame = true;
}

void HockeyPlayerMotionRootRotation::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    HockeyPlayerMotion* motion = MotionOf(animator);
    // A fall that is cut short by another pose, such as a faceoff stance, must not undo that pose.
    if (!motion || motion->CurrentAnimationState() != _pose) return;
    // Current and desired values are snapped together: with a desired speed left over he would set
    // off again, and with the old heading he would turn back to it.
    motion->ForceCurrentState(AnimatedHeading(animator), 0, 0, 0, AnimationState::Skate);
}

void HockeyPlayerMotionTurn180::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    _entryTime = Engine::Time::Now();
    if (auto* motion = MotionOf(animator)) {
        _routine = motion->StartRoutine(LeaveRotationToAnimation(motion));
    }
}

void HockeyPlayerMotionTurn180::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    // Stopped before the checks, so that an early return cannot leave the routine holding back the
    // heading.
    _routine.Stop();
    HockeyPlayerMotion* motion = MotionOf(animator);
    if (!motion || motion->CurrentAnimationState() != AnimationState::Turn180 ||
        Engine::Time::Now() - _entryTime < MinimumDurationToTrigger) {
        return;
    }
    // Half a turn and a change of sign cancel out: 6 m/s forward at heading 0 is the same course
    // as -6 m/s at heading 180. Heading and velocity must therefore change together, or he would
    // shoot off the other way.
    motion->ForceHeading(AnimatedHeading(animator));
    motion->ForceTurnFactor(0, 1);
    motion->ForceInvertCurrentVelocity();
    motion->SetAnimationState(AnimationState::Skate);
}

void HockeyGoalieMotionPropertyChange::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    auto* goalie = animator.Object().GetComponent<GoaliePlayer>();
    if (!goalie) return;
    // Nothing is put back on exit, so the goalie keeps these values until something else sets
    // them.
    goalie->saveParameters = saveParameters;
    goalie->speedFactor = saveParameters->speedFactor;
}

}  // namespace HockeyBase
