/*
 * Listens to the faceoff state and starts the faceoff lesson as a routine, either at once on
 * start-up for the first match or after a run of mistimed faceoffs. Both the too-early and the
 * too-late outcome feed one counter, which a win by the human's team or a started repeat sets back
 * to zero.
 */
#include "controls/tutorials/tutorial_recap.h"

#include "engine/core/type_table.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "sdk/economy/key_values.h"
#include "shell/active_mode.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserStatsAccessor;

namespace WexmoorGameControls {

ENGINE_TYPE(TutorialRecap, TutorialBase);

namespace {

constexpr int kDefaultFailuresForRepeat = 3;

}  // namespace

void TutorialRecap::OnStart() {
    TutorialBase::OnStart();
    Faceoff().OnExitState.Add(this, &TutorialRecap::OnFaceOffEnded);
    Faceoff().OnFaceoffOutcomeTooEarly.Add(this, &TutorialRecap::ProcessFaceoffFailed);
    Faceoff().OnFaceoffOutcomeTooLate.Add(this, &TutorialRecap::ProcessFaceoffFailed);
    if (UserStatsAccessor::Instance().MatchesStarted() == 1)
        StartRoutine(TriggerFaceoffTutorial(true));
}

void TutorialRecap::OnFaceOffEnded() {
    const HockeyBase::Team* winner = Faceoff().FaceoffWinningTeam;
    // A win by the other side, or no winner, leaves the count standing.
    if (winner && winner->humanControl) _consecutiveLostFaceOffCount = 0;
}

void TutorialRecap::ProcessFaceoffFailed() {
    if (Shell::ActiveMode::Answer().UserTier() > 0) return;
    const int failuresForRepeat = Tolvane::Economy::KeyValues::GetKeyValue(
        "numFailedFaceoffForTutorial", kDefaultFailuresForRepeat);
    // With the default of 3, the first two failures stop here with the count at 1 and 2; the third
    // goes on and starts the lesson.
    if (++_consecutiveLostFaceOffCount != failuresForRepeat) return;
    _consecutiveLostFaceOffCount = 0;
    StartRoutine(TriggerFaceoffTutorial(false));
}

Engine::Routine TutorialRecap::TriggerFaceoffTutorial(bool firstMatch) {
    if (firstMatch) {
        co_await WaitForMatchState(HockeyBase::kFaceoffState, Trigger::Entry);
    } else {
        // The routine is started while a faceoff is failing, so it waits for the preparation of a
        // later one to end before announcing and teaching.
        co_await WaitForMatchState(HockeyBase::kPrepareFaceoffState, Trigger::Exit);
        OnTutorialRecapTriggeredFaceoff();
    }
    co_await FaceoffTutorial();
}

}  // namespace WexmoorGameControls
