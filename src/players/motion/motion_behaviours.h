#pragma once

#include <memory>

#include "engine/animation/state_behaviour.h"
#include "engine/core/routine.h"
#include "players/motion/animation_state.h"

namespace Engine {
class AudioClip;
}

// What the states of the model graphs tell the skating model.
namespace HockeyBase {

class GoalieSaveParameters;

/// The last state of an action: back to skating.
class HockeyPlayerMotionEndAction : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
};

/// Entered at the moment of contact in a pass, shot or check.
class HockeyPlayerMotionHitEvent : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
};

/// Left when a stumble or fall is over.
class HockeyPlayerMotionEndEvent : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
};

class HockeyPlayerMotionPlaySound : public Engine::StateBehaviour {
public:
    std::shared_ptr<Engine::AudioClip> AudioClip;
    float Volume = 1.0f;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
};

/// Lets the animation turn the body. He comes out of it at a standstill.
class HockeyPlayerMotionRootRotation : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;

private:
    AnimationState _pose = AnimationState::Skate;  ///< the one that led here
};

/// Spins him round between forward and backward skating, while he keeps his course.
class HockeyPlayerMotionTurn180 : public Engine::StateBehaviour {
public:
    float MinimumDurationToTrigger = 0.0f;  ///< seconds; a shorter stay was cut off

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;

private:
    float _entryTime = 0.0f;
    Engine::RoutineHandle _routine;
};

/// Gives a goalie the reach and the speed of the stance that this state shows.
class HockeyGoalieMotionPropertyChange : public Engine::StateBehaviour {
public:
    std::shared_ptr<GoalieSaveParameters> saveParameters;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info) override;
};

}  // namespace HockeyBase
