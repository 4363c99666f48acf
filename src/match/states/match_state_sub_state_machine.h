#pragma once

#include "match/states/match_state_machine.h"

namespace HockeyBase {

/// A state that is itself a machine. It finishes when that machine is sent to a name it does not
/// hold, by convention "Exit".
class MatchStateSubStateMachine : public MatchStateBase {
public:
    MatchStateSubStateMachine();

    MatchStateMachine SubStateMachine;
    std::string EntrySubStateName;

    MatchStateBase* Item(std::string_view path) { return SubStateMachine.Item(path); }
    template <class T = MatchStateBase>
    T& AddSubState(const std::string& name) {
        return SubStateMachine.AddState<T>(name);
    }
    void RemoveSubState(const std::string& name) { SubStateMachine.RemoveState(name); }
    template <class T>
    T* GetSubState(std::string_view path) const {
        return SubStateMachine.GetState<T>(path);
    }
    void SetSubState(const std::string& name, const std::string& entrySubState = {}) {
        SubStateMachine.SetState(name, entrySubState);
    }

    void SetStateManager(MatchStateManager* manager) override;
    /// The sub-state that was current when this state was last left is exited only now.
    void OnEnter() override;
    void OnUpdate() override { SubStateMachine.Update(); }
    bool OnSkip() override;
};

}  // namespace HockeyBase
