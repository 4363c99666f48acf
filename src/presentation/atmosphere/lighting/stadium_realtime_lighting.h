#pragma once

#include <functional>

#include "presentation/atmosphere/renderer_list.h"

namespace Engine {
class Light;
}

namespace HockeyBase {

class Ice;
class Match;

/// Switches a stadium between its three moods. The scenery's light is baked, so a mood is a set of
/// dimmed and tinted copies of its materials, made the first time that it is needed.
class StadiumRealtimeLighting : public Engine::Component {
public:
    using MaterialPointer = std::shared_ptr<Engine::Material>;

    struct LightingProfile {
        bool DoNotColorize = false;  ///< white instead of the home team's colour
        bool IceTintAndBrightnessOverride = false;
        float IceBrightness = 1.0f;
        float CrowdBrightness = 1.0f;  ///< also of the benches
        float TransparencyAlphaMultiply = 1.0f;
        float OpaqueDiffuseMultiply = 1.0f;  ///< also of the accents
        float GoalNetDiffuseMultiply = 1.0f;
        bool RealtimeLightColorOverride = false;
        float RealtimeLightIntensity = 1.0f;
        float GlassAlpha = 1.0f;
        bool DisableRenderers = false;
    };

    Engine::Ref<Engine::Light> RealtimeLight;
    Engine::Ref<HockeyBase::Ice> Ice;
    RendererList DisableRenderers;
    RendererList CrowdRenderers;
    RendererList TransparentRenderers;
    RendererList OpaqueRenderers;
    RendererList GlassRenderers;
    RendererList GoalNetRenderers;
    /// What the copies are made from. A group without one keeps its materials in every mood.
    MaterialPointer ReplacementCrowdMaterial;
    MaterialPointer ReplacementOpaqueMaterial;
    MaterialPointer ReplacementGlassMaterial;
    MaterialPointer ReplacementGoalNetMaterial;
    MaterialPointer ReplacementBenchPlayerKitMaterial;
    MaterialPointer ReplacementBenchPlayerHeadMaterial;
    LightingProfile FullLighting;
    LightingProfile IntroLighting;
    LightingProfile GoalLighting;

    /// Takes the materials now on the stadium and its benches as those of the full lighting.
    void Initialise(Match* match);

    const LightingProfile* CurrentLighting() const { return _currentLighting; }
    /// One of the three profiles above.
    void SetCurrentLighting(const LightingProfile& lighting);
    /// The same without the accents.
    void ApplyLighting(const LightingProfile& lighting);
    Engine::Color GetAmbientColorLuminanceCorrected(const LightingProfile& lightingProfile) const;

private:
    using MakeCopy = std::function<MaterialPointer(const MaterialPointer& original)>;
    /// Which renderers of a group may share a copy.
    enum class Sharing { SameTexture, SameTextureAndShader, SameMaterial };

    /// Renderers that are dimmed alike, with their materials in each mood, index for index.
    struct Group {
        RendererList renderers;
        std::vector<MaterialPointer> full, intro, goal;

        void Add(Engine::Renderer& renderer);
    };

    void SetUpBenchPlayers();
    void Apply(const LightingProfile& lighting, Group& group, Sharing sharing,
               const MakeCopy& makeCopy);
    void ApplyCrowdRGBFade(const LightingProfile& lighting, Engine::Color ambient);
    void ApplyTransparencyAlpha(const LightingProfile& lighting);
    void ApplyOpaqueDiffuse(const LightingProfile& lighting, Engine::Color ambient);
    void ApplyGlassAlpha(const LightingProfile& lighting);
    void ApplyGoalNetDiffuse(const LightingProfile& lighting, Engine::Color ambient);
    void ApplyBenchPlayerKitRGBFade(const LightingProfile& lighting, Engine::Color ambient);
    void ApplyBenchPlayerHeadRGBFade(const LightingProfile& lighting);

    Engine::Ref<Match> _match;
    const LightingProfile* _currentLighting = nullptr;
    Group _crowd, _transparent, _opaque, _glass, _goalNets, _benchKits, _benchHeads;
};

}  // namespace HockeyBase
