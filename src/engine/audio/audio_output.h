#pragma once

#include <memory>
#include <utility>

#include "engine/content/formats/wave.h"

namespace Engine {

class AudioClip;

/// The sound device. There is at most one; without it the game runs on in silence.
class AudioOutput {
public:
    enum class Kind { Speakers, Recording };

    /// Logs a warning and stays silent if the device cannot be opened.
    explicit AudioOutput(Kind kind);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// For a recording device: mixes the next `seconds` onto the end of `wave`.
    void Record(float seconds, Wave& wave);
    /// Holds all sound, as when the game is in the background.
    void SetSuspended(bool suspended);

private:
    friend class AudioVoice;
    struct Device;

    std::unique_ptr<Device> _device;
};

/// One sound on the device, which ends with this. It does nothing when there is no device.
class AudioVoice {
public:
    struct Settings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loops = false;
    };

    AudioVoice() = default;
    AudioVoice(AudioVoice&& other) noexcept { *this = std::move(other); }
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    ~AudioVoice() { Stop(); }

    /// Starts the clip at `time` if this voice is silent, and applies the settings.
    void Sound(const std::shared_ptr<AudioClip>& clip, float time, const Settings& settings);
    void Stop();

private:
    unsigned _source = 0;
    unsigned _opening = 0;  ///< which opening of the device `_source` belongs to
};

}  // namespace Engine
