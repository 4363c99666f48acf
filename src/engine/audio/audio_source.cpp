/*
 * Keeps the sounds of a source as a list of entries and moves them on once a frame. Enabled
 * sources stand in a per-application list, which a frame-end system walks with unscaled time to
 * call Advance. Play and PlayOneShot only add or release entries; a voice first gets its clip in
 * the next Advance. The list holds at most one entry that is not a one-shot, because Play drops or
 * resumes the old one before it begins another.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

/// A puck rattling along the boards must not take every voice of the device.
constexpr std::size_t kMaxSoundsPerSource = 8;

struct EnabledSources {
    std::vector<AudioSource*> all;
};

const FrameSystem kAdvance(FramePhase::FrameEnd, [] {
    for (AudioSource* source : PerApplication<EnabledSources>().all) {
        source->Advance(Time::UnscaledDelta());
    }
});

}  // namespace

ENGINE_TYPE(AudioSource, Component)
    .Field("Clip", &AudioSource::Clip)
    .Field("Loop", &AudioSource::Loop)
    .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
    .Field("Volume", &AudioSource::Volume)
    .Field("Pitch", &AudioSource::Pitch)
    .Field("Group", &AudioSource::Group)
    .Method("Play", &AudioSource::Play)
    .Method("Stop", &AudioSource::Stop);

void AudioSource::Play() {
    // What stays besides the one-shots is a paused entry of the current clip, which then resumes;
    // a clip that still plays is dropped and starts over.
    std::erase_if(_sounds, [&](const Playing& sound) {
        return !sound.isOneShot && !(sound.isPaused && sound.clip == Clip);
    });
    for (Playing& sound : _sounds) sound.isPaused = false;
    // Holds for an empty list too, so the clip begins unless a paused entry of it was kept.
    if (std::ranges::all_of(_sounds, &Playing::isOneShot)) Begin({.clip = Clip});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (_sounds.size() >= kMaxSoundsPerSource) {
        // With one main entry at most, a full list has a one-shot to find, and the first found is
        // the oldest.
        _sounds.erase(std::ranges::find_if(_sounds, &Playing::isOneShot));
    }
    Begin({.clip = std::move(clip), .volume = volume, .isOneShot = true});
}

void AudioSource::Begin(Playing sound) {
    if (sound.clip && IsActiveAndEnabled()) _sounds.push_back(std::move(sound));
}

void AudioSource::Pause() {
    for (Playing& sound : _sounds) {
        sound.isPaused = true;
        sound.voice.Stop();
    }
}

void AudioSource::Stop() {
    _sounds.clear();
}

bool AudioSource::IsPlaying() const {
    // An empty list counts as all paused, hence as not playing.
    return !std::ranges::all_of(_sounds, &Playing::isPaused);
}

void AudioSource::Advance(float seconds) {
    if (_sounds.empty()) return;
    const auto loops = [&](const Playing& sound) { return Loop && !sound.isOneShot; };
    std::erase_if(_sounds, [&](const Playing& sound) {
        return !loops(sound) && sound.time >= sound.clip->Length();
    });

    const float gain = Clamp01(Volume) * AudioMixer::GroupVolume(Group) * AudioListener::Volume();
    for (Playing& sound : _sounds) {
        if (sound.isPaused) continue;
        sound.voice.Sound(sound.clip, sound.time, {gain * sound.volume, Pitch, loops(sound)});
        sound.time += seconds * Pitch;
        if (loops(sound)) sound.time = Repeat(sound.time, sound.clip->Length());
    }
}

void AudioSource::OnEnable() {
    PerApplication<EnabledSources>().all.push_back(this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(PerApplication<EnabledSources>().all, this);
    Stop();
}

}  // namespace Engine
