/*
 * Stages the two ends of a match, the intro and the celebration of the result. The intro follows
 * the presentation's timeline and leaves when that stops playing. The celebration waits in a
 * routine, checks that no period is left, and then picks a draw, a plain win or a cinematic; a
 * cinematic holds the state open through TimeoutDuration until its closing transition. The later
 * steps run as routines on the state manager, and OnExit stops the first routine but not those.
 */
#include "match/states/ceremony_states.h"

#include "match/match_presentation.h"
#include "match/match_stats.h"
#include "match/rink/stadium.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/states/staging.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr float kUnderdogRatingRatio = 0.85f;
constexpr Engine::Vector2 kOffPitch{kRinkWidth * 2, 0.0f};

// Seconds from one beat of the celebration to the next.
constexpr float kFinalWhistleToReaction = 0.75f;
constexpr float kReactionToCinematic = 1.75f;
constexpr float kReactionToTeamCelebration = 1.0f;
constexpr float kReactionToLosersLeaving = 2.5f;
constexpr float kTeamCelebrationToLeaving = 4.0f;
constexpr float kCinematicEndCovered = 0.2f;

void WarpOffPitch(PlayerStateManager& brain) {
    brain.playerMovementAI->WarpToTarget(kOffPitch, 0.0f);
}

}  // namespace

void MatchStateIntro::OnEnter() {
    MatchStateBase::OnEnter();
    _transitionCalled = false;
    GetMatch().GetStadium()->SetGateOpen(true);
    GetMatch().Presentation().PlayIntro();
    GetMatch().Presentation().StartIntroLights();
}

void MatchStateIntro::OnUpdate() {
    MatchPresentation& presentation = GetMatch().Presentation();
    if (presentation.IntroPlaying()) return;
    if (DebugLoopIntroSequence) {
        presentation.PlayIntro();
    } else if (!TransitionAtEnd) {
        Leave();
    } else if (!_transitionCalled && !IsTransitionRunning()) {
        // Updates go on until the transition takes the state away, so the flag keeps it from being
        // requested twice.
        _transitionCalled = true;
        LeaveBehindTransition();
    }
}

bool MatchStateIntro::OnSkip() {
    // Skipping does not leave the state; OnUpdate does that once the presentation reports that the
    // intro has stopped.
    GetMatch().Presentation().SkipIntro();
    return true;
}

void MatchStateIntro::OnExit() {
    MatchStateBase::OnExit();
    GetMatch().GetStadium()->SetGateOpen(false);
    GetMatch().Presentation().EndIntroLights();
}

bool MatchStateCelebration::UnderdogWin() const {
    const Team* winner = GetMatch().LeadingTeam();
    const auto rating = [](const Team* team) {
        return team->teamData->TeamAttributes.NormalisedOverall();
    };
    // A ratio of 0.85 or less counts: winners rated 0.6 against 0.8 give 0.75 and are underdogs,
    // while 0.76 against 0.8 gives 0.95 and they are not. The null test comes first because there
    // may be no leading team.
    return winner && rating(winner) / rating(winner->OpposingTeam()) <= kUnderdogRatingRatio;
}

bool MatchStateCelebration::BigWin() const {
    const Team* winner = GetMatch().LeadingTeam();
    // Two goals or more: 4-2 counts, 3-2 does not.
    return winner && winner->score - winner->OpposingTeam()->score > 1;
}

bool MatchStateCelebration::ComeBack() const {
    const Team* winner = GetMatch().LeadingTeam();
    // Having been one goal behind is not enough; it takes a difference of -2 or worse.
    return winner && GetMatch().GetMatchStats()->GetWorstGoalDifference(winner) < -1;
}

bool MatchStateCelebration::OvertimeWin() const {
    return StateManager()->timeKeeping->IsOvertime() && GetMatch().LeadingTeam();
}

bool MatchStateCelebration::ShowPostMatchTimeline() const {
    return UnderdogWin() || BigWin() || ComeBack() || OvertimeWin();
}

void MatchStateCelebration::OnEnter() {
    MatchStateTimeout::OnEnter();
    _celebrateAfterDelayRoutine = StateManager()->StartRoutine(CelebrateAfterDelay());
}

void MatchStateCelebration::OnExit() {
    MatchStateTimeout::OnExit();
    _celebrateAfterDelayRoutine.Stop();
}

