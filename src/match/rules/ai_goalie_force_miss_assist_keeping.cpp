/*
 * Counts the shots by the user's side since its last goal and tells the computer's goalie whether
 * to ignore saving. The shot and goal events only change the counter; Update reads it through
 * ShouldForceMiss and passes the answer on.
 */
#include "match/rules/ai_goalie_force_miss_assist_keeping.h"

#include "engine/core/type_table.h"
#include "match/live_values.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

bool PlaysForUser(const Player* player) {
    return player && player->team->humanControl;
}

}  // namespace

ENGINE_TYPE(AIGoalieForceMissAssistKeeping, RuleKeeper);

void AIGoalieForceMissAssistKeeping::OnCreate() {
    RuleKeeper::OnCreate();
    // ShouldForceMiss compares strictly: with a value of 5, the fifth shot changes nothing and the
    // sixth turns the assist on.
    _applyAssistAfterShotsWithoutGoalCount = LiveValue("goalAssistShotsNoGoals", 5);
}

void AIGoalieForceMissAssistKeeping::OnStart() {
    GetPuck().OnShot.Add(this, &AIGoalieForceMissAssistKeeping::OnPuckShot);
    Manager().goalKeeping->OnGoalScored.Add(this, &AIGoalieForceMissAssistKeeping::OnGoalScored);
}

void AIGoalieForceMissAssistKeeping::Update() {
    if (!GetMatch().AIGoalieForceMissAssist || !IsClockRunning() ||
        Manager().timeKeeping->IsShootout())
        return;
    const Team* computer = GetMatch().AITeam();
    if (!computer || computer->PullGoalie()) return;
    const Player* goalie = computer->GetActivePlayer(PlayerPosition::GoalieOrExtra);
    if (!goalie) return;
    // Written when false as well as true, so the goalie saves again once a goal has put the
    // counter back to 0. A player in this position without a goalie's state manager is left alone.
    if (auto* brain = dynamic_cast<GoalieStateManager*>(goalie->stateManager.Get()))
        brain->SetIgnoreSaving(ShouldForceMiss());
}

void AIGoalieForceMissAssistKeeping::OnPuckShot() {
    // The shooter is whoever has possession when OnShot fires; with nobody in possession the shot
    // is not counted.
    if (PlaysForUser(GetMatch().PossessionPlayer())) ++_userShotsSinceScoringGoalCount;
}

void AIGoalieForceMissAssistKeeping::OnGoalScored(const ScoredGoalInfo& scoredGoalInfo) {
    // Goes by the credited player, so a goal without a scorer leaves the count as it is.
    if (PlaysForUser(scoredGoalInfo.ScoringPlayer)) _userShotsSinceScoringGoalCount = 0;
}

}  // namespace HockeyBase
