/*
 * Blends the ice from its clean to its dirty look by the share of the regulation period that has
 * elapsed, and hands tint and scratches to the renderers in each update.
 */
#include "presentation/atmosphere/effects/ice.h"

#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"

namespace HockeyBase {

ENGINE_TYPE(Ice, Engine::Component)
    .Field("IceRenderers", &Ice::IceRenderers)
    .Field("CleanTint", &Ice::CleanTint)
    .Field("DirtyTint", &Ice::DirtyTint)
    .Field("TintOverride", &Ice::TintOverride)
    .Field("TintOverrideColor", &Ice::TintOverrideColor)
    .Field("CleanScratches", &Ice::CleanScratches)
    .Field("DirtyScratches", &Ice::DirtyScratches);

void Ice::SetMatch(Match* match) {
    _match = match;
}

float Ice::PeriodFraction() const {
    // Without a match the ice looks clean.
    if (!_match) return 0.0f;
    // After 300 seconds of a 1200-second period this gives 0.25.
    return _match->StateManager->timeKeeping->ElapsedPeriodTime() /
           static_cast<float>(_match->GetRulebook()->RegulationPeriodDurationSeconds());
}

void Ice::Update() {
    const float worn = PeriodFraction();
    // The override replaces only the tint; the scratches still follow the wear.
    _propertyBlock.SetColor(
        "_AlbedoTint", TintOverride ? TintOverrideColor : Engine::Lerp(CleanTint, DirtyTint, worn));
    _propertyBlock.SetFloat("_Scratches", Engine::Lerp(CleanScratches, DirtyScratches, worn));
    ApplyBlock(IceRenderers, _propertyBlock);
}

}  // namespace HockeyBase
