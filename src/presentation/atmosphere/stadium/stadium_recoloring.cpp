/*
 * Tints two groups of renderers, each through one new material that the whole group shares, so the
 * material copied from keeps its own colour.
 */
#include "presentation/atmosphere/stadium/stadium_recoloring.h"

#include "engine/core/type_table.h"

namespace HockeyBase {
namespace {

void SetMaterialTintColorOnRecolorRenderers(const RendererList& renderers, Engine::Color color) {
    // An empty group is allowed, but front() below needs an element.
    if (renderers.empty()) return;
    const auto tinted = renderers.front()->SharedMaterial()->Copy();
    tinted->SetColor("_Tint", color);
    // Each renderer takes the copy whatever it wore before, so a list should only hold renderers
    // that use the same material.
    for (Engine::Renderer* renderer : renderers) renderer->SetSharedMaterial(tinted);
}

}  // namespace

ENGINE_TYPE(StadiumRecoloring, Engine::Component)
    .Field("PrimaryRecolorRenderers", &StadiumRecoloring::PrimaryRecolorRenderers)
    .Field("SecondaryRecolorRenderers", &StadiumRecoloring::SecondaryRecolorRenderers);

void StadiumRecoloring::SetColorsOnRecolorRenderers(Engine::Color primaryColor,
                                                    Engine::Color secondaryColor) {
    SetMaterialTintColorOnRecolorRenderers(PrimaryRecolorRenderers, primaryColor);
    SetMaterialTintColorOnRecolorRenderers(SecondaryRecolorRenderers, secondaryColor);
}

}  // namespace HockeyBase
