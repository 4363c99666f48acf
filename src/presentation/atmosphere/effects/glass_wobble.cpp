/*
 * Feeds the glass shader through one property block. The shape of the effect is written once at
 * creation, an impact adds its point and direction, and each update works out the faded strength
 * and applies the block to the renderers.
 */
#include "presentation/atmosphere/effects/glass_wobble.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(GlassWobble, Engine::Component)
    .Field("Renderers", &GlassWobble::Renderers)
    .Field("EffectRadius", &GlassWobble::EffectRadius)
    .Field("StartHeight", &GlassWobble::StartHeight)
    .Field("MaximumIntensityHeight", &GlassWobble::MaximumIntensityHeight)
    .Field("TimeToFade", &GlassWobble::TimeToFade)
    .Field("MaximumIntensity", &GlassWobble::MaximumIntensity);

void GlassWobble::OnCreate() {
    _propertyBlock.SetFloat("_EffectRadius", EffectRadius);
    _propertyBlock.SetFloat("_StartHeight", StartHeight);
    _propertyBlock.SetFloat("_MaxHeight", MaximumIntensityHeight);
    ApplyBlock(Renderers, _propertyBlock);
}

void GlassWobble::SetImpact(Engine::Vector3 impactPoint, Engine::Vector3 direction) {
    _impactTime = Engine::Time::RealSinceStart();
    _propertyBlock.SetVector("_ImpactPoint", impactPoint);
    _propertyBlock.SetVector("_ImpactDirection", direction);
}

void GlassWobble::Update() {
    // Before the first impact the age counts as fully faded, which gives no intensity.
    const float age = _impactTime ? Engine::Time::RealSinceStart() - *_impactTime : TimeToFade;
    // The ends are reversed so that strength falls with age: with a fade of 2 seconds, an age of
    // 0.5 gives 0.75.
    _propertyBlock.SetFloat("_Intensity",
                            Engine::InverseLerp(TimeToFade, 0, age) * MaximumIntensity);
    ApplyBlock(Renderers, _propertyBlock);
}

}  // namespace HockeyBase
