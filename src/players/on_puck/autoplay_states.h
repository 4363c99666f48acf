#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "players/brain/player_state_base.h"

// How the autopilot keeps the puck in the attacking zone until the human shoots or passes: it
// holds in front, runs past a post when it can, and comes round to the front again.
namespace HockeyBase {

/// A ring of steps that the carrier could take, rated by how far each takes him from a chaser.
struct ChaserCircleTargetPointSet {
    struct CircleTargetPoint {
        Engine::Vector2 Position;
        float ChaserDistance = 0.0f;
        float ChaserDistanceNormalised = 0.0f;  ///< 1 is the safest
        bool IllegalPosition = false;
    };

    explicit ChaserCircleTargetPointSet(Engine::Vector2 carrier);

    void MeasureFrom(Engine::Vector2 chaser);
    void NormaliseChaserDistances();
    bool AllPositionsIllegal() const;
    /// Nothing if no legal point rates above 0.
    std::optional<Engine::Vector2> GetSafestPoint() const;

    std::array<CircleTargetPoint, 20> CircleTargetPoints;
};

class PlayerStateAutoplayInFrontOfGoal : public PlayerStateBase {
public:
    /// The rating of a point by its distance from an edge, from 0 on it to 1 at three metres.
    Engine::Curve EdgeGravityWellProfile;

protected:
    void OnAIStateUpdate() override;

private:
    bool TryChargeFarPost();
    int GetThreatCount(Engine::Vector2 threatPosition) const;
    void KeepAwayFromChasers();
    std::vector<Engine::Vector2> CurrentChasers() const;
    ChaserCircleTargetPointSet RateSteps(std::vector<Engine::Vector2> chasers) const;
    void ApplyEdgeAdjustment(ChaserCircleTargetPointSet& set) const;
};

class PlayerStateAutoplayRunAtGoal : public PlayerStateBase {
public:
    void SetGoalSide(bool rightSide) { _rightSide = rightSide; }

protected:
    void OnAIStateUpdate() override;

private:
    bool _rightSide = false;
};

class PlayerStateAutoplayReturnToFrontOfGoal : public PlayerStateBase {
public:
    // For the right-hand side of the end at +y.
    float BehindGoalPositionY = 29.5f;
    float GoalLinePositionXRight = 8.5f;
    Engine::Vector2 SwitchToFrontOfGoalPosition{6.7f, 20.9f};
    float WaypointRange = 2.0f;
    std::vector<Engine::Vector2> Waypoints;

protected:
    void OnEnter() override;
    void OnAIStateUpdate() override;
    void OnExit() override { Waypoints.clear(); }

private:
    /// Round the back of the net if he faces that way, and otherwise out of the near corner.
    void SelectBestPathBackToFrontOfGoal();
    std::optional<Engine::Vector2> GetTargetWaypointPosition();

    size_t _waypointIndex = 0;
};

}  // namespace HockeyBase
