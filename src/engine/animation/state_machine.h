#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/motion_player.h"

namespace Engine {

/// Where one animator is in one layer of its graph. It takes the transitions and runs the hooks.
class StateMachine {
public:
    StateMachine(Animator& animator, const GraphLayer& layer, std::span<float> values,
                 std::span<const std::shared_ptr<StateBehaviour>> behaviours);

    /// Back to before the first evaluation, with no hooks. It may be called from a hook, and then
    /// ends the evaluation.
    void Reset();
    void Evaluate(float seconds);
    /// False if the layer has no such state.
    bool Play(int nameHash, float normalizedTime, bool isActive);

    AnimatorStateInfo Info() const;
    MotionPlayer& Motion() { return _motion; }

    float weight;

private:
    /// Where a transition leads, and how its motion begins.
    struct Route {
        int target = 0;
        float fadeSeconds = 0;
        std::optional<float> normalizedTime;
    };

    const GraphState& State(int index) const { return _layer.states[index]; }
    bool IsDue(const GraphTransition& transition, int owner) const;
    const GraphTransition* FirstHolding(int owner);
    const GraphTransition* Select(int machine);
    const GraphTransition* ChooseTransition();
    int ChooseEntry(int machine);

    /// These return false once a hook has reset or redirected the machine.
    bool Follow(Route route);
    bool LeaveFor(int target);
    bool Enter(int state, const Route& route);
    template <class Hook>
    bool RunHooks(int state, Hook hook);
    bool RunStateHooks(void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));
    bool RaiseClipEvents();
    bool ApplyRootMotion();

    Animator& _animator;
    const GraphLayer& _layer;
    std::span<float> _values;
    std::span<const std::shared_ptr<StateBehaviour>> _behaviours;
    MotionPlayer _motion;

    int _at = -1;              ///< nowhere until the first evaluation
    int _motionOwner = -1;     ///< while the animator is still inside it
    Route _start;              ///< where the first evaluation goes
    std::vector<float> _ages;  ///< seconds in the state, or in the machine at each depth above it
    unsigned _interruptions = 0;
    bool _isLeaving = false;
    std::vector<const ClipEvent*> _dueEvents;
};

}  // namespace Engine
