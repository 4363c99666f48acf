#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace HockeyBase {

class Match;

/// The referee's whistle, the horn, the buzzer and the organ of the match above it.
class MatchAudio : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Clip AudioClipEndPeriod;
    Clip AudioClipGoalBuzzer;
    Clip AudioClipWhistle;
    Clip AudioClipTransition;
    float VolumePrepareFaceoff = 0.5f;
    float FadeOutDurationPrepareFaceoff = 2.0f;
    std::vector<Clip> AudioClipPrepareFaceoff;
    std::vector<Engine::Ref<Engine::AudioSource>> Channels;

    /// On the first free channel, which keeps its volume unless one is given. Null if all are busy.
    Engine::AudioSource* PlayEffect(const Clip& clip, std::optional<float> volume = {});

    void OnPuckEnteredGoal();
    void OnTransition() { PlayEffect(AudioClipTransition); }

private:
    void OnStart() override;
    void OnStopPlay() { PlayEffect(AudioClipWhistle); }
    void OnEndPeriod() { PlayEffect(AudioClipEndPeriod); }
    void OnPrepareFaceoff();
    void OnInPlay();

    Engine::Ref<Match> _currentMatch;
    Engine::Ref<Engine::AudioSource> _audioSourcePrepareFaceoff;
};

}  // namespace HockeyBase
