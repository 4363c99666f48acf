/*
 * Shows short particle bursts on interface controls from a fixed pool. On starting, the canvas
 * puts an accessor in the scene, and players without a canvas look for it among the scene's roots.
 * A trigger passes the player itself to the canvas, which takes the next burst, applies the
 * player's overrides or the template's values, and restarts it. The canvas must therefore have
 * started before a player searches for it.
 */
#include "presentation/atmosphere/effects/particle_canvas.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "presentation/atmosphere/effects/particle_graphic.h"

namespace HockeyBase {

using Engine::SceneObject;

ENGINE_TYPE(ParticleCanvas, Engine::Component)
    .Field("ParticleTemplate", &ParticleCanvas::ParticleTemplate, Engine::kRequired)
    .Field("ParticleSystemInstanceCount", &ParticleCanvas::ParticleSystemInstanceCount);

ENGINE_TYPE(ParticleCanvasRootAccessor, Engine::Component);

ENGINE_TYPE(ParticlePlayer, Engine::Component)
    .Field("ParticleCanvas", &ParticlePlayer::ParticleCanvas)
    .Field("AlternativeLocation", &ParticlePlayer::AlternativeLocation)
    .Field("PlayOnEnable", &ParticlePlayer::PlayOnEnable)
    .Field("OverrideScale", &ParticlePlayer::OverrideScale)
    .Field("Scale", &ParticlePlayer::Scale)
    .Field("OverrideMaterial", &ParticlePlayer::OverrideMaterial)
    .Field("Material", &ParticlePlayer::Material)
    .Field("OverrideMaxParticles", &ParticlePlayer::OverrideMaxParticles)
    .Field("MaxParticles", &ParticlePlayer::MaxParticles)
    .Method("OnShowParticleTrigger", &ParticlePlayer::OnShowParticleTrigger);

void ParticleCanvas::OnStart() {
    SceneObject::Create("ParticleCanvasRootAccessor")
        .AddComponent<ParticleCanvasRootAccessor>()
        .ParticleCanvas = this;

    // This player only holds the template's values for `ShowParticle` to fall back on.
    // `PlayOnEnable` stays false, so adding it shows no burst.
    _defaultParticlePlayer = &Object().AddComponent<ParticlePlayer>();
    _defaultParticlePlayer->ParticleCanvas = this;
    _defaultParticlePlayer->Populate(*ParticleTemplate);
    for (int i = 0; i < ParticleSystemInstanceCount; ++i) {
        _particleSystemInstances.emplace_back(
            &Engine::Instantiate(ParticleTemplate.Get(), &Object(), Engine::Start::Inactive));
    }
}

void ParticleCanvas::ShowParticle(Engine::Vector2 position, const ParticlePlayer& player) {
    // An empty pool has nothing to show, and its size would be a zero divisor below.
    if (_particleSystemInstances.empty()) return;
    SceneObject& burst = *_particleSystemInstances[_particleSystemInstanceIndex];
    // Goes round the pool: with three bursts the fourth request takes the first again, even if it
    // is still playing.
    _particleSystemInstanceIndex =
        (_particleSystemInstanceIndex + 1) % _particleSystemInstances.size();

    // All three settings are written on each use, because the burst may still carry the overrides
    // of the player that had it before.
    const ParticlePlayer& usual = *_defaultParticlePlayer;
    burst.SetLocalScale((player.OverrideScale ? player : usual).Scale);
    burst.GetComponent<ParticleGraphic>()->Material =
        (player.OverrideMaterial ? player : usual).Material;
    burst.GetComponent<Engine::ParticleSystem>()->MaxParticles =
        (player.OverrideMaxParticles ? player : usual).MaxParticles;
    // Only x and y come from the request; the burst keeps its own depth.
    Engine::UI::RectTransform::Of(burst).SetWorldPosition({position, burst.Position().z});
    // Switching it off first makes a burst that is still active start over.
    burst.SetActive(false);
    burst.SetActive(true);
}

// The override flags are left alone, so on an ordinary player these values count only where its
// flags are set.
void ParticlePlayer::Populate(const SceneObject& burst) {
    Scale = burst.LocalScale();
    Material = burst.GetComponent<ParticleGraphic>()->Material;
    MaxParticles = burst.GetComponent<Engine::ParticleSystem>()->MaxParticles;
}

void ParticlePlayer::OnEnable() {
    // The canvas must be known by now, or the trigger just logs a warning.
    if (PlayOnEnable) OnShowParticleTrigger();
}

void ParticlePlayer::OnStart() {
    if (ParticleCanvas) return;
    const auto& roots = Engine::Scenes::Active().Roots();
    const auto root =
        std::ranges::find_if(roots, &SceneObject::GetComponent<ParticleCanvasRootAccessor>);
    if (root != roots.end()) {
        ParticleCanvas = (*root)->GetComponent<ParticleCanvasRootAccessor>()->ParticleCanvas;
    } else {
        Engine::Log::Error("Couldn't find ParticleController in root game objects!");
    }
    // Also catches an accessor that was found but holds no canvas.
    if (!ParticleCanvas) Engine::Log::Error("SetupParticleCanvasAccess failed!");
}

void ParticlePlayer::OnShowParticleTrigger() {
    if (!ParticleCanvas) {
        return Engine::Log::Warning("{}: a burst was asked for before there was a particle canvas",
                                    Object().Path());
    }
    SceneObject& place = AlternativeLocation ? *AlternativeLocation : Object();
    ParticleCanvas->ShowParticle(Engine::UI::RectTransform::Of(place).WorldCenter(), *this);
}

}  // namespace HockeyBase
