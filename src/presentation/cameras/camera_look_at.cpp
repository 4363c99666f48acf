/*
 * Aims and zooms fixed cameras at the puck, using the easing and the cuts of EasingCamera. The
 * clamped kind adds a distance within which it holds still and a limit on its turn.
 */
#include "presentation/cameras/camera_look_at.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"

namespace HockeyBase {

ENGINE_TYPE(CameraLookAt, EasingCamera).Field("fovCurve", &CameraLookAt::fovCurve);
ENGINE_TYPE(CameraLookAtClamp, CameraLookAt)
    .Field("minimumFollowRange", &CameraLookAtClamp::minimumFollowRange)
    .Field("angleRange", &CameraLookAtClamp::angleRange);

bool CameraLookAt::IsSuitableReplayCamera(Engine::Vector3 interestPosition) const {
    return Engine::Sign(interestPosition.z) == Engine::Sign(Position().z);
}

bool CameraLookAt::UpdateTarget(const Match& match) {
    target = &match.GetPuck()->Object();
    // Never asks for a jump, so only a cut or ForceReset causes one.
    return false;
}

void CameraLookAt::UpdatePosition(float share) {
    const Engine::Vector3 toTarget = target->Position() - Position();
    FOV = Engine::Lerp(FOV, fovCurve.Evaluate(Engine::Length(toTarget)), share);
    SetRotation(Engine::Slerp(Rotation(), Engine::LookRotation(toTarget), share));
}

void CameraLookAtClamp::UpdateCamera(float delta) {
    // Returns before the base class runs, so a pending reset waits until the target is farther
    // off.
    if (target && Engine::Distance(Position(), target->Position()) < minimumFollowRange) return;
    CameraLookAt::UpdateCamera(delta);
}

void CameraLookAtClamp::UpdatePosition(float share) {
    CameraLookAt::UpdatePosition(share);
    // Limits the eased result: with an angleRange of 30, a rotation 50 degrees from the mounted
    // one is brought back to 30.
    SetRotation(Engine::RotateTowards(_initialDirection, Rotation(), angleRange));
}

}  // namespace HockeyBase
