/*
 * Changes the whole arena between full, intro and goal lighting by swapping the materials on
 * groups of renderers. Initialise records the original materials and starts in full lighting;
 * SetCurrentLighting then recolours the ice, the realtime light and the recoloured parts, and
 * hands each group to Apply. The copies for intro and goal are made on first use and kept, so
 * later changes of lighting only swap pointers. Tints come from the home team's ambient colour,
 * unless the profile asks for no colour.
 */
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"

#include "engine/core/type_table.h"
#include "engine/render/light.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/rink/stadium.h"
#include "match/teams/bench.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "match/teams/team_generator.h"
#include "presentation/atmosphere/color_adjustments.h"
#include "presentation/atmosphere/effects/ice.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/atmosphere/stadium/stadium_recoloring.h"

namespace HockeyBase {

using Engine::Color;
using LightingProfile = StadiumRealtimeLighting::LightingProfile;
using MaterialPointer = StadiumRealtimeLighting::MaterialPointer;

namespace {

// Everything but the main texture comes from the replacement, which is itself left unchanged, so
// one template can serve many textures.
MaterialPointer CopyWithTextureOf(const MaterialPointer& replacement,
                                  const MaterialPointer& original) {
    MaterialPointer copy = replacement->Copy();
    copy->SetMainTexture(original->MainTexture());
    return copy;
}

}  // namespace

ENGINE_TYPE(LightingProfile)
    .Field("DoNotColorize", &LightingProfile::DoNotColorize)
    .Field("IceTintAndBrightnessOverride", &LightingProfile::IceTintAndBrightnessOverride)
    .Field("IceBrightness", &LightingProfile::IceBrightness)
    .Field("CrowdBrightness", &LightingProfile::CrowdBrightness)
    .Field("TransparencyAlphaMultiply", &LightingProfile::TransparencyAlphaMultiply)
    .Field("OpaqueDiffuseMultiply", &LightingProfile::OpaqueDiffuseMultiply)
    .Field("GoalNetDiffuseMultiply", &LightingProfile::GoalNetDiffuseMultiply)
    .Field("RealtimeLightColorOverride", &LightingProfile::RealtimeLightColorOverride)
    .Field("RealtimeLightIntensity", &LightingProfile::RealtimeLightIntensity)
    .Field("GlassAlpha", &LightingProfile::GlassAlpha)
    .Field("DisableRenderers", &LightingProfile::DisableRenderers);

ENGINE_TYPE(StadiumRealtimeLighting, Engine::Component)
    .Field("RealtimeLight", &StadiumRealtimeLighting::RealtimeLight)
    .Field("Ice", &StadiumRealtimeLighting::Ice)
    .Field("DisableRenderers", &StadiumRealtimeLighting::DisableRenderers)
    .Field("CrowdRenderers", &StadiumRealtimeLighting::CrowdRenderers)
    .Field("TransparentRenderers", &StadiumRealtimeLighting::TransparentRenderers)
    .Field("OpaqueRenderers", &StadiumRealtimeLighting::OpaqueRenderers)
    .Field("GlassRenderers", &StadiumRealtimeLighting::GlassRenderers)
    .Field("GoalNetRenderers", &StadiumRealtimeLighting::GoalNetRenderers)
    .Field("ReplacementCrowdMaterial", &StadiumRealtimeLighting::ReplacementCrowdMaterial)
    .Field("ReplacementOpaqueMaterial", &StadiumRealtimeLighting::ReplacementOpaqueMaterial)
    .Field("ReplacementGlassMaterial", &StadiumRealtimeLighting::ReplacementGlassMaterial)
    .Field("ReplacementGoalNetMaterial", &StadiumRealtimeLighting::ReplacementGoalNetMaterial)
    .Field("ReplacementBenchPlayerKitMaterial",
           &StadiumRealtimeLighting::ReplacementBenchPlayerKitMaterial)
    .Field("ReplacementBenchPlayerHeadMaterial",
           &StadiumRealtimeLighting::ReplacementBenchPlayerHeadMaterial)
    .Field("FullLighting", &StadiumRealtimeLighting::FullLighting)
    .Field("IntroLighting", &StadiumRealtimeLighting::IntroLighting)
    .Field("GoalLighting", &StadiumRealtimeLighting::GoalLighting);

// Keeps renderers and full in step: entry i of one belongs to entry i of the other. It records the
// material worn at this moment, so it must run before any lighting has swapped it.
void StadiumRealtimeLighting::Group::Add(Engine::Renderer& renderer) {
    renderers.emplace_back(&renderer);
    full.push_back(renderer.SharedMaterial());
}

void StadiumRealtimeLighting::Initialise(Match* match) {
    _match = match;
    const std::pair<Group*, const RendererList*> groups[] = {{&_crowd, &CrowdRenderers},
                                                             {&_transparent, &TransparentRenderers},
                                                             {&_opaque, &OpaqueRenderers},
                                                             {&_glass, &GlassRenderers},
                                                             {&_goalNets, &GoalNetRenderers}};
    // All groups must be filled before SetCurrentLighting below, which starts to set materials.
    // Each call appends, so a renderer added twice would be listed twice.
    for (const auto& [group, renderers] : groups) {
        for (Engine::Renderer* renderer : *renderers) group->Add(*renderer);
    }
    SetUpBenchPlayers();
    SetCurrentLighting(FullLighting);
}

void StadiumRealtimeLighting::SetUpBenchPlayers() {
    // The kit materials must have been generated by now; with an empty list, every bench renderer
    // would count as a head.
    const auto& kits = _match->Generator->TeamGenerator->GeneratedKitMaterials;
    for (const TeamObjectCollection& end : _match->GetStadium()->teamObjects) {
        // Both benches at each end must exist, as neither is checked for null.
        for (const Bench* bench : {end.regularBench.Get(), end.sinBinBench.Get()}) {
            for (Engine::MeshRenderer* renderer :
                 bench->Object().GetComponentsInChildren<Engine::MeshRenderer>(
                     Engine::Inactive::Include)) {
                const MaterialPointer material = renderer->SharedMaterial();
                if (!material) continue;
                // Told apart by shader and not by identity, so a bench player's material need not
                // be one of the generated ones to count as a kit.
                const bool isKit = std::ranges::any_of(kits, [&](const MaterialPointer& kit) {
                    return kit->GetShader() == material->GetShader();
                });
                (isKit ? _benchKits : _benchHeads).Add(*renderer);
            }
        }
    }
}

Color StadiumRealtimeLighting::GetAmbientColorLuminanceCorrected(
    const LightingProfile& lightingProfile) const {
    // White leaves the later multiplications neutral: a brightness of 0.4 then gives plain grey
    // instead of a tinted one.
    if (lightingProfile.DoNotColorize) return Engine::kWhite;
    const Color ambient =
        AtmosphereOf(*_match).stadiumLightManager->GetAmbientColor(*_match->HomeTeam());
    // Brings light and dark team colours towards the brightness of a middle grey, so that the
    // profiles' multipliers work on a similar level for every team.
    return GetLuminanceCorrectedColor(ambient, {0.5f, 0.5f, 0.5f, 1}, 0.25f);
}

void StadiumRealtimeLighting::SetCurrentLighting(const LightingProfile& lighting) {
    // Only the address is kept, and Apply compares addresses too. The argument must therefore be
    // FullLighting, IntroLighting or GoalLighting itself and not a copy.
    _currentLighting = &lighting;
    ApplyLighting(lighting);

    const auto kit = _match->HomeTeam()->teamData->HomeKit();
    const auto accent = [&](Color color) {
        // The accents are dimmed by the same factor as the opaque surfaces, so they darken along
        // with the arena around them.
        return GetSaturatedColor(color, 2) * lighting.OpaqueDiffuseMultiply;
    };
    AtmosphereOf(*_match).stadiumRecoloring->SetColorsOnRecolorRenderers(accent(kit->BaseColour),
                                                                         accent(kit->SecondColour));
}

void StadiumRealtimeLighting::ApplyLighting(const LightingProfile& lighting) {
    const Color ambient = GetAmbientColorLuminanceCorrected(lighting);
    if (Ice) {
        Ice->TintOverride = lighting.IceTintAndBrightnessOverride;
        // Written even when the override is off; TintOverride alone decides whether it is meant to
        // count.
        Ice->TintOverrideColor = ambient * lighting.IceBrightness;
    }
    if (RealtimeLight) {
        RealtimeLight->LightColor = lighting.RealtimeLightColorOverride ? ambient : Engine::kWhite;
        RealtimeLight->Intensity = lighting.RealtimeLightIntensity;
    }
    for (Engine::Renderer* renderer : DisableRenderers)
        renderer->SetEnabled(!lighting.DisableRenderers);

    // Needs no replacement material, as it copies the originals. Each group below keeps its
    // original materials in every lighting if its replacement is not given.
    ApplyTransparencyAlpha(lighting);
    if (ReplacementCrowdMaterial) ApplyCrowdRGBFade(lighting, ambient);
    if (ReplacementOpaqueMaterial) ApplyOpaqueDiffuse(lighting, ambient);
    if (ReplacementGlassMaterial) ApplyGlassAlpha(lighting);
    if (ReplacementGoalNetMaterial) ApplyGoalNetDiffuse(lighting, ambient);
    if (ReplacementBenchPlayerKitMaterial) ApplyBenchPlayerKitRGBFade(lighting, ambient);
    if (ReplacementBenchPlayerHeadMaterial) ApplyBenchPlayerHeadRGBFade(lighting);
}

void StadiumRealtimeLighting::Apply(const LightingProfile& lighting, Group& group, Sharing sharing,
                                    const MakeCopy& makeCopy) {
    // Chosen by address, and anything that is neither full nor intro falls to the goal list. For
    // full lighting this is group.full itself, so the loop below has nothing to add and makeCopy
    // never runs: the originals simply go back on.
    auto& materials = &lighting == &FullLighting    ? group.full
                      : &lighting == &IntroLighting ? group.intro
                                                    : group.goal;
    // Starts where the list ends, so copies are made the first time a lighting is used and not
    // again. A profile value changed after that does not reach the copies already made.
    for (std::size_t i = materials.size(); i < group.full.size(); ++i) {
        const MaterialPointer& original = group.full[i];
        // An entry always matches itself, so the search cannot fail and finds i at the latest. The
        // sharing mode says what two originals must have in common to wear one copy.
        const auto alike = std::ranges::find_if(group.full, [&](const MaterialPointer& other) {
            if (sharing == Sharing::SameMaterial) return other == original;
            return other->MainTexture() == original->MainTexture() &&
                   (sharing == Sharing::SameTexture || other->GetShader() == original->GetShader());
        });
        const auto first = static_cast<std::size_t>(alike - group.full.begin());
        // An earlier match already has its copy at that index. With textures A, B, A, the first
        // two entries get copies of their own, and the third finds index 0 and shares that one.
        // The copy is thus made from the first original of its kind.
        materials.push_back(first < i ? materials[first] : makeCopy(original));
    }
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // A renderer reference that is null is passed over, but its entry stays so that the
        // indices still agree.
        if (group.renderers[i]) group.renderers[i]->SetSharedMaterial(materials[i]);
    }
}

