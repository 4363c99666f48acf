/*
 * Carries a period through its phases: lines are sized at the start, the clock runs in play, a
 * stoppage frees the puck and stills the players, and the interval prepares what comes next.
 * Control passes on by exit names, which MatchStateOutOfPlay and MatchStateInterval rewrite on
 * entry from the score and the clock. A stoppage works through a delayed routine that starts on
 * entry and is stopped on exit.
 */
#include "match/states/period_states.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "match/match_generator.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/rules/frozen_puck_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/staging.h"
#include "match/teams/team.h"
#include "match/timescale_stack.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_ik.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr float kStopPlayersDelay = 0.33f;
constexpr float kEndPeriodDelay = 0.5f;
const int JOIN_CELEBRATE_STATE_HASH = Engine::NameHash("Join Celebration");
const int DEJECT_STATE_HASH = Engine::NameHash("Deject");

// Five a side, except in overtime under the modes for three or four; the 5 v 5 mode breaks out to
// the final 5.
int SkatersPerSide(const TimeKeeping& clock) {
    if (!clock.IsOvertime()) return 5;
    switch (clock.GetRulebook().overtimeMode) {
        case Rulebook::OvertimeMode::SuddenDeath3Vs3: return 3;
        case Rulebook::OvertimeMode::SuddenDeath4Vs4: return 4;
        case Rulebook::OvertimeMode::SuddenDeath5Vs5: break;
    }
    return 5;
}

// Either the animation or the brain's state is enough to count. Such players are spared when a
// stoppage idles the rest, so their reaction plays on.
bool IsReactingToGoal(const Player& player) {
    const AnimationState pose = player.Motion().CurrentAnimationState();
    const int state = player.stateManager->GetCurrentStateHash();
    return pose == AnimationState::Celebrate || pose == AnimationState::EndGameCelebrate ||
           state == DEJECT_STATE_HASH || state == JOIN_CELEBRATE_STATE_HASH;
}

void WarpIntoOwnHalf(const Player& player) {
    const Engine::Vector2 heading = player.team->teamAI->TeamHeading();
    const float x = Engine::Random::Range(-0.4f, 0.4f) * kRinkWidth;
    // The origin is the rink's centre, so the heading's sign picks the half: with heading.y 1, y
    // falls between -0.1 and -0.4 of the length, behind the centre line; with -1 it is positive.
    const float y = Engine::Random::Range(-0.1f, -0.4f) * kRinkLength * heading.y;
    player.stateManager->Reset();
    player.stateManager->playerIK->ResetIK();
    player.movementAI->WarpToTarget({x, y}, heading);
}

}  // namespace

void MatchStatePeriod::OnEnter() {
    MatchStateBase::OnEnter();
    GetMatch().GetStadium()->SetGateOpen(false);
    for (Team* team : GetMatch().Teams) {
        team->regularLineSize = SkatersPerSide(*StateManager()->timeKeeping);
        team->PrepareLineChange();
    }
    StateManager()->SetNextFaceoffLocation(RinkFaceoffLocation::Center);
}

void MatchStateInPlay::OnEnter() {
    MatchStateBase::OnEnter();
    StateManager()->timeKeeping->InPlay();
    // Hooked after the clock has started and unhooked before it stops, so an end of period raised
    // by either call does not leave this state.
    StateManager()->timeKeeping->onEndPeriod.Add(this, &MatchStateInPlay::EndPeriodAction);
}

void MatchStateInPlay::OnUpdate() {
    const Puck& puck = *GetMatch().GetPuck();
    if (puck.StuckTime() >= PuckStuckTimeToFrozenPuck)
        StateManager()->StopPlayFrozenPuck({nullptr, puck.RinkPosition()});
}

void MatchStateInPlay::OnExit() {
    MatchStateBase::OnExit();
    StateManager()->timeKeeping->onEndPeriod.Remove(this);
    StateManager()->timeKeeping->OutOfPlay();
}

void MatchStateOutOfPlay::OnEnter() {
    MatchStateSubStateMachine::OnEnter();
    const Match& match = GetMatch();
    // Overtime at 3-2 is over where the rules allow no tie; at 2-2 it goes on, and the exit name
    // stays as it was.
    const bool suddenDeathIsOver = StateManager()->timeKeeping->IsOvertime() &&
                                   !match.GetRulebook()->canTieMatchInOvertime &&
                                   !match.IsMatchTied();
    if (!suddenDeathIsOver) return;

    LeadTo("EndPeriod");
    if (match.Generator->ReplayEnabled) {
        // "Exit" is no sub-state, so skipping the replay ends the stoppage and goes on to
        // EndPeriod instead of lining up another faceoff.
        Item("Replay")->SkipTargetStateName = "Exit";
    } else {
        // The transition that ends the goal's stoppage runs this in place of its own change.
        StateMachine()->PrepareStateChange("Exit");
        _doPreparedStateChangeOnExit = true;
    }
}

