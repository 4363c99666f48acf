#pragma once

#include "engine/core/routine.h"
#include "match/states/match_state_timeout.h"

namespace HockeyBase {

class Player;

/// The light show and walk-on; it lasts as long as the stadium's intro timeline.
class MatchStateIntro : public MatchStateBase {
public:
    bool TransitionAtEnd = false;
    bool DebugLoopIntroSequence = false;

    void OnEnter() override;
    void OnUpdate() override;
    /// Jumps the timeline to its next skip point.
    bool OnSkip() override;
    void OnExit() override;

private:
    bool _transitionCalled = false;
};

/// Stages the result once no period is left. An important win gets a cinematic, and the state
/// waits for it.
class MatchStateCelebration : public MatchStateTimeout {
public:
    // All false while there is no winner.
    bool UnderdogWin() const;
    bool BigWin() const;
    bool ComeBack() const;
    bool OvertimeWin() const;
    bool ShowPostMatchTimeline() const;

    void OnEnter() override;
    void OnExit() override;

private:
    Engine::Routine CelebrateAfterDelay();
    Engine::Routine TransitionIdle();
    /// The winners' skater nearest the puck has the first cheer, and the others join him.
    void StartPostMatchStandard(bool startCelebrationsOnly);
    void StartPostMatchDraw();
    void StartPostMatchImportantWin();
    Engine::Routine TeamCelebrate(float delay);
    Engine::Routine LeaveRinkWinningTeam(float delay);
    Engine::Routine LeaveRinkLosingTeam(float delay);
    Engine::Routine SetTimeoutZeroUnderTransitionWithDelay(float delay);

    Engine::RoutineHandle _celebrateAfterDelayRoutine;
};

}  // namespace HockeyBase
