#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace HockeyBase {

/// The wipe that covers the whole screen for a moment, to hide a cut.
class TransitionCanvas : public Engine::Component {
public:
    /// From the start of a transition until its action has run.
    bool TransitionActive() const { return _transitionActive; }
    /// Runs the action when the screen is covered. It is dropped if a transition is active.
    void DoTransition(std::function<void()> clearAction);
    /// The animation's event at full cover.
    void TransitionReady();

    void OnCreate() override;

private:
    bool _transitionActive = false;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioSource> _source;
    std::function<void()> _clearAction;
};

}  // namespace HockeyBase
