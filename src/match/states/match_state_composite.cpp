/*
 * Treats several states as one: entering, updating and leaving are passed on to the members in the
 * order they were added. Members share the composite's machine, so one that sets a state there
 * replaces the whole composite.
 */
#include "match/states/match_state_composite.h"

#include <algorithm>

namespace HockeyBase {

// Machine and manager may still be null here; they follow when the composite itself is given to a
// machine. A state added to an active composite is not entered.
void MatchStateComposite::AddCompositeState(std::unique_ptr<MatchStateBase> state) {
    state->SetStateMachine(StateMachine());
    state->SetStateManager(StateManager());
    _matchStates.push_back(std::move(state));
}

void MatchStateComposite::RemoveCompositeState(const MatchStateBase& state) {
    std::erase_if(_matchStates, [&](const auto& member) { return member.get() == &state; });
}

void MatchStateComposite::SetStateMachine(MatchStateMachine* machine) {
    MatchStateBase::SetStateMachine(machine);
    for (const auto& state : _matchStates) state->SetStateMachine(machine);
}

void MatchStateComposite::SetStateManager(MatchStateManager* manager) {
    MatchStateBase::SetStateManager(manager);
    for (const auto& state : _matchStates) state->SetStateManager(manager);
}

void MatchStateComposite::OnEnter() {
    MatchStateBase::OnEnter();
    for (const auto& state : _matchStates) state->OnEnter();
}

void MatchStateComposite::OnUpdate() {
    for (const auto& state : _matchStates) state->OnUpdate();
}

bool MatchStateComposite::OnSkip() {
    // The composite's own skip target wins. Otherwise the members are asked in order, and the
    // first that returns true ends the search.
    return MatchStateBase::OnSkip() ||
           std::ranges::any_of(_matchStates, [](const auto& state) { return state->OnSkip(); });
}

void MatchStateComposite::OnExit() {
    MatchStateBase::OnExit();
    for (const auto& state : _matchStates) state->OnExit();
}

}  // namespace HockeyBase
