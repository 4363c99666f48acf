#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

class ParticlePlayer;

/// A small pool of particle bursts for the controls of an interface. The oldest is reused.
class ParticleCanvas : public Engine::Component {
public:
    /// Has a `ParticleSystem` and a `ParticleGraphic`.
    Engine::Ref<Engine::SceneObject> ParticleTemplate;
    int ParticleSystemInstanceCount = 3;

    /// At a world position of the canvas, with the player's overrides.
    void ShowParticle(Engine::Vector2 position, const ParticlePlayer& player);

private:
    void OnStart() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _particleSystemInstances;
    std::size_t _particleSystemInstanceIndex = 0;
    Engine::Ref<ParticlePlayer> _defaultParticlePlayer;
};

/// Stands at the root of the scene, where the players look for their canvas.
class ParticleCanvasRootAccessor : public Engine::Component {
public:
    Engine::Ref<HockeyBase::ParticleCanvas> ParticleCanvas;
};

/// Shows a burst on a control: `OnClick: ParticlePlayer.OnShowParticleTrigger`.
class ParticlePlayer : public Engine::Component {
public:
    Engine::Ref<HockeyBase::ParticleCanvas>
        ParticleCanvas;  ///< found in the scene if none is given
    Engine::Ref<Engine::SceneObject> AlternativeLocation;
    bool PlayOnEnable = false;
    bool OverrideScale = false;
    Engine::Vector3 Scale;
    bool OverrideMaterial = false;
    std::shared_ptr<Engine::Material> Material;
    bool OverrideMaxParticles = false;
    int MaxParticles = 0;

    void OnShowParticleTrigger();
    /// Takes scale, material and particle limit from a burst template.
    void Populate(const Engine::SceneObject& burst);

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace HockeyBase
