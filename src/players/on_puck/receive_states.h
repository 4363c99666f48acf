#pragma once

#include "match/rink/rink_geometry.h"
#include "players/brain/player_state_base.h"

// Meeting a pass.
namespace HockeyBase {

/// Skates to where the pass will come, without going offside, and gives it up if it is late.
class PlayerStatePrepareReceivePass : public PlayerStateBase {
public:
    /// How far up-ice he waits for a puck that has yet to enter the zone.
    static constexpr float kOnSideWaitingLine = kBlueLineOffset - 1.0f;

    Engine::Vector2 targetPosition;
    float targetTime = Engine::kInfinity;  ///< game time
    float timeLeniancy = 0.2f;

protected:
    void OnEnter() override;
    void OnFrame() override;

private:
    void UpdateExpectPuck();
    bool MustWaitOnSide() const;

    Engine::Vector2 _initialVelocity;
    float _targetFacingAngle = 0.0f;
};

/// Meets it with a shot.
class PlayerStatePrepareReceiveOneTimer : public PlayerStatePrepareReceivePass {
public:
    float shotSetupTime = 0.0f;  ///< seconds before the puck is due

protected:
    void OnFrame() override;
};

}  // namespace HockeyBase
