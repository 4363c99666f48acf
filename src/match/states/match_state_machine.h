#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/states/match_state_base.h"

namespace HockeyBase {

/// Named states, one of them current. Paths are dotted ("Period.OutOfPlay.Faceoff"), and "$."
/// starts one from the root. Changes are immediate and re-entrant.
class MatchStateMachine {
public:
    /// The target that leaves a nested machine, so that the state holding it finishes.
    static constexpr std::string_view kExit = "Exit";

    explicit MatchStateMachine(MatchStateManager* manager = nullptr) : _stateManager(manager) {}
    MatchStateMachine(const MatchStateMachine&) = delete;
    MatchStateMachine& operator=(const MatchStateMachine&) = delete;

    Engine::Event<const std::string&, MatchStateBase*> OnEnterState;
    Engine::Event<const std::string&, MatchStateBase*> OnExitState;
    /// Between exit and entry: the old name and state, then the new. Either state may be null.
    Engine::Event<const std::string&, MatchStateBase*, const std::string&, MatchStateBase*>
        OnTransitionState;

    MatchStateManager* StateManager() const { return _stateManager; }
    void SetStateManager(MatchStateManager* manager);
    MatchStateMachine& RootStateMachine();

    /// Replaces a state of the same name, which must not be a current one.
    void AddState(const std::string& name, std::unique_ptr<MatchStateBase> state);
    template <class T = MatchStateBase>
    T& AddState(const std::string& name) {
        auto state = std::make_unique<T>();
        T& added = *state;
        AddState(name, std::move(state));
        return added;
    }
    void RemoveState(const std::string& name);

    /// Null if the path names nothing. Only this look-up understands "$.".
    MatchStateBase* Item(std::string_view path);
    /// One state per part of the path; empty if the path names nothing.
    std::vector<MatchStateBase*> GetStateChain(std::string_view path) const;
    template <class T>
    T* GetState(std::string_view path) const {
        const auto chain = GetStateChain(path);
        return chain.empty() ? nullptr : dynamic_cast<T*>(chain.back());
    }

    const std::string& CurrentStateName() const { return _currentStateName; }
    MatchStateBase* CurrentState() const { return _currentState; }
    /// The current names down the tree, as a path.
    std::string CurrentPath() const;

    /// An unknown name leaves the machine without a state, which ends a nested machine's owner.
    /// `entrySubState` replaces the entry state of a sub-state machine for this once.
    /// A name that the machine does not hold, other than `kExit`, is an error.
    void SetState(std::string name, const std::string& entrySubState = {});
    /// Throws unless every state's exit, skip and entry target names a state (or is `kExit`),
    /// so that a misspelt one shows when the tree is built rather than when play reaches it.
    void CheckTargets();
    void Update();
    bool Skip();

    // One change can be pending in the whole program, and while it is, every machine refuses all
    // others: nothing moves under the screen transition.
    bool PrepareStateChange(const std::string& name, const std::string& entrySubState = {});
    bool PrepareSkip();
    static void DoPreparedStateChange();
    static bool IsChangePending();
    /// Drops the pending change, so that it cannot reach the next match.
    static void FinishMatchStateMachines();

private:
    MatchStateManager* _stateManager;
    std::map<std::string, std::unique_ptr<MatchStateBase>, std::less<>> _matchStates;
    std::string _currentStateName;
    MatchStateBase* _currentState = nullptr;
};

}  // namespace HockeyBase
