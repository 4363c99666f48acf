/*
 * Runs a machine inside a state: entry sends it to its entry sub-state, and a change there that
 * ends on no state leaves this one.
 */
#include "match/states/match_state_sub_state_machine.h"

namespace HockeyBase {

MatchStateSubStateMachine::MatchStateSubStateMachine() {
    SubStateMachine.OnTransitionState.Add(this, [this](const std::string&, MatchStateBase*,
                                                       const std::string&, MatchStateBase* next) {
        if (!next && Active()) Leave();
    });
}

void MatchStateSubStateMachine::SetStateManager(MatchStateManager* manager) {
    MatchStateBase::SetStateManager(manager);
    SubStateMachine.SetStateManager(manager);
}

void MatchStateSubStateMachine::OnEnter() {
    MatchStateBase::OnEnter();
    SubStateMachine.SetState(EntrySubStateName);
}

bool MatchStateSubStateMachine::OnSkip() {
    // The inner machine is asked first; this state's own skip counts only if that refuses.
    return SubStateMachine.Skip() || MatchStateBase::OnSkip();
}

}  // namespace HockeyBase
