#pragma once

#include <optional>
#include <vector>

#include "players/brain/player_state_base.h"

// Skating to order, for cinematics.
namespace HockeyBase {

/// Keeps the velocity he came with for a while, and then fires "Ready".
class PlayerStateDumbCoast : public PlayerStateBase {
public:
    float duration = 0.0f;  ///< seconds left

protected:
    void OnEnter() override;
    void OnFrame() override;

private:
    Engine::Vector2 _initialVelocity;
    float _targetFacingAngle = 0.0f;
};

class PlayerStatePathMovement : public PlayerStateBase {
public:
    std::vector<Engine::Vector2> positions;
    // For each point, on arrival and on the way. A list that is short repeats its last entry.
    std::vector<float> speeds;
    std::vector<float> maxSpeeds;
    bool loop = false;
    float range = 1.0f;  ///< within it a point is reached

protected:
    void OnEnter() override;
    void OnAIStateUpdate() override;

private:
    size_t _pointIndex = 0;
};

class PlayerStateCircleMovement : public PlayerStateBase {
public:
    Engine::Vector2 circleCenter;
    float circleRadius = 1.0f;
    std::optional<float> circleInitialAngle = 0.0f;  ///< where he joins the circle, until he has
    float circleAngleSign = 1.0f;
    float speed = 1.0f;
    float lookAhead = 2.0f;  ///< metres along the circle

protected:
    void OnAIStateUpdate() override;
};

}  // namespace HockeyBase
