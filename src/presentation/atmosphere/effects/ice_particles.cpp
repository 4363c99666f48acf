/*
 * Estimates a player's velocity and acceleration from the change in his object's position, smooths
 * both, and turns braking into an emission rate. A rate above the audible threshold also raises
 * the event.
 */
#include "presentation/atmosphere/effects/ice_particles.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/instantiate.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

/// The most that the smoothed velocity, and the smoothed acceleration, change in one frame.
constexpr float kMostChangePerFrame = 0.75f;
constexpr float kAudibleRate = 2.0f;

}  // namespace

ENGINE_TYPE(IceParticles, Engine::Component)
    .Field("ParticlesTemplate", &IceParticles::ParticlesTemplate, Engine::kRequired)
    .Field("MinimumDecelerationValue", &IceParticles::MinimumDecelerationValue)
    .Field("DecelerationParticleRateScale", &IceParticles::DecelerationParticleRateScale)
    .Field("WarpVelocityThreshold", &IceParticles::WarpVelocityThreshold);

void IceParticles::OnCreate() {
    _player = Object().GetComponent<Player>();
    _particleSystem = &Engine::Instantiate(ParticlesTemplate, &Object());
    _particleSystem->Play();
}

void IceParticles::OnDestroy() {
    Engine::Destroy(_particleSystem);
}

void IceParticles::Update() {
    const float step = Engine::Time::Delta();
    // A frame without elapsed time would divide by zero below.
    if (step <= 0) return;

    const Engine::Vector3 position = Object().Position();
    // Stores the new position while taking the difference from the old one.
    const Engine::Vector3 moved = position - std::exchange(_lastPosition, position);
    const Engine::Vector3 velocity =
        Engine::MoveTowards(_lastVelocity, moved / step, kMostChangePerFrame);
    const float speed = Engine::Length(velocity);
    // Both smoothed values start again from zero, so that a jump is not followed by a false burst
    // of braking.
    if (speed > WarpVelocityThreshold) {
        _lastAcceleration = 0.0f;
        _lastVelocity = {};
    } else {
        // Only the change in speed counts, so turning at a steady speed sprays nothing.
        const float acceleration = (speed - Engine::Length(_lastVelocity)) / step;
        _lastAcceleration =
            Engine::MoveTowards(_lastAcceleration, acceleration, kMostChangePerFrame);
        _lastVelocity = velocity;
    }

    // With a minimum of 2 and a scale of 10, slowing by 5 gives a rate of 30. Speeding up comes
    // out negative and is cut to zero.
    const float rate = std::max(
        (-_lastAcceleration - MinimumDecelerationValue) * DecelerationParticleRateScale, 0.0f);
    _particleSystem->EmissionRate = rate;
    if (rate > kAudibleRate) OnPlayerEmitIceParticles(_player, rate);
}

}  // namespace HockeyBase
