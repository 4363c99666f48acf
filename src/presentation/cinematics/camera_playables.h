#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_asset.h"
#include "players/player_position.h"

namespace HockeyBase {

class Match;

/// One shot of a cinematic. It works out a pose, which its track's mixer gives to the camera.
class CameraPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    struct Pose {
        Engine::Vector3 Position;
        Engine::Quaternion Rotation;
        float FOV = 0;
    };

    Engine::Ref<HockeyBase::Match> Match;
    Engine::Ref<Engine::SceneObject> StartLocation, EndLocation;
    float StartFOV = 60, EndFOV = 60;
    Engine::Vector3 PositionWobbleScale, PositionWobbleSpeed;  ///< metres; per second
    Engine::Vector3 RotationWobbleScale, RotationWobbleSpeed;  ///< degrees; per second
    Engine::Curve Curve = Engine::Curve::Linear(0, 0, 1, 1);   ///< progress by share of the clip

    /// Nothing while the shot lacks its subject.
    const std::optional<Pose>& CurrentPose() const { return _pose; }
    Engine::Vector3 GetPositionWobble(float time) const;
    Engine::Quaternion GetRotationWobble(float time) const;

    void PrepareFrame(const Engine::ClipTime& time) final;

protected:
    /// Without wobble and field of view.
    virtual std::optional<Pose> Compose(float progress) const = 0;
    Engine::Vector3 DollyPosition(float progress) const;

private:
    std::optional<Pose> _pose;
};

/// Moves and turns from one location to the other.
class CameraPlayableDollyBehaviour : public CameraPlayableBehaviour {
private:
    std::optional<Pose> Compose(float progress) const override;
};

/// Moves from one location to the other, looking at a third.
class CameraPlayableDollyTrackBehaviour : public CameraPlayableBehaviour {
public:
    Engine::Ref<Engine::SceneObject> TrackLook;

private:
    std::optional<Pose> Compose(float progress) const override;
};

/// Moves from one location to the other, looking at a player.
class CameraPlayableDollyTrackPlayerBehaviour : public CameraPlayableBehaviour {
public:
    float TrackYOffset = 1.4f;
    bool HomeTeam = true;
    HockeyBase::PlayerPosition PlayerPosition = PlayerPosition::Center;

    void OnPlay() override;
    void OnPause() override { _trackLook = nullptr; }

protected:
    std::optional<Pose> Compose(float progress) const override;
    Pose LookingFrom(Engine::Vector3 position) const;

    Engine::Ref<Engine::SceneObject> _trackLook;
};

/// Backs away in front of a player as he skates.
class CameraPlayableDollyTrackInFrontOfPlayerBehaviour
    : public CameraPlayableDollyTrackPlayerBehaviour {
public:
    float CameraY = 1.0f;
    float DistanceForward = 3.5f;

private:
    std::optional<Pose> Compose(float progress) const override;
};

/// Its three names are resolved by the timeline's player.
class CameraPlayableClip : public Engine::TimelineClip {
public:
    std::string StartLocation, EndLocation;
    std::string Match = "Match";

protected:
    void Resolve(CameraPlayableBehaviour& behaviour, const Engine::TimelinePlayer& player) const;
};

template <class Behaviour>
class CameraShotClip : public CameraPlayableClip {
public:
    Behaviour Template;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(
        const Engine::TimelinePlayer& player) const override {
        auto behaviour = std::make_unique<Behaviour>(Template);
        Resolve(*behaviour, player);
        return behaviour;
    }
};

class CameraPlayableDollyClip : public CameraShotClip<CameraPlayableDollyBehaviour> {};
class CameraPlayableDollyTrackPlayerClip
    : public CameraShotClip<CameraPlayableDollyTrackPlayerBehaviour> {};
class CameraPlayableDollyTrackInFrontOfPlayerClip
    : public CameraShotClip<CameraPlayableDollyTrackInFrontOfPlayerBehaviour> {};

class CameraPlayableDollyTrackClip : public CameraShotClip<CameraPlayableDollyTrackBehaviour> {
public:
    std::string TrackLook;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(
        const Engine::TimelinePlayer& player) const override;
};

/// Cuts from shot to shot: the first clip that is playing has the camera.
class CameraPlayableMixerBehaviour : public Engine::TrackMixer {
public:
    void ProcessFrame(std::span<const Engine::MixerInput> inputs,
                      Engine::Component* binding) override;
};

/// Is bound to a `PlayableGameCamera`.
class CameraPlayableTrack : public Engine::TimelineTrack {
public:
    std::unique_ptr<Engine::TrackMixer> CreateTrackMixer() const override {
        return std::make_unique<CameraPlayableMixerBehaviour>();
    }
};

}  // namespace HockeyBase
