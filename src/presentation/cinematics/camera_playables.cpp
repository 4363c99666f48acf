/*
 * Works out where a cinematic's camera stands, where it looks and how wide its view is, then hands
 * that to the bound camera. A clip copies its template into a fresh behaviour and resolves the
 * scene names that it holds. PrepareFrame then asks the behaviour's Compose for a bare pose, adds
 * wobble and field of view, and keeps the result. The mixer reads that stored pose, so a shot must
 * be prepared before the mixer runs in order to show the current frame.
 */
#include "presentation/cinematics/camera_playables.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "engine/math/noise.h"
#include "engine/timeline/timeline_player.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

using Engine::Vector3;
using Pose = CameraPlayableBehaviour::Pose;

// The match and the two locations are not listed, because CameraPlayableClip::Resolve fills them
// in when the playable is created.
ENGINE_TYPE(CameraPlayableBehaviour)
    .Field("StartFOV", &CameraPlayableBehaviour::StartFOV)
    .Field("EndFOV", &CameraPlayableBehaviour::EndFOV)
    .Field("PositionWobbleScale", &CameraPlayableBehaviour::PositionWobbleScale)
    .Field("PositionWobbleSpeed", &CameraPlayableBehaviour::PositionWobbleSpeed)
    .Field("RotationWobbleScale", &CameraPlayableBehaviour::RotationWobbleScale)
    .Field("RotationWobbleSpeed", &CameraPlayableBehaviour::RotationWobbleSpeed)
    .Field("Curve", &CameraPlayableBehaviour::Curve);
ENGINE_TYPE(CameraPlayableDollyBehaviour, CameraPlayableBehaviour);
ENGINE_TYPE(CameraPlayableDollyTrackBehaviour, CameraPlayableBehaviour);
ENGINE_TYPE(CameraPlayableDollyTrackPlayerBehaviour, CameraPlayableBehaviour)
    .Field("TrackYOffset", &CameraPlayableDollyTrackPlayerBehaviour::TrackYOffset)
    .Field("HomeTeam", &CameraPlayableDollyTrackPlayerBehaviour::HomeTeam)
    .Field("PlayerPosition", &CameraPlayableDollyTrackPlayerBehaviour::PlayerPosition);
ENGINE_TYPE(CameraPlayableDollyTrackInFrontOfPlayerBehaviour,
            CameraPlayableDollyTrackPlayerBehaviour)
    .Field("CameraY", &CameraPlayableDollyTrackInFrontOfPlayerBehaviour::CameraY)
    .Field("DistanceForward", &CameraPlayableDollyTrackInFrontOfPlayerBehaviour::DistanceForward);

ENGINE_TYPE(CameraPlayableClip, Engine::TimelineClip)
    .Field("StartLocation", &CameraPlayableClip::StartLocation)
    .Field("EndLocation", &CameraPlayableClip::EndLocation)
    .Field("Match", &CameraPlayableClip::Match);
// The CameraShotClip template in between is passed over: the base named is CameraPlayableClip,
// which holds the fields to inherit.
ENGINE_TYPE(CameraPlayableDollyClip, CameraPlayableClip)
    .Field("Template", &CameraPlayableDollyClip::Template);
ENGINE_TYPE(CameraPlayableDollyTrackClip, CameraPlayableClip)
    .Field("TrackLook", &CameraPlayableDollyTrackClip::TrackLook)
    .Field("Template", &CameraPlayableDollyTrackClip::Template);
ENGINE_TYPE(CameraPlayableDollyTrackPlayerClip, CameraPlayableClip)
    .Field("Template", &CameraPlayableDollyTrackPlayerClip::Template);
ENGINE_TYPE(CameraPlayableDollyTrackInFrontOfPlayerClip, CameraPlayableClip)
    .Field("Template", &CameraPlayableDollyTrackInFrontOfPlayerClip::Template);
ENGINE_TYPE(CameraPlayableTrack, Engine::TimelineTrack);

namespace {

/// Each axis reads its own row of the noise.
Vector3 Wobble(Vector3 speed, Vector3 scale, float time) {
    // An axis with zero speed keeps reading the same point, which gives a fixed offset; a zero
    // scale is what turns the wobble off.
    const Vector3 noise(Engine::GradientNoise(speed.x * time, 0),
                        Engine::GradientNoise(speed.y * time, 0.33f),
                        Engine::GradientNoise(speed.z * time, 0.66f));
    // A reading of 0.5 means no offset: with a scale of 2, a reading of 0.75 gives 0.5 and one of
    // 0.25 gives -0.5.
    return (noise - 0.5f) * scale;
}

}  // namespace

Vector3 CameraPlayableBehaviour::GetPositionWobble(float time) const {
    return Wobble(PositionWobbleSpeed, PositionWobbleScale, time);
}

Engine::Quaternion CameraPlayableBehaviour::GetRotationWobble(float time) const {
    return Engine::FromEuler(Wobble(RotationWobbleSpeed, RotationWobbleScale, time));
}

