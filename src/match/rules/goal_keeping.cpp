/*
 * Decides whether a puck in the net counts, credits the scorer and assists from the possession
 * history, and announces the goal. OnPuckEnteredGoal makes the tests, GoalScored fills in the
 * details and TriggerGoalScored raises the events; calling either of the last two directly skips
 * the tests before it. In a shootout a flag, set on entering the in-play state, stands in for the
 * running clock.
 */
#include "match/rules/goal_keeping.h"

#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rink/goal.h"
#include "match/rink/stadium.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

/// The last of `scorers` to have had the puck scored. If none has since the faceoff, it is an own
/// goal by the first defending skater who did.
void Credit(ScoredGoalInfo& info, const Team& scorers, const PossessionKeeping& possession,
            bool isShootout) {
    // Null for an opponent as well as for an empty entry, so an opponent's touch breaks the chain
    // of assists: scorer, opponent, teammate gives none.
    const auto scorerAt = [&](int index) {
        Player* player = possession.GetPersistentPreviousPossessionPlayer(index);
        return player && player->team == &scorers ? player : nullptr;
    };
    Player* defendingSkater = nullptr;
    for (int index = 0; index < possession.GetPersistentPreviousPossessionPlayerCount(); ++index) {
        if (Player* scorer = scorerAt(index)) {
            info.ScoringPlayer = scorer;
            // A shootout goal has no assists unless a defending skater had the puck after the
            // scorer.
            if (isShootout && !defendingSkater) return;
            info.AssistPlayer = scorerAt(index + 1);
            if (info.AssistPlayer) info.SecondAssistPlayer = scorerAt(index + 2);
            return;
        }
        Player* defender = possession.GetPersistentPreviousPossessionPlayer(index);
        // Goalies are passed over, so a puck that only the defending goalie has touched is not
        // charged to him. Each older skater replaces the newer one.
        if (defender && defender->linePosition != PlayerPosition::GoalieOrExtra)
            defendingSkater = defender;
    }
    // Reached only when no attacker is in the history; stays null if no defending skater is
    // either.
    info.ScoringPlayer = defendingSkater;
}

}  // namespace

ENGINE_TYPE(GoalKeeping, RuleKeeper);

bool ScoredGoalInfo::OwnGoal() const {
    return ScoringPlayer && ScoringPlayer->team->CurrentTeamObjects().goal == Goal;
}

void GoalKeeping::OnStart() {
    Manager().State(kShootoutInPlayState).OnEnterState.Add(this, &GoalKeeping::OnShootoutInPlay);
}

void GoalKeeping::OnPuckEnteredGoal(Goal* goal) {
    if (!IsEnabled() || Manager().sinBinKeeping->DisallowGoalThisUpdate) return;
    // The exchange reads and clears the flag in one step, so a second entry in the same attempt
    // finds it false.
    const bool counts = Manager().timeKeeping->IsShootout()
                            ? std::exchange(_processShootoutGoalTrigger, false)
                            : IsClockRunning();
    if (counts) GoalScored(*goal);
}

void GoalKeeping::GoalScored(Goal& goal) {
    const Team& scorers = *GetMatch().FindTeam(goal, true);
    // The advantage is recorded before any event goes out, so listeners get its value from the
    // moment of the goal.
    ScoredGoalInfo info{.Goal = &goal, .ScoringTeamAdvantage = scorers.currentAdvantage()};
    Credit(info, scorers, *Manager().possessionKeeping, Manager().timeKeeping->IsShootout());
    TriggerGoalScored(info);
}

void GoalKeeping::TriggerGoalScored(const ScoredGoalInfo& scoredGoalInfo) {
    // Goes first so that listeners of OnGoalScored find the goal counted and play stopped.
    OnGoalScoredHighPriority(scoredGoalInfo);
    OnGoalScored(scoredGoalInfo);
}

}  // namespace HockeyBase
