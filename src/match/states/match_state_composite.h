/*
 * Groups owned states behind a single state, so that a machine can run several behaviours under
 * one name.
 */
#pragma once

#include <memory>
#include <vector>

#include "match/states/match_state_base.h"

namespace HockeyBase {

/// States that are entered, updated and left together, in order. A member that leaves takes the
/// whole composite with it.
class MatchStateComposite : public MatchStateBase {
public:
    // The reference stays good as more states are added, because the vector moves the owning
    // pointers and not the states.
    template <class T>
    T& AddCompositeState() {
        auto state = std::make_unique<T>();
        T& added = *state;
        AddCompositeState(std::move(state));
        return added;
    }
    void AddCompositeState(std::unique_ptr<MatchStateBase> state);
    // Destroys the member at once, without calling its OnExit.
    void RemoveCompositeState(const MatchStateBase& state);

    // Finds the first member, in the order of adding, that is a T or derives from it; null if
    // there is none.
    template <class T>
    T* GetCompositeState() const {
        for (const auto& state : _matchStates) {
            if (auto* found = dynamic_cast<T*>(state.get())) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<MatchStateBase>>& CompositeStates() const {
        return _matchStates;
    }

    void SetStateMachine(MatchStateMachine* machine) override;
    void SetStateManager(MatchStateManager* manager) override;
    void OnEnter() override;
    void OnUpdate() override;
    bool OnSkip() override;
    void OnExit() override;

private:
    std::vector<std::unique_ptr<MatchStateBase>> _matchStates;
};

}  // namespace HockeyBase
