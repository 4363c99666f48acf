#pragma once

#include "players/goalie/goalie_state_base.h"
#include "players/motion/avoidance_option.h"
#include "players/off_puck/formation_states.h"
#include "players/set_pieces/ceremony_states.h"

// A goalie between shots.
namespace HockeyBase {

// The two machines of play without the puck. Both smother a puck that comes within reach.

class GoalieStateTeamPossession : public GoalieStateMachineBase {
protected:
    void OnAIStateUpdate() override;
};

class GoalieStateWithoutPossession : public GoalieStateMachineBase {
protected:
    void OnAIStateUpdate() override;
};

// The three deciders act on entry only.

class GoalieStateDecideMovementTeamPossession : public GoalieStateBase {
protected:
    void OnEnter() override;
};

class GoalieStateDecideMovementWithoutPossession : public GoalieStateBase {
protected:
    void OnEnter() override;
};

/// The nearer the puck, the lower he gets.
class GoalieStateDecideStance : public GoalieStateBase {
protected:
    void OnEnter() override;
};

/// Never comes out of the crease.
class GoalieStateCoverGoal : public PlayerStateFollowFormation {
protected:
    void OnAIStateUpdate() override { FollowFormationGoalie(true); }
};

/// Glides to a stop, facing up-ice.
class GoalieStateIdle : public PlayerStateBase {
public:
    float Deceleration = 3.0f;
    AvoidanceOption Avoidance = AvoidanceOption::AllNormal;

protected:
    void OnAIStateUpdate() override;
    void OnHumanStateUpdate(HumanController& human) override;
};

/// Also picks himself up from the save that failed.
class GoalieStateDeject : public PlayerStateDeject {
protected:
    void OnEnter() override;
    void OnFrame() override;
};

}  // namespace HockeyBase
