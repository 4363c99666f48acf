#pragma once

#include "players/brain/player_state_base.h"

namespace HockeyBase {

class GoaliePlayer;
class GoalieStateManager;
class HockeyGoalieMotion;

/// A behaviour that only a goalie's brain can carry.
class GoalieStateBlank : public PlayerStateBlank {
protected:
    GoalieStateManager& GoalieManager() const;
    GoaliePlayer& Goalie() const;
    HockeyGoalieMotion& GoalieMotion() const;
};

/// For a state: it takes its first step on entry.
class GoalieStateBase : public GoalieStateBlank {
protected:
    void OnEnter() override { Begin(); }
};

/// For a machine: it goes on thinking while the states inside change.
class GoalieStateMachineBase : public GoalieStateBlank {
protected:
    void OnEnterMachine() override { Begin(); }
};

}  // namespace HockeyBase
