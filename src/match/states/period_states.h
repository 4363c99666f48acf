#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "match/rules/stop_play_info.h"
#include "match/states/match_state_sub_state_machine.h"
#include "match/states/match_state_timeout.h"

namespace HockeyBase {

/// Opens a period: gate shut, lines sized, next faceoff at centre ice.
class MatchStatePeriod : public MatchStateBase {
public:
    void OnEnter() override;
};

/// The clock runs.
class MatchStateInPlay : public MatchStateBase {
public:
    float PuckStuckTimeToFrozenPuck = 5.0f;

    void EndPeriodAction() { Leave(); }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Everything from a whistle to the next draw.
class MatchStateOutOfPlay : public MatchStateSubStateMachine {
public:
    /// Why play stopped; none after a goal and at the start of a period.
    std::optional<HockeyBase::StopPlayInfo> StopPlayInfo;

    void OnEnter() override;
    void OnExit() override;

private:
    bool _doPreparedStateChangeOnExit = false;
};

/// Frees the puck and stills the players, a moment after the whistle.
class MatchStateStopPlay : public MatchStateBase {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    virtual Engine::Routine StopPlayersAndPuckAfterDelay();

private:
    Engine::RoutineHandle _stopAfterDelayRoutine;
};

/// Sends both sides off through the gate, if there is more to come.
class MatchStateEndPeriod : public MatchStateStopPlay {
protected:
    Engine::Routine StopPlayersAndPuckAfterDelay() override;

private:
    Engine::Routine LeaveRink(float delay);
};

/// Waits, behind a statistics screen, to be skipped.
class MatchStateStats : public MatchStateBase {};

/// Asks the clock what comes next and sets the rink up for it.
class MatchStateInterval : public MatchStateTimeout {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void SetUpNextPeriod();

    bool _swapEnds = false;  ///< and scatter the players over their new halves
    bool _skipOnExitIntervalStateLogic = false;
};

class MatchStateEndMatch : public MatchStateBase {
public:
    void OnEnter() override;
};

class MatchStateResetRink : public MatchStateBase {
public:
    bool TriggerOnEnter = false;
    bool TriggerOnExit = true;

    void OnEnter() override;
    void OnExit() override;
};

/// Clears the HUD's messages when it is left.
class MatchStateClearMessages : public MatchStateBase {
public:
    void OnExit() override;
};

}  // namespace HockeyBase
