/*
 * Plays what follows a goal: a celebration on the ice, a cinematic for some goals, and the replay
 * if the recording is long enough. The first two steps choose what comes next by setting the exit
 * of the timeout that runs beside them. They share two helpers, one that takes the rink out of
 * normal play on entry and one that puts it back on exit. The recording is stopped soon after the
 * goal, played by the replay state, and emptied when that state is left.
 */
#include "match/states/goal_states.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/recorder_manager.h"
#include "match/rink/goal.h"
#include "match/rink/layer.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_manager.h"
#include "match/states/staging.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

// Recording goes on for this many seconds after the goal, so that the replay shows a little of
// what came next.
constexpr float kPostGoalStateEnterReplayRecordingDuration = 0.66f;
constexpr int kLeadTooBigForCinematic = 3;
/// By the boards at centre ice, from where the skaters go to the next faceoff.
constexpr Engine::Vector2 kRestartPoint{kRinkWidth * 0.47f, 0.0f};

/// A step of the goal sequence is left by its timeout member.
void SetTimeoutExitStateName(const MatchStateBase& member, std::string_view step,
                             const char* name) {
    member.StateMachine()
        ->GetState<MatchStateComposite>(step)
        ->GetCompositeState<MatchStateTimeout>()
        ->LeadTo(name);
}

const char* ReplayIfThereIsOne(const Match& match) {
    return match.ReplayTooShort() ? "PrepareFaceoff" : "Replay";
}

void WarpForRestart(const Player& player) {
    // Skaters all start from one point and go to the faceoff from there, while a goalie is put
    // straight into his formation place, facing his team's way.
    if (!player.IsGoalieOrExtra()) {
        player.movementAI->WarpToTarget(kRestartPoint, 0.0f);
        return;
    }
    const TeamAI& teamAI = *player.team->teamAI;
    player.movementAI->WarpToTarget(
        teamAI.GetBlendedFormationPosition(player.linePosition, true, false),
        RinkHeadingAngle(teamAI.TeamHeading()));
}

}  // namespace

bool MatchStateGoalScore::ShowPostGoalTimeline() const {
    if (DisableTimelineCelebrations || !GoalInfo.ScoringPlayer || GoalInfo.OwnGoal()) return false;
    if (StateManager()->timeKeeping->currentPeriodType != Rulebook::PeriodType::Regulation)
        return false;
    const Team& scorers = *GoalInfo.ScoringPlayer->team;
    const int lead = scorers.score - scorers.OpposingTeam()->score;
    // A score of 3-3 gives a lead of 0 and qualifies, as does 3-1 with 2; 4-1 gives 3 and does
    // not. Scorers who are still behind get no cinematic.
    return lead >= 0 && lead < kLeadTooBigForCinematic;
}

void MatchStateGoalScore::SetupForPostGoalSequence(Match& match, const ScoredGoalInfo& goalInfo) {
    goalInfo.Goal->TurnOnRedLight(true);
    SetPlayersCollideWithEachOther(false);
    SetRinkPlayersMeshCulling(match, false);
}

void MatchStateGoalScore::SetupForNormalPlaySequence(Match& match, const ScoredGoalInfo& goalInfo) {
    SetPlayersCollideWithEachOther(true);
    for (const Player* player : match.StateManager->ActiveRinkPlayers()) {
        StopAndIdle(*player->stateManager);
        WarpForRestart(*player);
        player->Motion().ForceCurrentState(0, 0, 0, 0, AnimationState::Skate);
    }
    SetRinkPlayersMeshCulling(match, true);
    goalInfo.Goal->TurnOnRedLight(false);
}

void MatchStateGoalScore::OnEnter() {
    MatchStateBase::OnEnter();
    SetupForPostGoalSequence(GetMatch(), GoalInfo);
    SetupNextMatchState();
    StateManager()->SetNextFaceoffLocation(RinkFaceoffLocation::Center);
    _stopRecordingReplayDataRoutine = StateManager()->StartRoutine(
        StopRecordingReplayData(kPostGoalStateEnterReplayRecordingDuration));
    // The steps above are needed for any goal, but the lights and the celebration need a scorer.
    if (!GoalInfo.ScoringPlayer) return;

    if (!GoalInfo.OwnGoal())
        GetMatch().Presentation().StartGoalLights(*GoalInfo.ScoringPlayer, *GoalInfo.Goal);
    StartCelebration();
}

