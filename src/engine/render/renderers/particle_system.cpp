/*
 * Simulates particles and turns them into squares that face the view. LateUpdate moves and ages
 * those in flight before it emits, so a new particle first moves in the next update. Positions and
 * velocities are in the world or in the object's space, as InWorldSpace says, and SpaceToWorld
 * takes them from there for bounds and drawing. The random draws all advance one state, so adding
 * or reordering a draw changes what follows. Submit builds the squares anew for each view, because
 * the view's axes decide their corners.
 */
#include "engine/render/renderers/particle_system.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

float FactorAt(const Curve& curve, float life) {
    return curve.keys.empty() ? 1.0f : curve.Evaluate(life);
}

}  // namespace

ENGINE_TYPE(ParticleSystem, Renderer)
    .Field("PlayOnEnable", &ParticleSystem::PlayOnEnable)
    .Field("Loops", &ParticleSystem::Loops)
    .Field("Duration", &ParticleSystem::Duration)
    .Field("EmissionRate", &ParticleSystem::EmissionRate)
    .Field("Burst", &ParticleSystem::Burst)
    .Field("MaxParticles", &ParticleSystem::MaxParticles)
    .Field("InWorldSpace", &ParticleSystem::InWorldSpace)
    .Field("UsesUnscaledTime", &ParticleSystem::UsesUnscaledTime)
    .Field("Box", &ParticleSystem::Box)
    .Field("EmitterMesh", &ParticleSystem::EmitterMesh)
    .Field("Spread", &ParticleSystem::Spread)
    .Field("IsFlat", &ParticleSystem::IsFlat)
    .Field("Lifetime", &ParticleSystem::Lifetime)
    .Field("Speed", &ParticleSystem::Speed)
    .Field("Size", &ParticleSystem::Size)
    .Field("Spin", &ParticleSystem::Spin)
    .Field("Colors", &ParticleSystem::Colors)
    .Field("Gravity", &ParticleSystem::Gravity)
    .Field("Drag", &ParticleSystem::Drag)
    .Field("SizeOverLife", &ParticleSystem::SizeOverLife)
    .Field("AlphaOverLife", &ParticleSystem::AlphaOverLife)
    .Method("Play", &ParticleSystem::Play)
    .Method("Stop", &ParticleSystem::Stop);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Without this, Play would return early when the system is shown again, and the loop would go
    // on from its middle.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_isEmitting) return;
    // The burst is only marked as due here; the next LateUpdate sends it out.
    _isEmitting = _isBurstDue = true;
    _loopTime = _owed = 0;
}

void ParticleSystem::LateUpdate() {
    const float step = UsesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(step);
    if (_isEmitting) RunEmission(step);
}