void StadiumRealtimeLighting::ApplyCrowdRGBFade(const LightingProfile& lighting, Color ambient) {
    Apply(lighting, _crowd, Sharing::SameTexture, [&](const MaterialPointer& original) {
        const MaterialPointer copy = ReplacementCrowdMaterial->Copy();
        copy->SetColor("_TintRGB", ambient * lighting.CrowdBrightness);
        // The crowd writes its mood only when that changes, so a late copy starts from the present.
        for (const char* mood : {"_StateFrom", "_StateTo", "_Timer"}) {
            // Carries over the running change of mood, so the crowd does not jump when the
            // lighting swaps to this copy.
            copy->SetFloat(mood, original->GetFloat(mood));
        }
        auto& driven = AtmosphereOf(*_match).crowd->CrowdMaterials;
        // Both go on the crowd's list, because the one not being worn must follow the mood too,
        // ready for the next swap. The search keeps a material from being listed twice.
        for (const MaterialPointer& material : {original, copy}) {
            Crowd::ApplyCrowdShirtColors(*_match, *material);
            if (std::ranges::find(driven, material) == driven.end()) driven.push_back(material);
        }
        return copy;
    });
}

void StadiumRealtimeLighting::ApplyTransparencyAlpha(const LightingProfile& lighting) {
    // The copy keeps its original's shader, so originals that share a texture but not a shader
    // need separate copies.
    Apply(lighting, _transparent, Sharing::SameTextureAndShader,
          [&](const MaterialPointer& original) {
              const MaterialPointer copy = original->Copy();
              const Color tint = original->GetColor("_Tint");
              // Only the alpha changes, relative to the original: 0.8 with a multiplier of 0.5
              // becomes 0.4.
              copy->SetColor("_Tint", tint.WithAlpha(tint.a * lighting.TransparencyAlphaMultiply));
              return copy;
          });
}

