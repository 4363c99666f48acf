#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Sends out camera-facing squares. Each pair of numbers is a range that a particle draws from; the
/// draws are its own and leave the game's random source alone. Showing it starts it afresh. With no
/// material it only simulates, for a UI graphic to draw.
///
///     ParticleSystem:
///       Materials: [effects/snow]
///       EmissionRate: 40
///       Lifetime: [0.4, 0.8]
///       Speed: [1, 3]
///       Spread: 30
///       AlphaOverLife: [[0, 1], [1, 0]]
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;  ///< in the world, or in the object's space without `InWorldSpace`
        Vector3 velocity;
        Color color;
        float size = 0, angle = 0, spin = 0, age = 0, lifetime = 0;
    };

    bool PlayOnEnable = true;
    bool Loops = true;
    float Duration = 1.0f;      ///< of the emission, or of one loop
    float EmissionRate = 0.0f;  ///< particles a second
    int Burst = 0;              ///< particles at the start of each loop
    int MaxParticles = 200;
    bool InWorldSpace = true;
    bool UsesUnscaledTime = false;

    Vector3 Box;                        ///< the size of the box that they start in
    std::shared_ptr<Mesh> EmitterMesh;  ///< if given, they start on its triangles
    float Spread = 180.0f;              ///< the most degrees that they leave away from +z
    bool IsFlat = false;                ///< keeps them in the x-y plane, spread about +y
    Vector2 Lifetime{1.0f};
    Vector2 Speed{1.0f};
    Vector2 Size{0.1f};
    Vector2 Spin{0.0f};         ///< degrees a second
    std::vector<Color> Colors;  ///< each takes one; white if there are none
    Vector3 Gravity;            ///< an acceleration, in the space that they move in
    float Drag = 0.0f;          ///< the share of their speed lost in a second
    Curve SizeOverLife;         ///< factors over 0 to 1; 1 without keys
    Curve AlphaOverLife;

    void Play();
    /// Those in flight live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    std::span<const Particle> Particles() const { return _particles; }
    /// Their squares, along `right` and `up`, in the space that they move in.
    void BuildMesh(Mesh& mesh, Vector3 right, Vector3 up) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Move(float step);
    void RunEmission(float step);
    Vector3 DrawPlace();
    Vector3 DrawDirection();
    float Draw(Vector2 range);
    std::size_t DrawIndex(std::size_t count);
    Matrix4 SpaceToWorld() const;

    std::vector<Particle> _particles;
    Mesh _mesh;
    std::uint32_t _randomState = 0;
    float _loopTime = 0.0f;
    float _owed = 0.0f;
    bool _isEmitting = false;
    bool _isBurstDue = false;
};

}  // namespace Engine
