/*
 * Gives a state its hooks and its ways out: skipping and leaving both hand a stored name to the
 * machine that holds the state, and that machine calls OnExit on its current state.
 */
#include "match/states/match_state_base.h"

#include "match/match.h"
#include "match/match_presentation.h"
#include "match/states/match_state_manager.h"

namespace HockeyBase {

MatchStateMachine& MatchStateBase::RootStateMachine() const {
    return _stateManager->StateMachine;
}

Match& MatchStateBase::GetMatch() const {
    return *_stateManager->match;
}

void MatchStateBase::OnEnter() {
    OnEnterState();
    _active = true;
}

bool MatchStateBase::OnSkip() {
    if (SkipTargetStateName.empty()) return false;
    _stateMachine->SetState(SkipTargetStateName);
    return true;
}

void MatchStateBase::OnExit() {
    // As during the enter hooks, Active() is false while the exit hooks run.
    _active = false;
    OnExitState();
}

void MatchStateBase::Leave() {
    _stateMachine->SetState(ExitStateName);
}

void MatchStateBase::LeaveBehindTransition() {
    // The change is stored before the transition starts, because the transition runs whatever is
    // pending when it calls DoPreparedStateChange.
    _stateMachine->PrepareStateChange(ExitStateName);
    _stateManager->match->Presentation().DoTransition(&MatchStateMachine::DoPreparedStateChange);
}

bool MatchStateBase::IsTransitionRunning() const {
    return _stateManager->match->Presentation().TransitionActive();
}

}  // namespace HockeyBase
