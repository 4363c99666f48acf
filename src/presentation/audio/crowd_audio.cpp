/*
 * StartAmbient sets both beds looping in silence, UpdateAmbientBlend turns the excitement into a
 * target volume for each, and Update moves them there gradually. While a bed plays, Update also
 * counts down to the next incidental sound. Reactions are started directly by OnTrigger. Adverts
 * silence everything when they start and bring the beds back when they finish.
 */
#include "presentation/audio/crowd_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "online/adverts/ad_provider.h"

using Online::AdProvider;

namespace HockeyBase {

using Engine::AudioSource;

namespace {

// Seconds of game time.
constexpr float kIncidentalMin = 3.0f;
constexpr float kIncidentalMax = 10.0f;
constexpr float kRestAfterIncidental = 8.0f;

constexpr float kVolumeChangeRate = 1.0f;  ///< a real second
// Levels of excitement.
constexpr float kAwayBeginFade = 0.3f;
constexpr float kAwayEndFade = 0.7f;
constexpr float kHomeBeginRamp = 0.3f;
constexpr float kHomeEndRamp = 0.8f;

bool Plays(const AudioSource* source) {
    return source && source->Clip && source->IsPlaying();
}

bool IsReady(const AudioSource* source) {
    return source && source->Clip && !source->IsPlaying();
}

// True only if the bed was started by this call. StartAmbient relies on that: calling it again
// while the loud bed plays does not reschedule the incidental sound.
bool StartBed(AudioSource* bed) {
    if (!IsReady(bed)) return false;
    bed->Loop = true;
    bed->Volume = 0.0f;
    bed->Play();
    return true;
}

void MoveVolume(AudioSource* bed, float target) {
    if (!bed) return;
    // Unscaled time lets the fade go on at the same pace when game time is slowed or stopped.
    // Going from 0 to 0.4 takes 0.4 seconds.
    bed->Volume =
        Engine::MoveTowards(bed->Volume, target, kVolumeChangeRate * Engine::Time::UnscaledDelta());
}

void Stop(AudioSource* source) {
    if (source) source->Stop();
}

}  // namespace

ENGINE_TYPE(CrowdAudio, Engine::Component)
    .Field("ambient", &CrowdAudio::ambient)
    .Field("ambientAway", &CrowdAudio::ambientAway)
    .Field("incidental", &CrowdAudio::incidental)
    .Field("playerEntry", &CrowdAudio::playerEntry)
    .Field("cheer", &CrowdAudio::cheer)
    .Field("oh", &CrowdAudio::oh)
    .Field("disappointed", &CrowdAudio::disappointed);

void CrowdAudio::OnCreate() {
    AdProvider::AdStarting().Add(this, &CrowdAudio::StopAll);
    AdProvider::AdFinishing().Add(this, &CrowdAudio::StartAmbient);
}

// Used both to stop the reactions and to hold back incidental sounds while one is playing, so a
// new reaction has to be added here to get both.
std::array<AudioSource*, 4> CrowdAudio::Reactions() const {
    return {cheer, oh, disappointed, playerEntry};
}

void CrowdAudio::OnTrigger(AudioTrigger trigger) {
    switch (trigger) {
        case AudioTrigger::Celebration: return PlayEffect(cheer);
        case AudioTrigger::Exclamation: return PlayEffect(oh);
        case AudioTrigger::Disappointment: return PlayEffect(disappointed);
        case AudioTrigger::PlayerEntryMatchStart:
        case AudioTrigger::PlayerEntryPeriodStart: return PlayEffect(playerEntry);
    }
}

void CrowdAudio::PlayEffect(AudioSource* source) {
    if (IsReady(source)) source->Play();
}

void CrowdAudio::StartAmbient() {
    if (StartBed(ambient)) ChooseNextIncidental(0.0f);
    StartBed(ambientAway);
}

void CrowdAudio::StopAmbient() {
    // With the targets at zero, beds that are started again stay silent until the next
    // UpdateAmbientBlend.
    homeTargetVolume = awayTargetVolume = 0.0f;
    // This has to come before the loud bed is stopped, since the test asks whether it is still
    // playing.
    if (Plays(ambient)) std::ranges::for_each(incidental, Stop);
    Stop(ambient);
    Stop(ambientAway);
}

void CrowdAudio::StopNonAmbient() {
    std::ranges::for_each(Reactions(), Stop);
}

void CrowdAudio::StopAll() {
    StopNonAmbient();
    StopAmbient();
}

void CrowdAudio::UpdateAmbientBlend(float blendAmount) {
    // The limits are given in reverse, so the quiet bed falls as excitement rises. At 0.5 it aims
    // for 0.5, while the loud one aims for 0.4, being two fifths of the way from 0.3 to 0.8.
    awayTargetVolume = Engine::InverseLerp(kAwayEndFade, kAwayBeginFade, blendAmount);
    homeTargetVolume = Engine::InverseLerp(kHomeBeginRamp, kHomeEndRamp, blendAmount);
}

void CrowdAudio::Update() {
    // With neither bed playing, the incidental countdown stands still too.
    if (!Plays(ambient) && !Plays(ambientAway)) return;
    if (nextIncidental) UpdateIncidental();
    MoveVolume(ambient, homeTargetVolume);
    MoveVolume(ambientAway, awayTargetVolume);
}

void CrowdAudio::UpdateIncidental() {
    incidentalCountdown -= Engine::Time::Delta();
    if (incidentalCountdown >= 0) return;
    // A sound that falls due during a reaction is dropped, not postponed. Either way the next one
    // is drawn, 11 to 18 seconds ahead.
    if (std::ranges::none_of(Reactions(), Plays)) PlayEffect(nextIncidental);
    ChooseNextIncidental(kRestAfterIncidental);
}

void CrowdAudio::ChooseNextIncidental(float extraDelay) {
    // An empty list leaves nextIncidental unset, and Update then skips the countdown.
    if (incidental.empty()) return;
    incidentalCountdown = Engine::Random::Range(kIncidentalMin, kIncidentalMax) + extraDelay;
    nextIncidental = incidental[Engine::Random::Range(0, static_cast<int>(incidental.size()))];
}

}  // namespace HockeyBase