void ParticleSystem::Move(float step) {
    // The exponential makes the loss independent of the frame rate: with Drag 0.5 and no gravity,
    // exp(-0.5) or about 61% of the speed is left after a second, however many steps it took.
    const float keptSpeed = std::exp(-Drag * step);
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity = (particle.velocity + Gravity * step) * keptSpeed;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    std::erase_if(_particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float step) {
    if (std::exchange(_isBurstDue, false)) Emit(Burst);
    if (EmissionRate > 0) {
        // The fraction is carried over, so 40 a second at steps of 0.02 adds 0.8 each time and
        // loses none of it. The cap keeps a very long step from owing more than could ever be
        // alive.
        _owed = std::min(_owed + EmissionRate * step, static_cast<float>(MaxParticles));
        Emit(ToInt(_owed));
        _owed = Fraction(_owed);
    }
    _loopTime += step;
    if (_loopTime < Duration) return;
    _loopTime = 0;
    // A looping system has its next burst in the following update; any other stops emitting, and
    // its particles live out their time.
    _isEmitting = _isBurstDue = Loops;
}

void ParticleSystem::Emit(int count) {
    // At the limit the rest of the count is dropped; older particles are not replaced.
    for (; count > 0 && std::ssize(_particles) < MaxParticles; --count) {
        // Braced initialisers run in the order written, which fixes the sequence of the draws.
        // Without spin the angle stays 0 and the squares upright.
        Particle particle{.position = DrawPlace(),
                          .velocity = DrawDirection(),
                          .color = Colors.empty() ? kWhite : Colors[DrawIndex(Colors.size())],
                          .size = Draw(Size),
                          .angle = Spin == Vector2(0) ? 0 : Draw({0, 360}),
                          .spin = Draw(Spin),
                          .lifetime = Draw(Lifetime)};
        particle.velocity *= Draw(Speed);
        if (InWorldSpace) {
            particle.position = Object().TransformPoint(particle.position);
            particle.velocity = Object().TransformDirection(particle.velocity);
        }
        _particles.push_back(particle);
    }
}

float ParticleSystem::Draw(Vector2 range) {
    // Zero means not yet seeded. The serial number gives each system its own sequence.
    if (_randomState == 0) _randomState = (Serial() + 1) * 2654435761u;
    _randomState = _randomState * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the factor stays below 1; the low bits of such a
    // generator repeat too soon to be of use.
    return Lerp(range.x, range.y, static_cast<float>(_randomState >> 8) / (1 << 24));
}

// The count must be at least 1. The minimum guards against a draw that rounds up to the count
// itself.
std::size_t ParticleSystem::DrawIndex(std::size_t count) {
    return std::min(static_cast<std::size_t>(Draw({0, count})), count - 1);
}

Vector3 ParticleSystem::DrawPlace() {
    const Vector3 inBox =
        Box * Vector3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    if (!EmitterMesh || EmitterMesh->Indices.size() < 3) return inBox;

    // Each triangle is equally likely, whatever its area.
    const std::size_t first = 3 * DrawIndex(EmitterMesh->Indices.size() / 3);
    const auto corner = [&](std::size_t i) {
        return EmitterMesh->Positions.at(EmitterMesh->Indices[first + i]);
    };
    const Vector3 onFarEdge = Lerp(corner(1), corner(2), Draw({0, 1}));
    // The square root spreads points evenly over the triangle: the quarter of its area nearest
    // corner 0 reaches halfway to the far edge, and a draw of 0.25 gives 0.5. Without it they
    // would crowd at that corner.
    return inBox + Lerp(corner(0), onFarEdge, std::sqrt(Draw({0, 1})));
}

Vector3 ParticleSystem::DrawDirection() {
    if (IsFlat) return AngleAxis(Draw({-Spread, Spread}), kForward) * kUp;
    // An even draw of the cosine, not of the angle, covers the sphere evenly. Spread 90 draws from
    // 0 to 1, a half sphere; 180 draws from -1 to 1, all of it.
    const float ahead = Draw({std::cos(Spread * kDegToRad), 1});
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float turn = Draw({0, 2 * kPi});
    return {aside * std::cos(turn), aside * std::sin(turn), ahead};
}

void ParticleSystem::BuildMesh(Mesh& mesh, Vector3 right, Vector3 up) const {
    mesh.Clear();
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.size * FactorAt(SizeOverLife, life);
        const float cosine = size * std::cos(particle.angle * kDegToRad);
        const float sine = size * std::sin(particle.angle * kDegToRad);
        // The two axes turn together by the particle's angle and already carry its size, so each
        // corner is half of both away from the centre.
        const Vector3 across = right * cosine + up * sine;
        const Vector3 along = up * cosine - right * sine;
        const Color color =
            particle.color.WithAlpha(particle.color.a * FactorAt(AlphaOverLife, life));

        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            mesh.Positions.push_back(particle.position + across * (uv.x - 0.5f) +
                                     along * (uv.y - 0.5f));
            mesh.Uvs.push_back(uv);
            mesh.Colors.push_back(color);
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh.Indices.push_back(first + corner);
    }
}

Matrix4 ParticleSystem::SpaceToWorld() const {
    return InWorldSpace ? Matrix4(1.0f) : Object().LocalToWorld();
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return {Object().Position()};
    Bounds bounds{_particles.front().position};
    for (const Particle& particle : _particles) bounds.Include(particle.position);
    // Positions are centres, so the box grows to take in the squares around them.
    bounds.extents += Size.y;
    return bounds.Transformed(SpaceToWorld());
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty() || Materials.empty()) return;
    // The view's axes are in the world. In object space they are turned back first, since the
    // model matrix will apply the object's rotation again.
    const Quaternion toSpace = InWorldSpace ? Quaternion() : Inverse(Object().Rotation());
    BuildMesh(_mesh, toSpace * list.GetView().right, toSpace * list.GetView().up);
    list.AddSubMeshes({.mesh = &_mesh, .properties = &GetPropertyBlock(), .model = SpaceToWorld()},
                      Materials);
}

}  // namespace Engine
