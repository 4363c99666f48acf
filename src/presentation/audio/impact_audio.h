#pragma once

#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace HockeyBase {

/// A sound that is as loud as the blow was hard.
struct ImpactAudio {
    std::shared_ptr<Engine::AudioClip> Clip;
    float MinimumImpulse = 0.0f;  ///< anything weaker is not heard
    float MaximumImpulse = 1.0f;
    float VolumeScale = 1.0f;

    void Play(Engine::AudioSource& source, float impulse) const;
};

}  // namespace HockeyBase
