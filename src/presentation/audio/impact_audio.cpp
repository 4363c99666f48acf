/*
 * Maps the strength of a blow to the volume of a one-shot sound.
 */
#include "presentation/audio/impact_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"

namespace HockeyBase {

ENGINE_TYPE(ImpactAudio)
    .Field("Clip", &ImpactAudio::Clip)
    .Field("MinimumImpulse", &ImpactAudio::MinimumImpulse)
    .Field("MaximumImpulse", &ImpactAudio::MaximumImpulse)
    .Field("VolumeScale", &ImpactAudio::VolumeScale);

void ImpactAudio::Play(Engine::AudioSource& source, float impulse) const {
    if (!Clip || impulse < MinimumImpulse) return;
    // The volume grows linearly from zero at the minimum: with limits of 2 and 10 and a scale of
    // 0.5, an impulse of 6 plays at 0.25.
    source.PlayOneShot(Clip,
                       Engine::InverseLerp(MinimumImpulse, MaximumImpulse, impulse) * VolumeScale);
}

}  // namespace HockeyBase