Engine::Routine MatchStateCelebration::CelebrateAfterDelay() {
    // An overtime win goes straight to the cinematic, without this pause or the first reaction
    // below.
    if (!OvertimeWin()) co_await Engine::WaitForSeconds(kFinalWhistleToReaction);
    // If the match goes on, nothing is staged and TimeoutDuration stays as it was.
    if (StateManager()->timeKeeping->MorePeriodsToPlay()) co_return;

    if (ShowPostMatchTimeline()) {
        // Set before the waits below, or the ordinary timeout could end the state halfway through
        // them. SetTimeoutZeroUnderTransitionWithDelay puts a finite value back.
        TimeoutDuration = Engine::kInfinity;
        if (!OvertimeWin()) {
            StartPostMatchStandard(true);
            co_await Engine::WaitForSeconds(kReactionToCinematic);
            co_await TransitionIdle();
        }
        StartPostMatchImportantWin();
    } else if (GetMatch().IsMatchTied()) {
        // The scores alone: after a shootout they are level, so without a cinematic nobody cheers.
        StartPostMatchDraw();
    } else {
        StartPostMatchStandard(false);
    }
}

/// A skip may have the canvas, which would drop a request that this state cannot end without.
Engine::Routine MatchStateCelebration::TransitionIdle() {
    while (IsTransitionRunning()) co_await Engine::NextFrame();
}

void MatchStateCelebration::StartPostMatchStandard(bool startCelebrationsOnly) {
    StaggerOnIce(*GetMatch().LosingTeamAtMatchComplete(), &StopAndIdle);
    Player& celebrant = *GetMatch().WinningTeamAtMatchComplete()->teamAI->NearestPlayerToPuck();
    celebrant.stateManager->StartEndGameCelebrate();
    GatherRoundCelebrant(celebrant);
    // Before a cinematic the first reaction is enough; the routines below would send the skaters
    // to the gate while it plays.
    if (startCelebrationsOnly) return;

    // These go on behind the result screens.
    StateManager()->StartRoutine(TeamCelebrate(kReactionToTeamCelebration));
    // Both routines count from now. The winners all cheer after 1 s and leave after 1 + 4 = 5 s,
    // the losers leave after 2.5 s. The losers' routine is the one that opens the gate, so its
    // delay must stay the shorter of the two.
    StateManager()->StartRoutine(LeaveRinkLosingTeam(kReactionToLosersLeaving));
}

Engine::Routine MatchStateCelebration::TeamCelebrate(float delay) {
    const Team& winner = *GetMatch().WinningTeamAtMatchComplete();
    co_await Engine::WaitForSeconds(delay);
    StaggerOnIce(winner, [](PlayerStateManager& brain) { brain.StartEndGameCelebrate(); });
    co_await LeaveRinkWinningTeam(kTeamCelebrationToLeaving);
}

Engine::Routine MatchStateCelebration::LeaveRinkWinningTeam(float delay) {
    co_await Engine::WaitForSeconds(delay);
    SendTeamToGate(*GetMatch().WinningTeamAtMatchComplete());
}

Engine::Routine MatchStateCelebration::LeaveRinkLosingTeam(float delay) {
    const Team& loser = *GetMatch().LosingTeamAtMatchComplete();
    co_await Engine::WaitForSeconds(delay);
    // An open gate would outlast a match that has already put the physics back as it found it.
    if (GetMatch().IsDestroyed()) co_return;
    GetMatch().GetStadium()->SetGateOpen(true);
    SendTeamToGate(loser);
}

void MatchStateCelebration::StartPostMatchDraw() {
    for (const Team* team : GetMatch().Teams) StaggerOnIce(*team, &StopAndIdle);
}

void MatchStateCelebration::StartPostMatchImportantWin() {
    Match& match = GetMatch();
    match.GetStadium()->SetGateOpen(true);
    match.OnPostMatchCelebrationStart();

    Team* winner = match.WinningTeamAtMatchComplete();
    winner->PrepareLineChange();
    winner->PrepareGoalieLineChange(0);
    winner->DoLineChange(false);
    SetRinkPlayersMeshCulling(match, false);

    const float length = match.Presentation().PlayWinnersCelebration(*winner, !OvertimeWin());
    // The closing transition is asked for 0.2 s before the cinematic ends, so for one of 12 s the
    // wait is 11.8 s.
    StateManager()->StartRoutine(
        SetTimeoutZeroUnderTransitionWithDelay(length - kCinematicEndCovered));
}

Engine::Routine MatchStateCelebration::SetTimeoutZeroUnderTransitionWithDelay(float delay) {
    co_await Engine::WaitForSeconds(delay);
    co_await TransitionIdle();
    GetMatch().Presentation().DoTransition([this] {
        // Done in the transition's callback, so that the skaters disappear behind it. The tiny
        // timeout then replaces the infinite one and lets the state end.
        StateManager()->DoActionOnActiveRinkPlayers(&WarpOffPitch);
        TimeoutDuration = 0.001f;
        StateManager()->State(kPeriodState).SkipCanTransition = false;
    });
}

}  // namespace HockeyBase
