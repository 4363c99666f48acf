#pragma once

#include <filesystem>

#include "engine/content/asset.h"
#include "engine/content/formats/wave.h"

namespace Engine {

/// A sound to play. Content names a WAV file, whose samples go once the sound device has copied
/// them, and are read again if they are wanted.
class AudioClip : public Asset {
public:
    explicit AudioClip(Wave wave) : _wave(std::move(wave)), _seconds(_wave.Seconds()) {}
    AudioClip(Wave wave, std::filesystem::path file)
        : _wave(std::move(wave)), _file(std::move(file)), _seconds(_wave.Seconds()) {}

    float Length() const { return _seconds; }
    const Wave& GetWave() const;
    bool HoldsSamples() const { return !_wave.samples.empty(); }
    /// For the sound device once it has its own copy: a file's samples go. One made in memory keeps
    /// them, as they are its only copy.
    void ForgetSamples();

private:
    mutable Wave _wave;
    std::filesystem::path _file;
    float _seconds;
};

}  // namespace Engine