void MatchStateGoalScore::StartCelebration() {
    Player* celebrant = GoalInfo.ScoringPlayer;
    // An own goal is cheered by the other side, so their skater nearest the puck takes the
    // scorer's part.
    if (GoalInfo.OwnGoal())
        celebrant = celebrant->team->OpposingTeam()->teamAI->NearestPlayerToPuck();
    celebrant->stateManager->StartCelebrate();
    GatherRoundCelebrant(*celebrant);
    for (const Player* player : GetMatch().FindTeam(*GoalInfo.Goal, false)->ActiveRinkPlayers())
        player->stateManager->StartDeject();
}

void MatchStateGoalScore::SetupNextMatchState() {
    if (DisableModifyingExitState) return;
    SetTimeoutExitStateName(
        *this, "StopPlayGoal",
        ShowPostGoalTimeline() ? "PostGoalTimelineCelebration" : ReplayIfThereIsOne(GetMatch()));
}

Engine::Routine MatchStateGoalScore::StopRecordingReplayData(float delay) {
    co_await Engine::WaitForSeconds(delay);
    GetMatch().GetRecorderManager()->SetRecordMode(Mode::Stop);
}

void MatchStateGoalScore::OnExit() {
    MatchStateBase::OnExit();
    // If the state is left within 0.66 s, the routine is still waiting. It must be cancelled, or
    // it could stop the recorder in the middle of the replay; the recording is stopped right here
    // instead.
    _stopRecordingReplayDataRoutine.Stop();
    GetMatch().GetRecorderManager()->SetRecordMode(Mode::Stop);
    // With cinematics enabled the lights stay on, for a later state to end.
    if (DisableTimelineCelebrations) GetMatch().Presentation().EndGoalLights();
    SetupForNormalPlaySequence(GetMatch(), GoalInfo);
}

void MatchStatePostGoalCelebration::OnEnter() {
    MatchStateBase::OnEnter();
    // Sets the exit at once, so that it is right even before the first regular update.
    OnUpdate();
    // MatchStateGoalScore::OnExit has put the rink back to normal play, so the setup has to be
    // made again for the cinematic.
    MatchStateGoalScore::SetupForPostGoalSequence(GetMatch(), GoalInfo);
    GetMatch().Presentation().PlayGoalCelebration();
}

void MatchStatePostGoalCelebration::OnUpdate() {
    SetTimeoutExitStateName(*this, "PostGoalTimelineCelebration", ReplayIfThereIsOne(GetMatch()));
}

void MatchStatePostGoalCelebration::OnExit() {
    MatchStateBase::OnExit();
    GetMatch().Presentation().EndGoalLights();
    MatchStateGoalScore::SetupForNormalPlaySequence(GetMatch(), GoalInfo);
}

void MatchStateReplay::OnEnter() {
    // Playback calls this again after each lap, and so does SwitchCamera, with no OnExit in
    // between. Whatever is done here must therefore bear repeating.
    Match& match = GetMatch();
    match.OnClearMessages();
    match.GetRecorderManager()->SetRecordMode(Mode::Play);
    // The recording now decides where things are, and a running simulation would move them as
    // well. OnExit turns it back on.
    Engine::Physics::SetAutoSimulation(false);
    // On the match, so that a quit ends the loop before it can switch the physics off again.
    _playback = match.StartRoutine(Playback());
    MatchStateResetRink::OnEnter();
    match.Presentation().EndGoalLights();
    if (match.ReplayTooShort()) RootStateMachine().Skip();
}

Engine::Routine MatchStateReplay::Playback() {
    RecorderManager& recording = *GetMatch().GetRecorderManager();
    recording.SetPlaybackTime(0);
    // This wait also keeps an empty recording from starting its next lap within the same frame.
    co_await Engine::NextFrame();

    const float duration = recording.Duration();
    for (float time = 0; time < duration;) {
        // Clamped so that the last picture is shown exactly at the end: at 4.99 of 5 s, a step of
        // 0.02 gives 5 and not 5.01, and the loop ends after that frame.
        time = std::min(time + Engine::Time::SmoothDelta() * Timescale, duration);
        recording.SetPlaybackTime(time);
        co_await Engine::NextFrame();
    }
    OnEnter();
}

void MatchStateReplay::SwitchCamera() {
    if (!Active()) return;
    OnSwitchCameraRequested();
    // The old routine must end before OnEnter starts another, or two of them would set the
    // playback time in turn. The replay begins again from the start.
    _playback.Stop();
    OnEnter();
}

void MatchStateReplay::OnExit() {
    // Stopped first, so that it cannot touch the playback time once the recorder is back in record
    // mode. The recording is then emptied for the next stretch of play.
    _playback.Stop();
    RecorderManager& recording = *GetMatch().GetRecorderManager();
    recording.SetRecordMode(Mode::Record);
    recording.ResetRecording();
    Engine::Physics::SetAutoSimulation(true);
    MatchStateResetRink::OnExit();
}

}  // namespace HockeyBase
