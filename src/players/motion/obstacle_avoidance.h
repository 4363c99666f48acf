#pragma once

#include "engine/math/vector.h"
#include "players/motion/avoidance_option.h"

namespace HockeyBase {

class Player;

/// The way round the nearest obstacle.
struct AvoidanceResult {
    float closestDistance = Engine::kInfinity;  ///< infinite if nothing is in the way
    Engine::Vector2 targetVelocity;
    Engine::Vector2 targetHeading;  ///< zero if no way out is better than another

    bool IsObstructed() const { return closestDistance < Engine::kInfinity; }
};

/// Looks ahead along one wanted velocity. Every obstacle is a circle, and the nearest one wins.
class ObstacleAvoidance {
public:
    ObstacleAvoidance(Engine::Vector2 position, Engine::Vector2 velocity, float lookahead)
        : _position(position), _velocity(velocity), _lookahead(lookahead) {}

    void ComputeAvoidance(AvoidanceOption options, const Player& player);
    void ComputePlayerToRinkWallAvoidance();
    void ComputePlayerToGoalAreaAvoidance(float zSide);
    void ComputePlayerToGoalNetAvoidance(float zSide);
    void ComputePlayerToPlayerAvoidance(const Player& otherPlayer, float wideFactor);
    void ComputeAvoidance(Engine::Vector2 otherPosition, Engine::Vector2 otherVelocity,
                          float combinedRadius, float timeRange);

    const AvoidanceResult& Result() const { return _result; }

private:
    void AvoidOtherPlayers(const Player& player, float opponentWideFactor);

    Engine::Vector2 _position;
    Engine::Vector2 _velocity;
    float _lookahead;  ///< seconds
    AvoidanceResult _result;
};

}  // namespace HockeyBase
