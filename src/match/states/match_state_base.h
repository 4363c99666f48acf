#pragma once

#include <string>

#include "engine/core/event.h"

namespace HockeyBase {

class Match;
class MatchStateMachine;
class MatchStateManager;

/// One node of the match's state tree. Others hook it by path, through the root machine.
class MatchStateBase {
public:
    MatchStateBase() = default;
    MatchStateBase(const MatchStateBase&) = delete;
    MatchStateBase& operator=(const MatchStateBase&) = delete;
    virtual ~MatchStateBase() = default;

    std::string SkipTargetStateName;  ///< where a skip leads; empty if the state cannot be skipped
    std::string ExitStateName;        ///< where the state goes when it finishes by itself
    bool SkipCanTransition = false;   ///< of a root state: the screen transition may cover a skip
    Engine::Event<> OnEnterState;
    Engine::Event<> OnExitState;

    bool Active() const { return _active; }
    /// Makes finishing and skipping lead to the same state.
    void LeadTo(const std::string& name) { SkipTargetStateName = ExitStateName = name; }

    MatchStateMachine* StateMachine() const { return _stateMachine; }
    virtual void SetStateMachine(MatchStateMachine* machine) { _stateMachine = machine; }
    MatchStateManager* StateManager() const { return _stateManager; }
    virtual void SetStateManager(MatchStateManager* manager) { _stateManager = manager; }
    MatchStateMachine& RootStateMachine() const;
    Match& GetMatch() const;

    virtual void OnEnter();
    virtual void OnUpdate() {}
    /// True if the state did something about it.
    virtual bool OnSkip();
    virtual void OnExit();

protected:
    void Leave();
    /// Holds every other state change back until the screen is covered, and leaves then.
    void LeaveBehindTransition();
    bool IsTransitionRunning() const;

private:
    MatchStateMachine* _stateMachine = nullptr;
    MatchStateManager* _stateManager = nullptr;
    bool _active = false;
};

}  // namespace HockeyBase
