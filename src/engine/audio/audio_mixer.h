#pragma once

#include "engine/content/asset.h"

namespace Engine {

/// The mixer's channel that a source plays through; `None` passes the mixer by.
enum class AudioGroup { None, Music, Effects, Ambience, Interface };

/// A volume for each group.
///
///     type: AudioMixerSnapshot
///     Music: 0
///     Ambience: 0.8
class AudioMixerSnapshot : public Asset {
public:
    float Music = 1.0f;
    float Effects = 1.0f;
    float Ambience = 1.0f;
    float Interface = 1.0f;

    /// Blends the mixer from where it stands to this, in real time.
    void TransitionTo(float seconds) const;
};

namespace AudioMixer {
float GroupVolume(AudioGroup group);
}

/// The volume over everything, mixed or not. It starts at 1.
namespace AudioListener {
float Volume();
void SetVolume(float volume);
}  // namespace AudioListener

}  // namespace Engine
