#pragma once

#include "players/brain/player_state_base.h"
#include "players/motion/animation_state.h"

namespace HockeyBase {

/// A state that plays a pose and acts at its moment of contact.
class PlayerStateAction : public PlayerStateBase {
protected:
    virtual void OnHitEvent() = 0;

    void Play(AnimationState pose);
    void OnExit() override;
    /// A check can take the puck in the very frame of the hit, before the graph has reacted.
    bool HasPuck() const { return Carrier() == &GetPlayer(); }

private:
    void Strike();

    AnimationState _pose = AnimationState::Skate;
};

/// Refuses new actions while its state lasts.
class PlayerStateActionBlock : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&) override;
};

}  // namespace HockeyBase
