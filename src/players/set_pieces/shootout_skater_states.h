#pragma once

#include "players/brain/player_state_base.h"

// A skater's turn in a shootout.
namespace HockeyBase {

/// Comes up behind the puck at centre ice.
class PlayerStateShootoutPrepare : public PlayerStateBase {
public:
    float MaximumSpeed = 3.0f;

protected:
    void OnAIStateUpdate() override;
};

/// The computer's run: it swings wide, cuts back across the slot, and shoots on the way.
class PlayerStateShootoutDribble : public PlayerStateMachineBase {
public:
    float DribbleSpeed = 3.0f;
    // Metres from a point just in front of the goal.
    float ForceShotY = 2.0f;  ///< along the rink
    float ForceShotDistance = 5.6f;
    float AllowShotDistance = 12.0f;

protected:
    void OnEnter() override { GenerateKeyPoints(); }
    void OnFrame() override;
    void OnAIStateUpdate() override;

private:
    void GenerateKeyPoints();
    void UpdateBezierPoint();

    Engine::Vector2 _keyPointA;  ///< the curve's control point
    Engine::Vector2 _keyPointB;  ///< its end
    float _bezierDelta = 0.0f;
    Engine::Vector2 _bezierPoint;
    Engine::Vector2 _bezierNormal;  ///< the direction of travel there
};

class PlayerStateEndShootout : public PlayerStateBase {
protected:
    void OnEnter() override;
};

}  // namespace HockeyBase
