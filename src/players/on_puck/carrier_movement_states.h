#pragma once

#include "players/brain/player_state_base.h"

// The ways of carrying the puck, one for each "MovementMode" from 5 to 11.
namespace HockeyBase {

/// Straight up the ice, giving opponents a wide berth.
class PlayerStateMoveUp : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;
};

// These two skate along the blue line while a team-mate comes back on side.

class PlayerStateAvoidOffsideToCenter : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;
};

class PlayerStateAvoidOffsideToSide : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;
};

/// A movement that the carrier's decider was told to hold, and that knows when it is over.
class PlayerStateReactiveMovement : public PlayerStateBase {
protected:
    void ReleaseDecision();
};

/// Creeps out of his own end until the power play is in shape.
class PlayerStateWaitForFormation : public PlayerStateReactiveMovement {
protected:
    void OnFrame() override;

private:
    bool IsEveryoneInPlace() const;
};

/// Flat out at the goal, through whoever is in the way.
class PlayerStatePossessionQuickBreak : public PlayerStateReactiveMovement {
protected:
    void OnFrame() override;
    void OnAIStateUpdate() override;
};

/// Out from behind the net, on the side he is already going to.
class PlayerStateMoveRoundGoal : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;
};

class PlayerStateMoveTowardsGoal : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;
};

}  // namespace HockeyBase
