#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace HockeyBase {

class Match;

/// A pose and a field of view for the mixer to show. It never draws anything itself, and its object
/// is active only while the mixer lists it.
class GameCamera : public Engine::Component {
public:
    float FOV = 60.0f;  ///< vertical, degrees

    Match* GetMatch() const { return _match; }
    void SetMatch(Match* match);

    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    Engine::Quaternion Rotation() const;
    void SetRotation(Engine::Quaternion rotation);

    /// Once a frame while it contributes to the picture.
    virtual void UpdateCamera(float /*delta*/) {}
    virtual bool IsSuitableReplayCamera(Engine::Vector3 /*interestPosition*/) const { return true; }
    /// Makes the next update jump to where it wants to be.
    virtual void ForceReset() {}

protected:
    GameCamera() = default;

private:
    Engine::Ref<Match> _match;
};

/// The camera that a cinematic's camera track moves.
class PlayableGameCamera : public GameCamera {
public:
    bool IsSuitableReplayCamera(Engine::Vector3) const override { return false; }
};

/// A camera that eases towards the pose it wants, and starts there whenever it is cut to.
class EasingCamera : public GameCamera {
public:
    float rigidity = 3.0f;  ///< the share of the way that it would close in a second
    Engine::Ref<Engine::SceneObject> target;

    void UpdateCamera(float delta) override;
    void ForceReset() override { _needsReset = true; }
    void OnEnable() override;

protected:
    /// True if the view has changed so much that the camera should jump.
    virtual bool UpdateTarget(const Match& match) = 0;
    /// Moves this share of the way; there is a target.
    virtual void UpdatePosition(float share) = 0;

private:
    bool _needsReset = false;
};

}  // namespace HockeyBase