void StadiumRealtimeLighting::ApplyOpaqueDiffuse(const LightingProfile& lighting, Color ambient) {
    // The darker the mood, the more it shows of the team's colour: all of it at a quarter.
    const float colouring = (1 - lighting.OpaqueDiffuseMultiply) * 1.33f;
    // The ambient colour is darkened first, so the blend below moves towards the team's colour at
    // the profile's brightness.
    const Color diffuse = ambient * lighting.OpaqueDiffuseMultiply;
    Apply(lighting, _opaque, Sharing::SameTexture, [&](const MaterialPointer& original) {
        const MaterialPointer copy = CopyWithTextureOf(ReplacementOpaqueMaterial, original);
        // At a multiplier of 1 colouring is 0 and the original tint stays; at 0.5 it is 0.665,
        // about two thirds of the way to diffuse. An original without a tint has nothing to blend
        // from and takes diffuse outright.
        copy->SetColor("_Tint", original->HasProperty("_Tint")
                                    ? Engine::Lerp(original->GetColor("_Tint"), diffuse, colouring)
                                    : diffuse);
        return copy;
    });
}

void StadiumRealtimeLighting::ApplyGlassAlpha(const LightingProfile& lighting) {
    Apply(lighting, _glass, Sharing::SameTexture, [&](const MaterialPointer& original) {
        const MaterialPointer copy = CopyWithTextureOf(ReplacementGlassMaterial, original);
        // Set outright and not multiplied, unlike the alpha of the other transparent parts, so the
        // original's own value plays no part.
        copy->SetFloat("_Alpha", lighting.GlassAlpha);
        return copy;
    });
}

