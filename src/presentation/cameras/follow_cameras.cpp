/*
 * Composes the shots of the cameras that film from behind the followed team. On an update,
 * EasingCamera calls UpdateTarget, which picks the target and the team's direction, then
 * UpdatePosition, which has the subclass compose a shot and eases towards it. Multiplying by
 * forwardZ lets one set of curves serve both directions of play. The subclasses share Behind and
 * differ in how they choose the point, the backing and the swing.
 */
#include "presentation/cameras/follow_cameras.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_geometry.h"
#include "match/rules/possession_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {

using Engine::Vector3;

ENGINE_TYPE(FollowCamera, EasingCamera)
    .Field("forwardZ", &FollowCamera::forwardZ)
    .Field("alwaysFollowPlayer", &FollowCamera::alwaysFollowPlayer)
    .Field("backingCurve", &FollowCamera::backingCurve)
    .Field("heightCurve", &FollowCamera::heightCurve)
    .Field("lookForwardCurve", &FollowCamera::lookForwardCurve)
    .Field("backingPanCurve", &FollowCamera::backingPanCurve);

ENGINE_TYPE(CameraFollow, FollowCamera)
    .Field("fovCurve", &CameraFollow::fovCurve)
    .Field("twistCurveX", &CameraFollow::twistCurveX)
    .Field("twistCurveY", &CameraFollow::twistCurveY);

ENGINE_TYPE(CameraExtraFollow1, FollowCamera)
    .Field("DefaultFOV", &CameraExtraFollow1::DefaultFOV)
    .Field("MaximumBackingZ", &CameraExtraFollow1::MaximumBackingZ)
    .Field("backingCurveScale", &CameraExtraFollow1::backingCurveScale)
    .Field("twistCurveX", &CameraExtraFollow1::twistCurveX)
    .Field("twistCurveY", &CameraExtraFollow1::twistCurveY);

ENGINE_TYPE(CameraExtraFollow2, FollowCamera)
    .Field("clampXFraction", &CameraExtraFollow2::clampXFraction)
    .Field("possessionOffsetSpeed", &CameraExtraFollow2::possessionOffsetSpeed)
    .Field("DefaultFOV", &CameraExtraFollow2::DefaultFOV)
    .Field("MaximumBackingZ", &CameraExtraFollow2::MaximumBackingZ)
    .Field("possessionOffsetCurve", &CameraExtraFollow2::possessionOffsetCurve);

// The keys span the rink from end to end, but both hold the same value, so the curve is constant
// there.
Engine::Curve FollowCamera::FlatAlong(float value) {
    return Engine::Curve::Linear(-kHalfRinkLength, value, kHalfRinkLength, value);
}

Engine::Curve FollowCamera::FlatAcross(float value) {
    return Engine::Curve::Linear(-kHalfRinkWidth, value, kHalfRinkWidth, value);
}

bool FollowCamera::IsOnRink(Vector3 point) {
    return std::abs(point.x) <= kHalfRinkWidth && std::abs(point.z) <= kHalfRinkLength;
}

bool FollowCamera::UpdateTarget(const Match& match) {
    // The possessor comes first, then with alwaysFollowPlayer the latest holder on record, and the
    // puck if there is neither. A disabled match leads straight to the puck.
    const Player* player = match.IsEnabled() ? match.PossessionPlayer() : nullptr;
    if (!player && match.IsEnabled() && alwaysFollowPlayer) {
        const PossessionKeeping& possession = *match.StateManager->possessionKeeping;
        if (possession.GetPersistentPreviousPossessionPlayerCount() > 0) {
            player = possession.GetPersistentPreviousPossessionPlayer(0);
        }
    }
    target = player ? &player->Object() : &match.GetPuck()->Object();

    const Team* followed = match.HumanTeam() ? match.HumanTeam() : match.HomeTeam();
    // Stores the new direction and compares the old one with it. A change from 1 to -1 moves the
    // wanted position to the target's other side, so the camera jumps instead of sweeping across.
    return std::exchange(forwardZ, followed->forwardZValue) != followed->forwardZValue;
}

void FollowCamera::UpdatePosition(float share) {
    const Shot shot = Compose(target->Position());
    SetPosition(Engine::Lerp(Position(), shot.position, share));
    // The aim is eased as a point, apart from the position. On a jump the share is 1, so no
    // earlier aim lingers.
    _oldLookAt = Engine::Lerp(_oldLookAt, shot.aim, share);
    Object().LookAt(_oldLookAt);
    FOV = Engine::Lerp(FOV, shot.fieldOfView, share);
}

