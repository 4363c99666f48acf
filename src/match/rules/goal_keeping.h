#pragma once

#include "engine/core/event.h"
#include "match/rules/rule_keeper.h"
#include "match/rules/rulebook.h"

namespace HockeyBase {

class Goal;
class Player;

struct ScoredGoalInfo {
    Engine::Ref<Player> ScoringPlayer;  ///< any of the three may be missing
    Engine::Ref<Player> AssistPlayer;
    Engine::Ref<Player> SecondAssistPlayer;
    Engine::Ref<HockeyBase::Goal> Goal;
    Rulebook::AdvantageType ScoringTeamAdvantage = Rulebook::AdvantageType::NoAdvantage;

    bool OwnGoal() const;
};
using GoalScoredEvent = Engine::Event<const ScoredGoalInfo&>;

/// Decides whether a puck in the net is a goal, and whose.
class GoalKeeping : public RuleKeeper {
public:
    GoalScoredEvent OnGoalScoredHighPriority;  ///< counts the goal and stops play
    GoalScoredEvent OnGoalScored;

    void OnPuckEnteredGoal(Goal* goal);
    void GoalScored(Goal& goal);
    void TriggerGoalScored(const ScoredGoalInfo& scoredGoalInfo);

    void OnStart() override;

private:
    void OnShootoutInPlay() { _processShootoutGoalTrigger = true; }

    bool _processShootoutGoalTrigger = false;  ///< an attempt scores at most once
};

}  // namespace HockeyBase
