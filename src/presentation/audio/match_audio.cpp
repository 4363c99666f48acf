/*
 * OnStart ties the handlers to the events of the match above this object, and each sound goes
 * through PlayEffect to a channel that is free. The faceoff music is the one sound that is
 * followed further: its channel is remembered when it starts, so that it can be faded out when
 * play begins.
 */
#include "presentation/audio/match_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "presentation/audio/fade_out.h"
#include "presentation/audio/pick_clip.h"

namespace HockeyBase {

ENGINE_TYPE(MatchAudio, Engine::Component)
    .Field("AudioClipEndPeriod", &MatchAudio::AudioClipEndPeriod)
    .Field("AudioClipGoalBuzzer", &MatchAudio::AudioClipGoalBuzzer)
    .Field("AudioClipWhistle", &MatchAudio::AudioClipWhistle)
    .Field("AudioClipTransition", &MatchAudio::AudioClipTransition)
    .Field("VolumePrepareFaceoff", &MatchAudio::VolumePrepareFaceoff)
    .Field("FadeOutDurationPrepareFaceoff", &MatchAudio::FadeOutDurationPrepareFaceoff)
    .Field("AudioClipPrepareFaceoff", &MatchAudio::AudioClipPrepareFaceoff)
    .Field("Channels", &MatchAudio::Channels)
    .Method("OnPuckEnteredGoal", &MatchAudio::OnPuckEnteredGoal)
    .Method("OnTransition", &MatchAudio::OnTransition);

void MatchAudio::OnStart() {
    _currentMatch = Object().GetComponentInParent<Match>();
    // Outside a match nothing is subscribed, and OnPuckEnteredGoal checks the pointer again
    // because it can also be called by name.
    if (!_currentMatch) return;
    MatchStateManager& states = *_currentMatch->StateManager;
    states.State(kPrepareFaceoffState).OnEnterState.Add(this, &MatchAudio::OnPrepareFaceoff);
    states.State(kInPlayState).OnEnterState.Add(this, &MatchAudio::OnInPlay);
    states.timeKeeping->onEndPeriod.Add(this, &MatchAudio::OnEndPeriod);
    states.goalKeeping->OnGoalScored.Add(this, &MatchAudio::OnPuckEnteredGoal);
    _currentMatch->OnStopPlay.Add(this, &MatchAudio::OnStopPlay);
}

// Channels are tried in list order and the first idle one is returned. Null means that there was
// no clip or that every channel was busy, in which case the sound is dropped, not queued. Without
// a volume, the channel plays at the one it already has.
Engine::AudioSource* MatchAudio::PlayEffect(const Clip& clip, std::optional<float> volume) {
    if (!clip) return nullptr;
    for (Engine::AudioSource* channel : Channels) {
        if (channel->IsPlaying()) continue;
        if (volume) channel->Volume = *volume;
        channel->Clip = clip;
        channel->Play();
        return channel;
    }
    return nullptr;
}

void MatchAudio::OnPuckEnteredGoal() {
    // Goals before the match has started make no buzzer sound.
    if (_currentMatch && _currentMatch->StateManager->timeKeeping->MatchStarted()) {
        PlayEffect(AudioClipGoalBuzzer);
    }
}

void MatchAudio::OnPrepareFaceoff() {
    if (AudioClipPrepareFaceoff.empty()) return;
    // May become null when no channel is free; OnInPlay then has nothing to fade.
    _audioSourcePrepareFaceoff =
        PlayEffect(PickClip(AudioClipPrepareFaceoff), VolumePrepareFaceoff);
}

void MatchAudio::OnInPlay() {
    if (!_audioSourcePrepareFaceoff) return;
    // FadeOut also gives the channel its volume back, ready for the next sound.
    FadeOut(*_audioSourcePrepareFaceoff, FadeOutDurationPrepareFaceoff);
}

}  // namespace HockeyBase
