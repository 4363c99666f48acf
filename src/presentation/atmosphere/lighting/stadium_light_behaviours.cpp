/*
 * Holds the things a show light can do: face the camera, go out after a time, sweep, or follow a
 * player. Each behaviour finds its light among its parents when created, and reaches the match
 * through it. None has an engine Update here; the light calls UpdateBehaviour, which can come
 * before the match is set or before OnStart, so the methods that depend on these check for them
 * first.
 */
#include "presentation/atmosphere/lighting/stadium_light_behaviours.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/light_cone.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/rink_geometry.h"
#include "match/rink/stadium.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/atmosphere/lighting/flare_billboards.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/lighting/stadium_lights.h"

namespace HockeyBase {

using Billboard = StadiumLightBehaviourBillboardFaceCamera;
using DisableAfterDuration = StadiumLightBehaviourDisableAfterDuration;
using SineMovement = StadiumLightBehaviourSineMovement;
using TrackPlayer = StadiumLightBehaviourTrackPlayer;

ENGINE_TYPE(StadiumLightBehaviourBase, Engine::Component);

ENGINE_TYPE(Billboard, StadiumLightBehaviourBase)
    .Field("WidthScale", &Billboard::WidthScale)
    .Field("HeightScale", &Billboard::HeightScale)
    .Field("ZRotation", &Billboard::ZRotation)
    .Field("HighlightConeSize", &Billboard::HighlightConeSize)
    .Field("MinimumSize", &Billboard::MinimumSize)
    .Field("MaximumSize", &Billboard::MaximumSize);

ENGINE_TYPE(DisableAfterDuration, StadiumLightBehaviourBase)
    .Field("Duration", &DisableAfterDuration::Duration);

ENGINE_TYPE(SineMovement, StadiumLightBehaviourBase)
    .Field("AmplitudeXRange", &SineMovement::AmplitudeXRange)
    .Field("AmplitudeYRange", &SineMovement::AmplitudeYRange)
    .Field("SpeedXRange", &SineMovement::SpeedXRange)
    .Field("SpeedYRange", &SineMovement::SpeedYRange);

ENGINE_TYPE(TrackPlayer, StadiumLightBehaviourBase)
    .Field("HomeTeam", &TrackPlayer::HomeTeam)
    .Field("PlayerPosition", &TrackPlayer::PlayerPosition)
    .Field("DisableLightWhenPlayerOutOfBounds", &TrackPlayer::DisableLightWhenPlayerOutOfBounds);

void StadiumLightBehaviourBase::OnCreate() {
    _stadiumLight = Object().GetComponentInParent<StadiumLightBase>();
}

void Billboard::UpdateBehaviour() {
    const Match* match = _stadiumLight->GetMatch();
    // GetMatch is null until the light has been set up, and the stadium may have no camera yet;
    // the billboard then stays as it is.
    if (!match || !match->GetStadium()->camera) return;
    // Filled by position, so the order must match the fields of FlareLayerSettings. The seventh,
    // angleConeMaxSize, keeps its default of 0, which puts full size only on the axis itself.
    const FlareLayerSettings look{WidthScale,        HeightScale, ZRotation,
                                  HighlightConeSize, MinimumSize, MaximumSize};
    look.Face(Object(), *match->GetStadium()->camera);
}

void DisableAfterDuration::UpdateBehaviour() {
    // Time adds up only in frames in which the light is updated, so a group that is off does not
    // use up the duration.
    _elapsed += Engine::Time::Delta();
    if (_elapsed > Duration) Object().SetActive(false);
}

void SineMovement::OnStart() {
    // Drawn from the show's own source, so that the number of sweeping lights cannot shift the
    // random numbers of play. Each light draws its own speed, amplitude and phase, which keeps
    // neighbours out of step.
    Engine::RandomSource& random = StadiumLightManager::ShowRandom();
    _startRotation = Engine::ToEuler(Object().Rotation());
    _speed = {SpeedXRange.Lerp(random.Value()), SpeedYRange.Lerp(random.Value())};
    _amplitude = {AmplitudeXRange.Lerp(random.Value()), AmplitudeYRange.Lerp(random.Value())};
    _phase = {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)};
}

void SineMovement::UpdateBehaviour() {
    // The group may update the light before OnStart has run. Without this check the light would
    // swing about a zero rotation instead of its own.
    if (!HasStarted()) return;
    _phase += _speed;
    // Added to the starting angles and not to the current ones, so the sweep cannot drift. With an
    // amplitude of 10 the pitch stays within 10 degrees either way; roll is left alone.
    const Engine::Vector3 swing(glm::sin(_phase) * _amplitude, 0);
    Object().SetRotation(Engine::FromEuler(_startRotation + swing));
}

void TrackPlayer::OnCreate() {
    // Must come first: it sets _stadiumLight, which the next line reads.
    StadiumLightBehaviourBase::OnCreate();
    _lightBeam = _stadiumLight->Object().GetComponent<Engine::LightCone>();
}

void TrackPlayer::UpdateBehaviour() {
    // Looked up again each update until a player is found, then kept, so a later change of who
    // plays the position is not followed.
    if (const Match* match = _stadiumLight->GetMatch(); match && !_player) {
        _player =
            (HomeTeam ? match->HomeTeam() : match->AwayTeam())->GetFormationPlayer(PlayerPosition);
    }
    if (!_player) return;

    const Engine::Vector3 target = _player->Position();
    _stadiumLight->SetRotationToTargetPosition(target);
    if (DisableLightWhenPlayerOutOfBounds && _lightBeam) {
        // The rink is centred on the origin, with its width along x and its length along z. A
        // player exactly on the limit counts as out. The light goes on turning after him while the
        // cone is off.
        _lightBeam->SetEnabled(std::abs(target.x) < kHalfRinkWidth &&
                               std::abs(target.z) < kHalfRinkLength);
    }
}

}  // namespace HockeyBase
