#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/player_events.h"

namespace Engine {
class ParticleSystem;
}

namespace HockeyBase {

/// Sprays snow from a player's skates while he brakes. It goes by how his object moves, so it
/// works in replays and cinematics too.
class IceParticles : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ParticlesTemplate;
    float MinimumDecelerationValue = 0.0f;       ///< m/s², below which nothing sprays
    float DecelerationParticleRateScale = 0.0f;  ///< particles a second for each m/s² beyond that
    float WarpVelocityThreshold = 10.0f;         ///< m/s; anything faster was put there
    /// With the rate, in every frame of a spray that is worth hearing.
    PlayerEmitIceParticlesEvent OnPlayerEmitIceParticles;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Vector3 _lastPosition;
    Engine::Vector3 _lastVelocity;
    float _lastAcceleration = 0.0f;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Player> _player;
};

}  // namespace HockeyBase
