/*
 * Finds states by dotted path and moves a machine from one to another. SetState does this on the
 * spot: old state out, transition event, new state in. A change can instead be stored in one slot
 * shared by the machines of the application; until that slot is emptied, SetState and Skip do
 * nothing. A sub-state machine holds a machine of its own, so look-ups, target checks and the
 * current path work by recursion.
 */
#include "match/states/match_state_machine.h"

#include <functional>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_sub_state_machine.h"

namespace HockeyBase {
namespace {

constexpr std::string_view kRootPrefix = "$.";

struct PendingChange {
    std::function<void()> action;
};

std::function<void()>& Pending() {
    return Engine::PerApplication<PendingChange>().action;
}

bool Prepare(std::function<void()> change) {
    if (Pending()) return false;
    Pending() = std::move(change);
    return true;
}

MatchStateSubStateMachine* AsMachine(MatchStateBase* state) {
    return dynamic_cast<MatchStateSubStateMachine*>(state);
}

}  // namespace

void MatchStateMachine::SetStateManager(MatchStateManager* manager) {
    _stateManager = manager;
    for (const auto& [name, state] : _matchStates) state->SetStateManager(manager);
}

MatchStateMachine& MatchStateMachine::RootStateMachine() {
    return _stateManager ? _stateManager->StateMachine : *this;
}

void MatchStateMachine::AddState(const std::string& name, std::unique_ptr<MatchStateBase> state) {
    // Clears _currentState if it points to the state being replaced; a plain assignment would
    // leave it dangling.
    RemoveState(name);
    state->SetStateMachine(this);
    state->SetStateManager(_stateManager);
    _matchStates[name] = std::move(state);
}

void MatchStateMachine::RemoveState(const std::string& name) {
    // The extracted node keeps the state alive until the end of the function, so its address can
    // still be compared. OnExit is not called, and the current name is kept.
    const auto removed = _matchStates.extract(name);
    if (removed && removed.mapped().get() == _currentState) _currentState = nullptr;
}

MatchStateBase* MatchStateMachine::Item(std::string_view path) {
    if (path.starts_with(kRootPrefix))
        return RootStateMachine().Item(path.substr(kRootPrefix.size()));
    return GetState<MatchStateBase>(path);
}

// Takes one part off the path per call: "Period.OutOfPlay.Faceoff" looks up Period here and passes
// "OutOfPlay.Faceoff" to its nested machine. If a part is missing, or holds no machine though more
// parts follow, the whole chain is empty, not cut short.
std::vector<MatchStateBase*> MatchStateMachine::GetStateChain(std::string_view path) const {
    const size_t dot = path.find('.');
    const auto found = _matchStates.find(path.substr(0, dot));
    if (found == _matchStates.end()) return {};
    MatchStateBase* state = found->second.get();
    if (dot == std::string_view::npos) return {state};

    const MatchStateSubStateMachine* nested = AsMachine(state);
    if (!nested) return {};
    auto chain = nested->SubStateMachine.GetStateChain(path.substr(dot + 1));
    if (!chain.empty()) chain.insert(chain.begin(), state);
    return chain;
}

std::string MatchStateMachine::CurrentPath() const {
    const MatchStateSubStateMachine* nested = AsMachine(_currentState);
    if (!nested) return _currentStateName;
    const std::string inner = nested->SubStateMachine.CurrentPath();
    // A nested machine can be in a state named from the root. With "Period" here and "$.Replay"
    // inside, the path is "Replay", not "Period.$.Replay".
    return inner.starts_with(kRootPrefix) ? inner.substr(kRootPrefix.size())
                                          : _currentStateName + "." + inner;
}

void MatchStateMachine::SetState(std::string name, const std::string& entrySubState) {
    if (IsChangePending()) return;
    if (_currentState) {
        _currentState->OnExit();
        OnExitState(_currentStateName, _currentState);
    }

    // Looked up only after the exit hooks, so that states they add or remove are taken into
    // account.
    MatchStateBase* next = Item(name);
    if (!next && !name.empty() && name != kExit)
        Engine::Log::Error("The match has no state \"{}\" to go to", name);
    MatchStateSubStateMachine* overridden = entrySubState.empty() ? nullptr : AsMachine(next);
    // The entry override stays in place only while the next state is entered, then the usual name
    // is put back. It is ignored if the target is not a sub-state machine.
    const std::string usualEntry =
        overridden ? std::exchange(overridden->EntrySubStateName, entrySubState) : "";

    OnTransitionState(_currentStateName, _currentState, name, next);
    _currentStateName = std::move(name);
    _currentState = next;
    if (next) {
        next->OnEnter();
        OnEnterState(_currentStateName, _currentState);
    }
    if (overridden) overridden->EntrySubStateName = usualEntry;
}

void MatchStateMachine::CheckTargets() {
    const auto check = [this](const std::string& owner, const std::string& target) {
        if (target.empty() || target == kExit || Item(target)) return;
        throw std::logic_error("The match state " + owner + " leads to \"" + target +
                               "\", which there is not");
    };
    for (const auto& [name, state] : _matchStates) {
        check(name, state->ExitStateName);
        check(name, state->SkipTargetStateName);
        if (const auto* composite = dynamic_cast<const MatchStateComposite*>(state.get())) {
            // Members of a composite share its machine, so their targets are looked up here too.
            for (const auto& part : composite->CompositeStates()) {
                check(name, part->ExitStateName);
                check(name, part->SkipTargetStateName);
            }
        }
        if (MatchStateSubStateMachine* nested = AsMachine(state.get())) {
            if (!nested->EntrySubStateName.empty() && !nested->Item(nested->EntrySubStateName))
                throw std::logic_error("The match state " + name + " begins with \"" +
                                       nested->EntrySubStateName + "\", which there is not");
            nested->SubStateMachine.CheckTargets();
        }
    }
}

void MatchStateMachine::Update() {
    if (_currentState) _currentState->OnUpdate();
}

bool MatchStateMachine::Skip() {
    return !IsChangePending() && _currentState && _currentState->OnSkip();
}

bool MatchStateMachine::PrepareStateChange(const std::string& name,
                                           const std::string& entrySubState) {
    // The names are copied, since the change runs after the caller has returned.
    return Prepare([this, name, entrySubState] { SetState(name, entrySubState); });
}

bool MatchStateMachine::PrepareSkip() {
    // Where the skip leads is decided when it runs, by the state that is current then.
    return Prepare([this] { Skip(); });
}

void MatchStateMachine::DoPreparedStateChange() {
    // The slot is emptied before the change runs, because SetState and Skip refuse while it is
    // full. The change may therefore prepare another.
    if (const auto change = std::exchange(Pending(), nullptr)) change();
}

bool MatchStateMachine::IsChangePending() {
    return Pending() != nullptr;
}

void MatchStateMachine::FinishMatchStateMachines() {
    Pending() = nullptr;
}

}  // namespace HockeyBase