void StadiumRealtimeLighting::ApplyGoalNetDiffuse(const LightingProfile& lighting, Color ambient) {
    Apply(lighting, _goalNets, Sharing::SameTexture, [&](const MaterialPointer& original) {
        const MaterialPointer copy = CopyWithTextureOf(ReplacementGoalNetMaterial, original);
        // Ignores any tint of the original: the nets take the ambient colour at their own
        // brightness, separate from that of the opaque surfaces.
        copy->SetColor("_Tint", ambient * lighting.GoalNetDiffuseMultiply);
        return copy;
    });
}

void StadiumRealtimeLighting::ApplyBenchPlayerKitRGBFade(const LightingProfile& lighting,
                                                         Color ambient) {
    // Two teams may wear the same pattern in their own colours, so the texture tells nothing.
    Apply(lighting, _benchKits, Sharing::SameMaterial, [&](const MaterialPointer& original) {
        const MaterialPointer copy = CopyWithTextureOf(ReplacementBenchPlayerKitMaterial, original);
        // The overlay and the two swap colours make up the look of this player's own kit, so they
        // must come from the original; the replacement knows no team.
        copy->SetTexture("_OverlayTex", original->GetTexture("_OverlayTex"));
        for (const char* swap : {"_ColorSwapG", "_ColorSwapR"}) {
            copy->SetColor(swap, original->GetColor(swap));
        }
        // Uses the crowd's brightness, so the players on the bench dim together with the stands.
        copy->SetColor("_ColorTint", ambient * lighting.CrowdBrightness);
        return copy;
    });
}

void StadiumRealtimeLighting::ApplyBenchPlayerHeadRGBFade(const LightingProfile& lighting) {
    // The lighting only chooses which list is filled and worn here; no value of the profile goes
    // into the copies.
    Apply(lighting, _benchHeads, Sharing::SameTexture,
          [&](const MaterialPointer&) { return ReplacementBenchPlayerHeadMaterial->Copy(); });
}

}  // namespace HockeyBase
