#include "players/brain/action_state.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerStateAction, PlayerStateBase);
ENGINE_TYPE(PlayerStateActionBlock, Engine::StateBehaviour);

void PlayerStateAction::Play(AnimationState pose) {
    _pose = pose;
    HockeyPlayerMotion& motion = PlayerMotion();
    // Being hidden ends a state without its exit, which leaves the listener behind.
    motion.onHitEvent.Remove(this);
    motion.onHitEvent.Add(this, &PlayerStateAction::Strike);
    motion.SetAnimationState(pose);
}

void PlayerStateAction::Strike() {
    // The model learns of a pose a frame late, so this may be the hit of the action before.
    if (PlayerMotion().ShownAnimationState() == _pose) OnHitEvent();
}

void PlayerStateAction::OnExit() {
    PlayerMotion().onHitEvent.Remove(this);
}

void PlayerStateActionBlock::OnStateEnter(Engine::Animator& animator,
                                          const Engine::AnimatorStateInfo&) {
    animator.SetBool(BrainParameter::kActionBlocked, true);
}

void PlayerStateActionBlock::OnStateExit(Engine::Animator& animator,
                                         const Engine::AnimatorStateInfo&) {
    animator.SetBool(BrainParameter::kActionBlocked, false);
}

}  // namespace HockeyBase