// The curve shapes the travel and the field of view together. With the default curve, 2 seconds
// into an 8 second clip gives a progress of 0.25, so a field of view going from 60 to 40 stands at
// 55.
void CameraPlayableBehaviour::PrepareFrame(const Engine::ClipTime& time) {
    const float progress = Curve.Evaluate(static_cast<float>(time.time / time.duration));
    // An empty result replaces the last frame's pose too, so the mixer never shows a stale one.
    _pose = Compose(progress);
    if (!_pose) return;
    // Wobble runs on seconds, not on progress, so neither the clip's length nor its curve changes
    // its pace.
    _pose->Position += GetPositionWobble(static_cast<float>(time.time));
    // Multiplying on the right turns the camera about its own axes, after the shot has aimed it.
    _pose->Rotation *= GetRotationWobble(static_cast<float>(time.time));
    _pose->FOV = Engine::Lerp(StartFOV, EndFOV, progress);
}

// With only one location set the camera stays there, and with neither it gets a default vector.
Vector3 CameraPlayableBehaviour::DollyPosition(float progress) const {
    if (StartLocation && EndLocation)
        return Engine::Lerp(StartLocation->Position(), EndLocation->Position(), progress);
    const Engine::SceneObject* only = StartLocation ? StartLocation : EndLocation;
    return only ? only->Position() : Vector3();
}

std::optional<Pose> CameraPlayableDollyBehaviour::Compose(float progress) const {
    // Each end stands in for a missing other one, so testing `from` alone covers both.
    const Engine::SceneObject* from = StartLocation ? StartLocation : EndLocation;
    const Engine::SceneObject* to = EndLocation ? EndLocation : StartLocation;
    if (!from) return Pose{};
    return Pose{DollyPosition(progress), Engine::Slerp(from->Rotation(), to->Rotation(), progress)};
}

std::optional<Pose> CameraPlayableDollyTrackBehaviour::Compose(float progress) const {
    // The aim is taken from the position before wobble, so wobble shifts the picture and is not
    // corrected for.
    const Vector3 position = DollyPosition(progress);
    return Pose{position, TrackLook ? Engine::LookRotation(TrackLook->Position() - position)
                                    : Engine::Quaternion()};
}

// The player is looked up once, as the clip starts, so the shot stays with him even if another
// becomes active in that position. It needs the match that Resolve has set.
void CameraPlayableDollyTrackPlayerBehaviour::OnPlay() {
    if (!Match) return;
    const Player* player =
        (HomeTeam ? Match->HomeTeam() : Match->AwayTeam())->GetActivePlayer(PlayerPosition);
    if (player) _trackLook = &player->Object();
}

Pose CameraPlayableDollyTrackPlayerBehaviour::LookingFrom(Vector3 position) const {
    if (!_trackLook) return {position};
    // The offset lifts the aim above his origin: with an origin at height 0 and an offset of 1.4,
    // the camera looks at height 1.4.
    return {position,
            Engine::LookRotation(_trackLook->Position() + Engine::kUp * TrackYOffset - position)};
}

std::optional<Pose> CameraPlayableDollyTrackPlayerBehaviour::Compose(float progress) const {
    return LookingFrom(DollyPosition(progress));
}

// Progress is ignored, since the place follows the player; the curve then affects only the field
// of view. For a player at (2, 0, 5) facing (0, 0, 1), the defaults put the camera at (2, 1, 8.5),
// looking back at him.
std::optional<Pose> CameraPlayableDollyTrackInFrontOfPlayerBehaviour::Compose(float) const {
    // Without a player there is no place to stand, so the mixer leaves the camera alone.
    if (!_trackLook) return std::nullopt;
    const Vector3 ahead = _trackLook->Position() + _trackLook->Forward() * DistanceForward;
    return LookingFrom({ahead.x, CameraY, ahead.z});
}

void CameraPlayableClip::Resolve(CameraPlayableBehaviour& behaviour,
                                 const Engine::TimelinePlayer& player) const {
    behaviour.StartLocation = player.Resolve(StartLocation);
    behaviour.EndLocation = player.Resolve(EndLocation);
    // The member `Match` is a name here and hides the class, hence the qualified type. If the name
    // finds nothing, the behaviour keeps the match it was copied with.
    if (const Engine::SceneObject* match = player.Resolve(Match))
        behaviour.Match = match->GetComponent<HockeyBase::Match>();
}

// Overrides the shared version because this shot has a fourth name to resolve. Working on a copy
// keeps the resolved objects out of the template.
std::unique_ptr<Engine::PlayableBehaviour> CameraPlayableDollyTrackClip::CreatePlayable(
    const Engine::TimelinePlayer& player) const {
    auto behaviour = std::make_unique<CameraPlayableDollyTrackBehaviour>(Template);
    Resolve(*behaviour, player);
    behaviour->TrackLook = player.Resolve(TrackLook);
    return behaviour;
}

void CameraPlayableMixerBehaviour::ProcessFrame(std::span<const Engine::MixerInput> inputs,
                                                Engine::Component* binding) {
    auto* camera = dynamic_cast<PlayableGameCamera*>(binding);
    // Weights are not blended: with inputs at 0.3 and 0.7, the one at 0.3 gets the whole camera if
    // it comes first.
    const auto playing = std::ranges::find_if(
        inputs, [](const Engine::MixerInput& input) { return input.weight != 0; });
    if (!camera || playing == inputs.end()) return;
    const auto* shot = dynamic_cast<const CameraPlayableBehaviour*>(playing->behaviour.get());
    // A first shot without a pose does not pass the camera on to a later one; the camera keeps its
    // last pose.
    if (!shot || !shot->CurrentPose()) return;
    camera->Object().SetPose(shot->CurrentPose()->Position, shot->CurrentPose()->Rotation);
    camera->FOV = shot->CurrentPose()->FOV;
}

}  // namespace HockeyBase
