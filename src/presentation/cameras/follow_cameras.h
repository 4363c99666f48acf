#pragma once

#include "engine/math/curve.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

class Player;

/// Films play from behind the user's team. Its curves are keyed on where the target is as that team
/// sees it: along the rink (-30.5 at its own end boards) or across it (-13 on its left).
class FollowCamera : public EasingCamera {
public:
    float forwardZ = 1.0f;
    /// A loose puck is not followed; its last holder is.
    bool alwaysFollowPlayer = false;
    Engine::Curve backingCurve = FlatAlong(12);
    Engine::Curve heightCurve = FlatAlong(8);
    Engine::Curve lookForwardCurve = FlatAlong(0);
    Engine::Curve backingPanCurve = FlatAcross(0);  ///< moves the aim sideways

protected:
    struct Shot {
        Engine::Vector3 position, aim;
        float fieldOfView;
    };

    static Engine::Curve FlatAlong(float value);
    static Engine::Curve FlatAcross(float value);
    static bool IsOnRink(Engine::Vector3 point);

    virtual Shot Compose(Engine::Vector3 targetPosition) = 0;
    /// The target, or where it last was on the rink.
    Engine::Vector3 KeepOnRink(Engine::Vector3 targetPosition);
    Shot Behind(Engine::Vector3 point, float backing, float swingDegrees, float fieldOfView) const;
    Shot WithBackingLimit(Shot shot, float maximumZ) const;
    float Along(Engine::Vector3 point) const { return point.z * forwardZ; }
    float Across(Engine::Vector3 point) const { return point.x * forwardZ; }

    Engine::Vector3 _lastTargetPosition;

private:
    bool UpdateTarget(const Match& match) final;
    void UpdatePosition(float share) final;

    Engine::Vector3 _oldLookAt;
};

/// The medium height. It swings round the target by the product of its two twist curves.
class CameraFollow : public FollowCamera {
public:
    Engine::Curve fovCurve = FlatAlong(50);
    Engine::Curve twistCurveX = FlatAcross(0);  ///< degrees
    Engine::Curve twistCurveY = FlatAlong(1);

private:
    Shot Compose(Engine::Vector3 targetPosition) override;
};

/// The low one, which never backs far into the stands.
class CameraExtraFollow1 : public FollowCamera {
public:
    float DefaultFOV = 30.0f;
    float MaximumBackingZ = 35.5f;
    Engine::Curve backingCurveScale = FlatAcross(1);  ///< on the key of the backing curve
    Engine::Curve twistCurveX = FlatAcross(0);
    Engine::Curve twistCurveY = FlatAlong(1);

private:
    Shot Compose(Engine::Vector3 targetPosition) override;
};

/// The high one. It keeps to the middle, and drops back while the computer has the puck.
class CameraExtraFollow2 : public FollowCamera {
public:
    float clampXFraction = 0.2f;         ///< of the rink's width, to either side
    float possessionOffsetSpeed = 1.0f;  ///< share of the offset each second
    float DefaultFOV = 30.0f;
    float MaximumBackingZ = 35.5f;
    Engine::Curve possessionOffsetCurve = FlatAlong(12);

private:
    Shot Compose(Engine::Vector3 targetPosition) override;
    void UpdatePossessionOffset();

    Engine::Ref<Player> _lastPossessionPlayer;
    float _possessionZOffsetModifier = 0.0f;
};

}  // namespace HockeyBase
