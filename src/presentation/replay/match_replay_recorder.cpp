/*
 * Drives the gameplay recorder from the match's events and feeds it positions in Update. OnCreate
 * finds the recorder; OnStart sets the stop flags, finds the human controls and then subscribes
 * through Listen, which reads one of those flags and so has to come after them. Entering play goes
 * through Resume, which also begins a recording when none is active; leaving play, a period's end,
 * the post-match state and an exit request can pause or stop it.
 */
#include "presentation/replay/match_replay_recorder.h"

#include <array>
#include <string>

#include "controls/human/human_game_controls.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "online/recording/gameplay_recorder.h"
#include "players/brain/human_controller.h"
#include "players/player.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserStatsAccessor;
using WexmoorGameControls::HumanGameControls;

namespace HockeyBase {

ENGINE_TYPE(MatchReplayRecorder, MatchObserver)
    .Field("NumberMatchesSendAfterEachStoppage",
           &MatchReplayRecorder::NumberMatchesSendAfterEachStoppage)
    .Field("pauseRecordingBetweenStoppages", &MatchReplayRecorder::_pauseRecordingBetweenStoppages);

namespace {

constexpr int kPositions = static_cast<int>(PlayerPosition::GoalieOrExtra) + 1;

/// Made once, so that a frame's samples ask nothing of the heap.
const std::string& EntityName(bool human, PlayerPosition position) {
    // The table is built on the first call and indexed by the bool itself: false picks row 0, the
    // AI names, and true row 1, the human ones. The position names must stand in the order of the
    // enumerators.
    static const auto kNames = [] {
        constexpr std::array<const char*, kPositions> kPositionNames = {
            "Center", "LeftWing", "RightWing", "LeftDefend", "RightDefend", "GoalieOrExtra"};
        std::array<std::array<std::string, kPositions>, 2> names;
        for (int i = 0; i < kPositions; ++i) {
            names[0][i] = std::string("AI") + kPositionNames[i];
            names[1][i] = std::string("Human") + kPositionNames[i];
        }
        return names;
    }();
    static const std::string kNone;
    const int index = static_cast<int>(position);
    // A position outside the table gets the empty name instead of a read past the array.
    return index >= 0 && index < kPositions ? kNames[human][index] : kNone;
}

}  // namespace

void MatchReplayRecorder::OnCreate() {
    _recorder = Object().GetComponent<WexmoorPackages::Analytics::GameplayRecorder>();
}

void MatchReplayRecorder::OnStart() {
    _stopRecordingOnPeriodEnd = true;
    // With the default of 1, a user with no completed match has the recording stopped at each
    // stoppage; after one completed match, 1 < 1 is false and it runs on.
    _stopRecordingOnStoppages =
        UserStatsAccessor::Instance().MatchesCompleted() < NumberMatchesSendAfterEachStoppage;
    if (!GetMatch()) return;
    for (MatchObserver* observer : GetMatch()->Observers) {
        if (auto* controls = dynamic_cast<HumanGameControls*>(observer)) {
            _humanControls = controls;
            break;
        }
    }
    Listen(true);
}

void MatchReplayRecorder::OnDestroy() {
    Listen(false);
}

void MatchReplayRecorder::Listen(bool on) {
    Match* match = GetMatch();
    // Comparing with _listening keeps a repeated call from adding the handlers twice, and makes
    // the call from OnDestroy do nothing if OnStart never subscribed.
    if (!match || !match->StateManager || on == _listening) return;
    _listening = on;
    MatchStateManager& states = *match->StateManager;
    if (!on) {
        // Each event that gets a handler below must be in this list too, or its handler would
        // outlast this object. The period's exit is listed whether or not the flag had it added.
        for (Engine::Event<>* event :
             {&match->OnPauseRequest, &match->OnResumeRequest, &match->OnExitRequest,
              &states.State(kInPlayState).OnEnterState, &states.State(kInPlayState).OnExitState,
              &states.State(kPostMatchState).OnEnterState, &states.State(kPeriodState).OnExitState})
            event->Remove(this);
        return;
    }
    match->OnPauseRequest.Add(this, &MatchReplayRecorder::Pause);
    match->OnResumeRequest.Add(this, &MatchReplayRecorder::Resume);
    match->OnExitRequest.Add(this, &MatchReplayRecorder::Stop);
    states.State(kInPlayState).OnEnterState.Add(this, &MatchReplayRecorder::Resume);
    states.State(kPostMatchState).OnEnterState.Add(this, &MatchReplayRecorder::Stop);
    states.State(kInPlayState).OnExitState.Add(this, &MatchReplayRecorder::OnLeavePlay);
    if (_stopRecordingOnPeriodEnd)
        states.State(kPeriodState).OnExitState.Add(this, &MatchReplayRecorder::Stop);
}

// With both flags set the recording is paused and then stopped, and the next entry into play
// starts a new one.
void MatchReplayRecorder::OnLeavePlay() {
    if (_pauseRecordingBetweenStoppages) Pause();
    if (_stopRecordingOnStoppages) Stop();
}

void MatchReplayRecorder::Update() {
    const Match* match = GetMatch();
    if (!_recorder || !match || !_recorder->IsRecordingActive() || _recorder->IsRecordingPaused())
        return;
    // Without human controls or a controller nobody counts as controlled, and each player is
    // recorded with false.
    const HumanController* controller =
        _humanControls ? _humanControls->GetHumanController() : nullptr;
    const Player* controlled = controller ? controller->ControlledPlayer() : nullptr;
    for (const Team* team : {match->HumanTeam(), match->AITeam()}) {
        if (!team) continue;
        for (const Player* player : team->ActiveRinkPlayers()) {
            if (!player) continue;
            // The name comes from side and line position alone, so two players of one team with
            // the same linePosition would share it.
            _recorder->RecordEntityPosition(EntityName(team->humanControl, player->linePosition),
                                            player->Object(), player == controlled);
        }
    }
    if (const Puck* puck = match->GetPuck())
        _recorder->RecordEntityPosition("Puck", puck->Object(), false);
}

void MatchReplayRecorder::Pause() {
    if (_recorder) _recorder->PauseRecording();
}

// Serves as start and resume in one. A resume request therefore also begins a recording if the
// last one was stopped.
void MatchReplayRecorder::Resume() {
    if (!_recorder) return;
    if (_recorder->IsRecordingActive()) {
        _recorder->ResumeRecording();
    } else {
        _recorder->StartRecording(UserStatsAccessor::Instance().MatchesStarted());
    }
}

void MatchReplayRecorder::Stop() {
    // Several events can ask for a stop, as when a period ends and the match follows; only the
    // first finds an active recording.
    if (_recorder && _recorder->IsRecordingActive()) _recorder->StopRecording();
}

}  // namespace HockeyBase
