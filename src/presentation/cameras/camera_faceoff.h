#pragma once

#include "match/rink/rink_geometry.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

/// Looks at the next faceoff spot from the side of the rink's long axis. It moves only when it is
/// cut to.
class CameraFaceoff : public GameCamera {
public:
    RinkFaceoffLocation FaceoffLocation = RinkFaceoffLocation::Center;
    float LookAtHeight = 0.0f;
    float CameraHeight = 1.0f;
    float CameraDistance = 1.0f;
    float CameraFOV = 80.0f;
    bool RandomiseAngle = true;

    bool IsSuitableReplayCamera(Engine::Vector3) const override { return false; }
    void OnFaceoffLocationSet(RinkFaceoffLocation location) { FaceoffLocation = location; }

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace HockeyBase
