#include "match/stadium_setup.h"

#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/recorder_manager.h"
#include "match/rink/goal.h"
#include "match/rink/goal_puck_collider.h"
#include "match/rink/rink_out_of_bounds.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/bench.h"
#include "match/teams/team.h"

namespace HockeyBase {
namespace {

void WireGoal(Match& match, Goal* goal) {
    MatchStateManager& manager = *match.StateManager;
    TimeKeeping& clock = *manager.timeKeeping;
    goal->TurnOnGreenLight(false);
    goal->TurnOnRedLight(false);
    goal->GetGoalPuckCollider()->SetMatch(&match);

    clock.onStartTimer.Add(goal, &Goal::OnStartTimer);
    clock.onStopTimer.Add(goal, &Goal::OnStopTimer);
    clock.onStartPeriod.Add(goal, &Goal::OnPeriodStart);
    clock.onStartPeriod.Add(goal, [goal] { goal->TurnOnGreenLight(false); });
    clock.onEndPeriod.Add(goal, [goal] { goal->TurnOnGreenLight(true); });
    manager.onResetRink.Add(goal, [goal] { goal->TurnOnRedLight(false); });

    // Either of the first two may stop play, and the puck is then no goal.
    goal->onPuckEnteredGoal.Add(manager.sinBinKeeping.Get(), &SinBinKeeping::OnPuckEnteredGoal);
    goal->onPuckEnteredGoal.Add(manager.offsideKeeping.Get(), &OffsideKeeping::OnPuckEnteredGoal);
    goal->onPuckEnteredGoal.Add(manager.goalKeeping.Get(), &GoalKeeping::OnPuckEnteredGoal);
}

/// A replay cannot show players coming and going, so it starts afresh when the benches change.
void RestartRecording(Match& match) {
    // But a straggler who sits down after a goal must not wipe the record of it.
    if (!match.StateManager->timeKeeping->inPlay) return;
    match.GetRecorderManager()->SetRecordMode(Mode::Record);
    match.GetRecorderManager()->ResetRecording();
}

}  // namespace

void WireStadium(Match& match) {
    const Stadium& stadium = *match.GetStadium();
    for (const TeamObjectCollection& end : stadium.teamObjects) {
        WireGoal(match, end.goal);
        end.regularBench->OnChanged.Add(&match, [&match] { RestartRecording(match); });
    }
    match.StateManager->onResetRink.Add(&match, [&match] { match.Presentation().FullLighting(); });
    for (RinkOutOfBounds* volume : stadium.rinkOutOfBoundsObjects)
        volume->matchStateManager = match.StateManager;
}

}  // namespace HockeyBase
