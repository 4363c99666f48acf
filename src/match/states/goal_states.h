#pragma once

#include "engine/core/routine.h"
#include "match/rules/goal_keeping.h"
#include "match/states/period_states.h"

namespace HockeyBase {

/// The first moments after a goal: lamp, celebration, and the choice of what is shown next.
class MatchStateGoalScore : public MatchStateBase {
public:
    ScoredGoalInfo GoalInfo;
    bool DisableTimelineCelebrations = false;
    bool DisableModifyingExitState = false;

    /// Only for a regulation goal that levels the score or leads by one or two.
    bool ShowPostGoalTimeline() const;
    static void SetupForPostGoalSequence(Match& match, const ScoredGoalInfo& goalInfo);
    static void SetupForNormalPlaySequence(Match& match, const ScoredGoalInfo& goalInfo);

    void OnEnter() override;
    void OnUpdate() override { SetupNextMatchState(); }
    void OnExit() override;

private:
    void SetupNextMatchState();
    void StartCelebration();
    Engine::Routine StopRecordingReplayData(float delay);

    Engine::RoutineHandle _stopRecordingReplayDataRoutine;
};

/// Plays one of the stadium's goal cinematics.
class MatchStatePostGoalCelebration : public MatchStateBase {
public:
    ScoredGoalInfo GoalInfo;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Loops the recording until it is skipped. Every round enters the state afresh, hooks and all.
class MatchStateReplay : public MatchStateResetRink {
public:
    float Timescale = 0.75f;
    Engine::Event<> OnSwitchCameraRequested;

    void SwitchCamera();

    void OnEnter() override;
    void OnExit() override;

private:
    Engine::Routine Playback();

    Engine::RoutineHandle _playback;
};

}  // namespace HockeyBase