void MatchStateOutOfPlay::OnExit() {
    MatchStateSubStateMachine::OnExit();
    if (_doPreparedStateChangeOnExit) MatchStateMachine::DoPreparedStateChange();
    // The next stoppage may be a goal, which has no such info and must not find this one.
    StopPlayInfo.reset();
}

void MatchStateStopPlay::OnEnter() {
    MatchStateBase::OnEnter();
    _stopAfterDelayRoutine = StateManager()->StartRoutine(StopPlayersAndPuckAfterDelay());
    GetMatch().PlayFromFaceoff = false;
    GetMatch().OnStopPlay();
}

void MatchStateStopPlay::OnExit() {
    MatchStateBase::OnExit();
    // If the stoppage is left within 0.33 s, the routine must not loosen the puck or idle players
    // in the state that follows.
    _stopAfterDelayRoutine.Stop();
}

Engine::Routine MatchStateStopPlay::StopPlayersAndPuckAfterDelay() {
    co_await Engine::WaitForSeconds(kStopPlayersDelay);
    GetMatch().PuckGoesLoose();
    StateManager()->DoActionOnTeams([](TeamAI& teamAI) { teamAI.possession = false; });
    for (const Player* player : StateManager()->ActiveRinkPlayers()) {
        if (!IsReactingToGoal(*player)) StopAndIdle(*player->stateManager);
    }
}

Engine::Routine MatchStateEndPeriod::StopPlayersAndPuckAfterDelay() {
    co_await Engine::WaitForSeconds(kEndPeriodDelay);
    GetMatch().PuckGoesLoose();
    if (StateManager()->timeKeeping->MorePeriodsToPlay())
        StateManager()->StartRoutine(LeaveRink(0));
}

Engine::Routine MatchStateEndPeriod::LeaveRink(float delay) {
    co_await Engine::WaitForSeconds(delay);
    GetMatch().GetStadium()->SetGateOpen(true);
    for (const Team* team : GetMatch().Teams) SendTeamToGate(*team);
}

void MatchStateInterval::OnEnter() {
    MatchStateTimeout::OnEnter();
    TimeKeeping& clock = *StateManager()->timeKeeping;
    // NextPeriod moves the clock on, so it has to come before IsShootout, which then tells of the
    // new period. False sends the match to PostMatch; a shootout follows without a change of ends.
    const bool matchGoesOn = clock.NextPeriod();
    _skipOnExitIntervalStateLogic = !matchGoesOn;
    _swapEnds = matchGoesOn && !clock.IsShootout();
    if (!matchGoesOn) {
        LeadTo("PostMatch");
    } else {
        LeadTo(clock.IsShootout() ? "Shootout" : "Period");
    }
}

void MatchStateInterval::OnExit() {
    if (!_skipOnExitIntervalStateLogic) SetUpNextPeriod();
    MatchStateTimeout::OnExit();
}

// Order matters: ends are swapped before the warp reads the team's heading, and lines are changed
// before the players on the ice are listed. A shootout needs no warp, as MatchStatePrepareShootout
// places its players itself.
void MatchStateInterval::SetUpNextPeriod() {
    GetMatch().GetPuck()->ResetPuck({});
    for (Team* team : GetMatch().Teams) {
        if (_swapEnds) team->SwapEnds();
        team->DoLineChange(true);
        SelectFaceoffLineup(*team, RinkFaceoffLocation::Center);
    }
    if (!_swapEnds) return;
    for (const Player* player : StateManager()->ActiveRinkPlayers()) WarpIntoOwnHalf(*player);
}

void MatchStateEndMatch::OnEnter() {
    using enum Match::MatchEndReason;
    MatchStateBase::OnEnter();
    TimescaleStack::ResetStack();
    const TimeKeeping& clock = *StateManager()->timeKeeping;
    // Shootout is asked first, so a clock that says yes to both questions gives ShootoutEnd.
    const auto reason = clock.IsShootout()   ? ShootoutEnd
                        : clock.IsOvertime() ? OvertimeEnd
                                             : RegulationTimeEnd;
    GetMatch().Generator->EndMatch(reason, false);
}

void MatchStateResetRink::OnEnter() {
    MatchStateBase::OnEnter();
    if (TriggerOnEnter) StateManager()->ResetRink();
}

void MatchStateResetRink::OnExit() {
    MatchStateBase::OnExit();
    if (TriggerOnExit) StateManager()->ResetRink();
}

void MatchStateClearMessages::OnExit() {
    MatchStateBase::OnExit();
    GetMatch().OnClearMessages();
}

}  // namespace HockeyBase
