/*
 * Keeps one application-wide blend of group volumes, which snapshots redirect and GroupVolume
 * reads. Nothing is updated per frame: the volumes are worked out from the clock on each request.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/math/vector.h"

namespace Engine {
namespace {

/// A blend of the four groups' volumes.
struct Mixer {
    Vector4 from{1.0f};
    Vector4 to{1.0f};
    float startTime = 0.0f;
    float seconds = 0.0f;
    float listenerVolume = 1.0f;

    Vector4 Volumes() const {
        // Without a duration the target applies at once, which also avoids dividing by zero.
        return seconds > 0 ? Lerp(from, to, (Time::RealSinceStart() - startTime) / seconds) : to;
    }
};

}  // namespace

ENGINE_ENUM(AudioGroup).Values({"None", "Music", "Effects", "Ambience", "Interface"});

ENGINE_TYPE(AudioMixerSnapshot, Asset)
    .Field("Music", &AudioMixerSnapshot::Music)
    .Field("Effects", &AudioMixerSnapshot::Effects)
    .Field("Ambience", &AudioMixerSnapshot::Ambience)
    .Field("Interface", &AudioMixerSnapshot::Interface);

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    Mixer& mixer = PerApplication<Mixer>();
    // Must come first, as Volumes reads the fields set below. Half way from 1 to 0, the new blend
    // starts at 0.5.
    mixer.from = mixer.Volumes();
    mixer.to = {Music, Effects, Ambience, Interface};
    mixer.startTime = Time::RealSinceStart();
    mixer.seconds = seconds;
}

float AudioMixer::GroupVolume(AudioGroup group) {
    if (group == AudioGroup::None) return 1.0f;
    // `None` is 0, so Music, which is 1, reads component 0.
    return PerApplication<Mixer>().Volumes()[static_cast<int>(group) - 1];
}

float AudioListener::Volume() {
    return PerApplication<Mixer>().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    PerApplication<Mixer>().listenerVolume = Clamp01(volume);
}

}  // namespace Engine
