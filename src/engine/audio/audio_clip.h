#pragma once

#include "engine/content/asset.h"
#include "engine/content/formats/wave.h"

namespace Engine {

/// A sound to play. Content names a WAV file.
class AudioClip : public Asset {
public:
    explicit AudioClip(Wave wave) : _wave(std::move(wave)) {}

    float Length() const { return _wave.Seconds(); }
    const Wave& GetWave() const { return _wave; }

private:
    Wave _wave;
};

}  // namespace Engine
