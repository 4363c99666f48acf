#pragma once

#include <optional>

#include "players/brain/action_state.h"

// Getting the puck away, towards the corner that he faces on his side of the ice.
namespace HockeyBase {

class PlayerStateClearance : public PlayerStateAction {
public:
    void SetClearanceVelocity(Engine::Vector3 clearanceVelocity);
    void SetClearanceTargetPosition(Engine::Vector2 position) { _targetPosition = position; }

protected:
    virtual float ClearanceSpeed(float intensity) const = 0;
    virtual Engine::Vector2 ChooseBestClearanceTarget() const = 0;
    Engine::Vector2 FacedCorner() const;

    void OnEnter() override;
    void OnFrame() override;
    void OnHitEvent() override;
    void OnExit() override;

private:
    Engine::Vector3 ComputeClearanceVelocity() const;

    std::optional<Engine::Vector2> _targetPosition;  ///< where it should land
    Engine::Vector3 _targetVelocity;                 ///< zero to work it out from that
};

/// A high lob, most of the way.
class PlayerStateFloatClearance : public PlayerStateClearance {
protected:
    float ClearanceSpeed(float intensity) const override;
    Engine::Vector2 ChooseBestClearanceTarget() const override;
};

/// A drive at the boards before the corner.
class PlayerStateHardClearance : public PlayerStateClearance {
protected:
    float ClearanceSpeed(float intensity) const override;
    Engine::Vector2 ChooseBestClearanceTarget() const override;
};

}  // namespace HockeyBase
