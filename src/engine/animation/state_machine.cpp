/*
 * Runs one layer of an animator graph as a walk through nested machines and states. An evaluation
 * advances the motion, applies root motion, raises clip events, and then either follows a
 * transition or runs the update hooks. Following one climbs from `_at` to a machine that holds the
 * target and enters everything from there down. Hooks and events may call Reset or Play, which
 * raise `_interruptions`; whoever runs the hooks sees the change and returns false, and the
 * callers stop without touching the new position.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/reading/value_reader.h"
#include "engine/core/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Junctions that lead round in a circle go on in the next evaluation.
constexpr int kMaxPassThroughs = 16;
/// So that nine frames of a sixtieth make 0.15 s, however they round.
constexpr float kTimeTolerance = 1e-4f;

void CallEvent(const ClipEvent& event, const SceneObject& object) {
    bool isHeard = false;
    // The loop runs over a copy of the list, as an event may add or remove components.
    for (Component* component : std::vector(object.Components())) {
        const TypedValue described = Describe(*component);
        const TypeInfo* owner = nullptr;
        const MethodInfo* method =
            described ? described.type->FindMethod(event.method, &owner) : nullptr;
        if (!method) continue;
        isHeard = true;
        Guarded(*component, [&] {
            const std::shared_ptr<void> argument =
                method->parameter ? method->parameter->create() : nullptr;
            if (argument && event.argument)
                ReadValue({argument.get(), method->parameter}, *event.argument);
            // The method may come from a base type, so the address is cast to the type that
            // declares it.
            method->call(described.type->CastTo(*owner, described.address), argument.get());
        });
    }
    if (!isHeard)
        Log::Error("{}: no component has the animation event '{}'", object.Path(), event.method);
}

}  // namespace

StateMachine::StateMachine(Animator& animator, const GraphLayer& layer, std::span<float> values,
                           std::span<const std::shared_ptr<StateBehaviour>> behaviours)
    : weight(layer.weight),
      _animator(animator),
      _layer(layer),
      _values(values),
      _behaviours(behaviours),
      _motion(layer) {
    // A lineage runs from the outermost machine to the state itself, so the longest one gives the
    // number of ages needed.
    for (const GraphState& state : layer.states)
        _ages.resize(std::max(_ages.size(), state.lineage.size()));
}

void StateMachine::Reset() {
    ++_interruptions;
    _at = _motionOwner = -1;
    _isLeaving = false;
    _start = {};
    _motion.Clear();
    weight = _layer.weight;
}

AnimatorStateInfo StateMachine::Info() const {
    // Before the first evaluation this describes the state that the start would lead to by
    // defaults alone; entry conditions are not tried.
    int index = _at < 0 ? _start.target : _at;
    while (State(index).IsMachine()) index = State(index).defaultState;
    const float time = _at < 0 ? _start.normalizedTime.value_or(0) : _motion.NormalizedTime();
    return {State(index).nameHash, State(index).tagHash, time, _motion.Length()};
}

void StateMachine::Evaluate(float seconds) {
    // The first evaluation enters the start state without advancing time. It may take a transition
    // at once, but with no fade and no update hooks.
    const bool isStarting = _at < 0;
    if (isStarting) {
        if (!Follow(_start)) return;
    } else {
        // Depths below the current one are counted too, which does no harm, as Enter sets an age
        // back to 0.
        for (float& age : _ages) age += seconds;
        _motion.Advance(seconds, _values);
        if (!ApplyRootMotion() || !RaiseClipEvents()) return;
    }
    if (const GraphTransition* transition = ChooseTransition()) {
        Follow({transition->target, isStarting ? 0 : transition->fadeSeconds});
    } else if (!isStarting) {
        RunStateHooks(&StateBehaviour::OnStateUpdate);
    }
}

bool StateMachine::Play(int nameHash, float normalizedTime, bool isActive) {
    const auto state = std::ranges::find(_layer.states, nameHash, &GraphState::nameHash);
    if (state == _layer.states.end()) return false;
    const Route route{state->lineage.back(), 0, normalizedTime};
    if (isActive) {
        // Raised before Follow, so that hooks run by Follow compare with the new count, while a
        // hook that called Play sees its own run end.
        ++_interruptions;
        Follow(route);
    } else {
        // Evaluate reads this only while `_at` is -1.
        _start = route;
    }
    return true;
}

bool StateMachine::IsDue(const GraphTransition& transition, int owner) const {
    if (transition.afterSeconds &&
        _ages[State(owner).lineage.size() - 1] + kTimeTolerance < *transition.afterSeconds) {
        return false;
    }
    return !transition.atNormalizedTime ||
           _motion.NormalizedTime() + kTimeTolerance >= *transition.atNormalizedTime;
}

const GraphTransition* StateMachine::FirstHolding(int owner) {
    for (const GraphTransition& transition : State(owner).transitions) {
        // The time is tested first, because Consume can spend a trigger, and a transition that is
        // not yet due must leave it for later.
        if (IsDue(transition, owner) &&
            transition.condition.Consume(_values) != Condition::Outcome::Fails) {
            return &transition;
        }
    }
    return nullptr;
}

const GraphTransition* StateMachine::Select(int machine) {
    for (const GraphTransition& transition : State(machine).any) {
        // The wait is measured from the entry of the current state, not of the machine that has
        // the transition.
        if (!IsDue(transition, _at)) continue;
        const Condition::Outcome outcome = transition.condition.Consume(_values);
        if (outcome == Condition::Outcome::Fails) continue;
        if (transition.reenter || !State(transition.target).Holds(_at)) return &transition;
        // A lasting condition keeps the choices after it waiting; a spent trigger does not.
        if (outcome == Condition::Outcome::Holds) break;
    }
    return nullptr;
}

const GraphTransition* StateMachine::ChooseTransition() {
    // Goes from the outermost machine inwards, so a machine's transitions win over those of the
    // states inside it. The search ends at the first choice, and triggers of later ones stay
    // unspent.
    for (const int index : State(_at).lineage) {
        if (const GraphTransition* transition = FirstHolding(index)) return transition;
        if (const GraphTransition* transition = Select(index)) return transition;
    }
    return nullptr;
}

// On entry, a machine's `any` transitions choose among what lies inside it. Those that wait for a
// time are passed over, and if none holds, the default state is taken.
int StateMachine::ChooseEntry(int machine) {
    for (const GraphTransition& transition : State(machine).any) {
        const bool leadsInside =
            transition.target != machine && State(machine).Holds(transition.target);
        if (!leadsInside || transition.afterSeconds || transition.atNormalizedTime) continue;
        if (transition.condition.Consume(_values) != Condition::Outcome::Fails)
            return transition.target;
    }
    return State(machine).defaultState;
}

bool StateMachine::Follow(Route route) {
    for (int passed = 0;;) {
        if (!LeaveFor(route.target)) return false;
        const std::vector<int>& lineage = State(route.target).lineage;
        // LeaveFor has stopped at a machine around the target, or nowhere. From lineage 0, 2, 5 to
        // lineage 0, 3, 6 it leaves 5 and 2, stays in 0, and this loop begins at depth 1 to enter
        // 3 and 6.
        for (std::size_t depth = _at < 0 ? 0 : State(_at).lineage.size(); depth < lineage.size();
             ++depth) {
            if (!Enter(lineage[depth], route)) return false;
        }
        if (State(_at).IsMachine()) {
            route.target = ChooseEntry(_at);
            continue;
        }
        // At the limit FirstHolding is not called, so no trigger is spent and the junction is left
        // in a later evaluation.
        const GraphTransition* onward =
            State(_at).passThrough && ++passed < kMaxPassThroughs ? FirstHolding(_at) : nullptr;
        if (!onward) return true;
        // The longest fade on the way wins: 0.1 s into a junction and 0.25 s out of it make 0.25
        // s.
        route = {onward->target, std::max(route.fadeSeconds, onward->fadeSeconds)};
    }
}

bool StateMachine::LeaveFor(int target) {
    // The target itself is left too if the machine is in it, so that a transition to the current
    // state enters it afresh.
    while (_at >= 0 && (_at == target || !State(_at).Holds(target))) {
        const GraphState& state = State(_at);
        // An exit hook that plays another state must not be run again on the way there.
        if (!std::exchange(_isLeaving, true)) {
            const bool goesOn = state.IsMachine() ? RunHooks(_at,
                                                             [this](StateBehaviour& behaviour) {
                                                                 behaviour.OnMachineExit(_animator);
                                                             })
                                                  : RunStateHooks(&StateBehaviour::OnStateExit);
            if (!goesOn) return false;
        }
        _isLeaving = false;
        // Forgetting the owner makes its motion start again on the next entry. States that share
        // an owner they are still inside go on with the motion.
        if (_motionOwner == _at) _motionOwner = -1;
        _at = state.lineage.size() > 1 ? state.lineage.end()[-2] : -1;
    }
    return true;
}

bool StateMachine::Enter(int index, const Route& route) {
    const GraphState& state = State(index);
    // The position and age are set before the hooks, which may ask for them.
    _at = index;
    _ages[state.lineage.size() - 1] = 0;
    if (state.IsMachine()) {
        return RunHooks(index,
                        [this](StateBehaviour& behaviour) { behaviour.OnMachineEnter(_animator); });
    }

    const GraphState& owner = State(state.motionOwner);
    // A junction leaves the old motion playing, for the state after it to fade from.
    const bool isJunction = state.passThrough && owner.motion.IsEmpty();
    // A motion that is already playing goes on unless the route names a time. That time also takes
    // precedence over the offset parameter.
    if (!isJunction && (std::exchange(_motionOwner, state.motionOwner) != state.motionOwner ||
                        route.normalizedTime)) {
        const float offset = owner.offsetParameter < 0 ? 0 : _values[owner.offsetParameter];
        _motion.BeginFade(route.fadeSeconds);
        _motion.Start(owner, route.normalizedTime.value_or(offset), _values);
    }
    return RunStateHooks(&StateBehaviour::OnStateEnter);
}

template <class Hook>
bool StateMachine::RunHooks(int state, Hook hook) {
    const unsigned interruptions = _interruptions;
    for (const auto& behaviour :
         _behaviours.subspan(State(state).firstBehaviour, State(state).behaviourCount)) {
        Guarded(_animator, [&] { hook(*behaviour); });
        if (interruptions != _interruptions) return false;
    }
    return true;
}

bool StateMachine::RunStateHooks(void (StateBehaviour::*hook)(Animator&,
                                                              const AnimatorStateInfo&)) {
    // Taken once, so every behaviour gets the same values. The hooks run from the outermost
    // machine down to the state.
    const AnimatorStateInfo info = Info();
    return std::ranges::all_of(State(_at).lineage, [&](int index) {
        return RunHooks(index,
                        [&](StateBehaviour& behaviour) { (behaviour.*hook)(_animator, info); });
    });
}

bool StateMachine::ApplyRootMotion() {
    if (!_animator.applyRootMotion) return true;
    if (const float degrees = _motion.Turned(); degrees != 0) {
        SceneObject& object = _animator.Object();
        // Multiplying on the left turns the object about the world's up axis, however it is
        // tilted.
        object.SetRotation(AngleAxis(degrees, kUp) * object.Rotation());
    }
    return RunStateHooks(&StateBehaviour::OnStateMove);
}

bool StateMachine::RaiseClipEvents() {
    _dueEvents.clear();
    _motion.CollectEvents(_dueEvents);
    const unsigned interruptions = _interruptions;
    for (std::size_t i = 0; i < _dueEvents.size(); ++i) {
        CallEvent(*_dueEvents[i], _animator.Object());
        // The remaining events are dropped, as the machine has been reset or sent elsewhere.
        if (interruptions != _interruptions) return false;
    }
    return true;
}

}  // namespace Engine
