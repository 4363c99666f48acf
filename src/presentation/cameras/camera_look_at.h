#pragma once

#include "engine/math/curve.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

/// Stays where it is, and turns and zooms after the puck.
class CameraLookAt : public EasingCamera {
public:
    Engine::Curve fovCurve = Engine::Curve::Linear(0, 50, 10, 50);  ///< by metres to the puck

    /// At the end of the rink where it stands.
    bool IsSuitableReplayCamera(Engine::Vector3 interestPosition) const override;

protected:
    bool UpdateTarget(const Match& match) override;
    void UpdatePosition(float share) override;
};

/// One that turns only so far from the way it was mounted.
class CameraLookAtClamp : public CameraLookAt {
public:
    float minimumFollowRange = 0.0f;  ///< it holds still while the puck is nearer
    float angleRange = 180.0f;        ///< degrees

    void OnCreate() override { _initialDirection = Rotation(); }
    void UpdateCamera(float delta) override;

private:
    void UpdatePosition(float share) override;

    Engine::Quaternion _initialDirection;
};

}  // namespace HockeyBase
