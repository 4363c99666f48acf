/*
 * Builds the match's tree of states, from loading to the end of the match, with their durations
 * and successors. SetupStateMachine calls SetupPeriod, which calls SetupOutOfPlay, as each adds to
 * a machine that the one before it made. Successors are given by name, and may be set before the
 * state they name is added, as "Load" does with "Intro". A name that a nested machine does not
 * hold, such as "Exit", ends that machine, and the exit name of the state around it then applies.
 */
#include "match/states/ceremony_states.h"
#include "match/states/faceoff_states.h"
#include "match/states/goal_states.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_manager.h"
#include "match/states/period_states.h"
#include "match/states/shootout_states.h"

namespace HockeyBase {
namespace {

// Hands back the state by its own type, so that a caller can set the times and still store it as a
// MatchStateFaceoff, say.
template <class State>
State& After(float seconds, const char* exitStateName, State& state) {
    state.TimeoutDuration = seconds;
    state.ExitStateName = exitStateName;
    return state;
}

MatchStateTimeout& AddTimeout(MatchStateComposite& composite, float seconds,
                              const char* exitStateName) {
    return After(seconds, exitStateName, composite.AddCompositeState<MatchStateTimeout>());
}

/// A step of the goal sequence. Its other members choose, as it runs, where it really leads.
MatchStateComposite& AddGoalStep(MatchStateSubStateMachine& outOfPlay, const char* name,
                                 float seconds) {
    auto& step = outOfPlay.AddSubState<MatchStateComposite>(name);
    MatchStateTimeout& timeout = AddTimeout(step, seconds, "Replay");
    timeout.SkipTargetStateName = "Replay";
    timeout.SkipCanTransition = true;
    timeout.TransitionOnTimeout = true;
    return step;
}

}  // namespace

void MatchStateManager::SetupStateMachine() {
    StateMachine.AddState("Load").LeadTo("Intro");
    StateMachine.AddState<MatchStateIntro>("Intro").ExitStateName = "Period";
    SetupPeriod();
    // The interval does its work on entry and exit. With 0 its first update would end it; this way
    // the clock has to move on first.
    StateMachine.AddState<MatchStateInterval>("Interval").TimeoutDuration = 0.001f;
    SetupShootout();

    auto& postMatch = StateMachine.AddState<MatchStateSubStateMachine>("PostMatch");
    postMatch.EntrySubStateName = "MatchResults";
    postMatch.AddSubState<MatchStateStats>("MatchResults").LeadTo("EndMatch");
    postMatch.AddSubState<MatchStateEndMatch>("EndMatch");
}

void MatchStateManager::SetupPeriod() {
    _period = &StateMachine.AddState<MatchStateSubStateMachine>("Period");
    _period->EntrySubStateName = "StartPeriod";
    _period->ExitStateName = "Interval";
    _period->SkipCanTransition = true;

    auto& start = _period->AddSubState<MatchStateComposite>("StartPeriod");
    start.SkipTargetStateName = "OutOfPlay";
    start.AddCompositeState<MatchStatePeriod>();
    // A duration of 0 has run out by the first update, so this state lasts just long enough for
    // MatchStatePeriod's entry.
    AddTimeout(start, 0, "OutOfPlay");

    SetupOutOfPlay();
    _period->AddSubState<MatchStateInPlay>("InPlay").ExitStateName = "EndPeriod";

    auto& end = _period->AddSubState<MatchStateComposite>("EndPeriod");
    end.AddCompositeState<MatchStateEndPeriod>();
    // Has to outlast the 0.5 s delay of MatchStateEndPeriod, whose routine is stopped on exit: a
    // shorter time would keep the gate shut.
    After(2.5f, "EndPeriodStats", end.AddCompositeState<MatchStateCelebration>());
    _period->AddSubState<MatchStateStats>("EndPeriodStats").LeadTo("Exit");
}

void MatchStateManager::SetupOutOfPlay() {
    _outOfPlay = &_period->AddSubState<MatchStateOutOfPlay>("OutOfPlay");
    _outOfPlay->EntrySubStateName = "PrepareFaceoff";
    // MatchStateOutOfPlay::OnEnter changes this to EndPeriod once overtime is decided.
    _outOfPlay->ExitStateName = "InPlay";

    auto& stoppage = _outOfPlay->AddSubState<MatchStateComposite>("StopPlayNormal");
    stoppage.AddCompositeState<MatchStateStopPlay>();
    AddTimeout(stoppage, 2, "PrepareFaceoff");
    _outOfPlay->AddSubState<MatchStateStopPlay>("StopPlaySuspend").SkipTargetStateName =
        "PrepareFaceoff";

    MatchStateComposite& goal = AddGoalStep(*_outOfPlay, "StopPlayGoal", 1.5f);
    goal.AddCompositeState<MatchStateStopPlay>();
    _goalScore = &goal.AddCompositeState<MatchStateGoalScore>();
    _postGoalTimelineCelebration = &AddGoalStep(*_outOfPlay, "PostGoalTimelineCelebration", 4.5f)
                                        .AddCompositeState<MatchStatePostGoalCelebration>();

    auto& replay = _outOfPlay->AddSubState<MatchStateReplay>("Replay");
    replay.Timescale = 0.9f;
    replay.SkipTargetStateName = "PrepareFaceoff";

    auto& lineUp = _outOfPlay->AddSubState<MatchStateComposite>("PrepareFaceoff");
    lineUp.SkipTargetStateName = "Faceoff";
    _prepareFaceoff = &lineUp.AddCompositeState<MatchStatePrepareFaceoff>();
    _prepareFaceoff->ExitStateName = "Faceoff";
    // Caps the wait at 5 s: the line-up has a second way to Faceoff, besides the exit of its first
    // member.
    AddTimeout(lineUp, 5, "Faceoff").TransitionOnTimeout = true;
    // Resets the rink as the line-up is left, by the default of TriggerOnExit.
    lineUp.AddCompositeState<MatchStateResetRink>();

    _faceoff = &After(2, "Exit", _outOfPlay->AddSubState<MatchStateFaceoff>("Faceoff"));
}

void MatchStateManager::SetupShootout() {
    auto& shootout = StateMachine.AddState<MatchStateSubStateMachine>("Shootout");
    shootout.EntrySubStateName = "PrepareShootout";
    shootout.AddSubState<MatchStatePrepareShootout>("PrepareShootout").LeadTo("SkateOn");
    shootout.AddSubState<MatchStateShootoutSkateOn>("SkateOn").ExitStateName = "InPlay";
    shootout.AddSubState<MatchStateShootoutInPlay>("InPlay").ExitStateName = "EndPlay";
    // Closes the loop of SkateOn, InPlay and EndPlay, which repeats until EndPlay's late check
    // finds the shootout complete and redirects it to Celebrate.
    After(2, "SkateOn", shootout.AddSubState<MatchStateShootoutEndPlay>("EndPlay"));
    // The root's "PostMatch" then runs inside this machine, and the root stays in "Shootout".
    After(2.5f, "$.PostMatch", shootout.AddSubState<MatchStateCelebration>("Celebrate"));
}

}  // namespace HockeyBase