Vector3 FollowCamera::KeepOnRink(Vector3 targetPosition) {
    if (IsOnRink(targetPosition)) _lastTargetPosition = targetPosition;
    return _lastTargetPosition;
}

FollowCamera::Shot FollowCamera::Behind(Vector3 point, float backing, float swingDegrees,
                                        float fieldOfView) const {
    const Engine::Quaternion swing = Engine::AngleAxis(swingDegrees, Engine::kUp);
    // With forwardZ at -1, a point at z 10 and a backing of 12, the camera stands at z 22 when
    // there is no swing.
    const Vector3 standBack =
        swing * Vector3(0, heightCurve.Evaluate(Along(point)), -forwardZ * backing);
    const Vector3 lookAhead = swing * Vector3(0, 0, lookForwardCurve.Evaluate(Along(point))) +
                              Vector3(backingPanCurve.Evaluate(Across(point)), 0, 0);
    // The camera's height ignores the target's, so a bouncing puck does not shake it; only the aim
    // rises, and it never drops below zero.
    return {Vector3(point.x, 0, point.z) + standBack,
            Vector3(point.x, std::max(point.y, 0.0f), point.z) + forwardZ * lookAhead, fieldOfView};
}

FollowCamera::Shot FollowCamera::WithBackingLimit(Shot shot, float maximumZ) const {
    // Holds the camera at the followed team's end: with forwardZ at 1 and a limit of 35.5, a z of
    // -40 becomes -35.5. The aim is left alone.
    if (std::abs(shot.position.z) > maximumZ) shot.position.z = -maximumZ * forwardZ;
    return shot;
}

FollowCamera::Shot CameraFollow::Compose(Vector3 targetPosition) {
    const Vector3 point = KeepOnRink(targetPosition);
    // Either curve can cancel the other: 20 degrees across times 0.5 along gives 10, and a zero in
    // either gives no swing.
    const float swing = twistCurveX.Evaluate(Across(point)) * twistCurveY.Evaluate(Along(point));
    return Behind(point, backingCurve.Evaluate(Along(point)), swing,
                  fovCurve.Evaluate(Along(point)));
}

FollowCamera::Shot CameraExtraFollow1::Compose(Vector3 targetPosition) {
    const Vector3 point = KeepOnRink(targetPosition);
    const float swing = twistCurveX.Evaluate(Across(point)) * twistCurveY.Evaluate(Along(point));
    const float backing =
        backingCurve.Evaluate(Along(point) * backingCurveScale.Evaluate(Across(point)));
    return WithBackingLimit(Behind(point, backing, swing, DefaultFOV), MaximumBackingZ);
}

void CameraExtraFollow2::UpdatePossessionOffset() {
    // The last holder is kept while the puck is loose, so the offset goes on moving the same way
    // until someone else takes it.
    if (GetMatch() && GetMatch()->PossessionPlayer())
        _lastPossessionPlayer = GetMatch()->PossessionPlayer();
    const Team* team = _lastPossessionPlayer ? _lastPossessionPlayer->team.Get() : nullptr;
    const float direction = team && !team->humanControl ? 1 : -1;
    // Moves towards 1 after a computer player's possession and towards 0 otherwise. At a speed of
    // 1 the full change takes a second.
    _possessionZOffsetModifier = Engine::Clamp01(
        _possessionZOffsetModifier + direction * possessionOffsetSpeed * Engine::Time::Delta());
}

FollowCamera::Shot CameraExtraFollow2::Compose(Vector3 targetPosition) {
    UpdatePossessionOffset();
    // On a rink 26 wide, a fraction of 0.2 keeps x between -5.2 and 5.2.
    const float mostX = kRinkWidth * clampXFraction;
    Vector3 point(Engine::Clamp(targetPosition.x, -mostX, mostX), targetPosition.y,
                  targetPosition.z);
    if (IsOnRink(point)) {
        // Pulls the point towards the followed team's own end. The shifted point is what gets
        // stored, so off the rink it is reused as it stands and the offset is not applied twice.
        point.z -=
            possessionOffsetCurve.Evaluate(Along(point)) * forwardZ * _possessionZOffsetModifier;
        _lastTargetPosition = point;
    }
    const float backing = backingCurve.Evaluate(Along(_lastTargetPosition));
    return WithBackingLimit(Behind(_lastTargetPosition, backing, 0, DefaultFOV), MaximumBackingZ);
}

}  // namespace HockeyBase
