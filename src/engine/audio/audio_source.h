#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip, and any number of one-shots over it. Sound runs on real time, and takes its time
/// without a device too. Hiding or disabling the source stops it.
///
///     AudioSource: {Clip: sounds/crowd_bed, Loop: true, Volume: 0.5, Group: Ambience}
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;
    bool PlayOnEnable = false;
    float Volume = 1.0f;  ///< 0 to 1; also scales the one-shots
    float Pitch = 1.0f;
    AudioGroup Group = AudioGroup::Effects;

    /// From the beginning, or from where it was paused.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1.0f);
    /// These two act on the one-shots as well.
    void Pause();
    void Stop();
    /// True while the clip or any one-shot sounds.
    bool IsPlaying() const;

    /// Lets `seconds` pass; the engine calls this once a frame.
    void Advance(float seconds);

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        bool isOneShot = false;
        bool isPaused = false;
        float time = 0.0f;
        AudioVoice voice{};
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin(Playing sound);

    std::vector<Playing> _sounds;
};

}  // namespace Engine
