/*
 * Plays a covering animation and runs a stored action when the animation reports full cover
 * through TransitionReady, which is registered by name. An animator is required; the sound is
 * optional.
 */
#include "presentation/transition_canvas.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(TransitionCanvas, Engine::Component)
    .Method("TransitionReady", &TransitionCanvas::TransitionReady);

namespace {

constexpr int kClearActionTrigger = Engine::NameHash("Clear");

}  // namespace

void TransitionCanvas::OnCreate() {
    _animator = Object().GetComponent<Engine::Animator>();
    _source = Object().GetComponent<Engine::AudioSource>();
}

void TransitionCanvas::DoTransition(std::function<void()> clearAction) {
    if (_transitionActive) {
        Engine::Log::Warning("Cannot run a transition while a transition is already being played.");
        return;
    }
    // TransitionReady ignores an empty action, so a missing one becomes a no-op; otherwise the
    // transition would stay active for good.
    _clearAction = clearAction ? std::move(clearAction) : [] {};
    _animator->SetTrigger(kClearActionTrigger);
    if (_source) _source->Play();
    _transitionActive = true;
}

void TransitionCanvas::TransitionReady() {
    if (!_clearAction) return;
    // The action is taken out first, so a repeated event finds none.
    std::exchange(_clearAction, nullptr)();
    _transitionActive = false;
}

}  // namespace HockeyBase
