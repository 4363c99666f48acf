/*
 * Blends the game's sound between mixer snapshots for menus, loading, matches and silence.
 * Whatever is chosen goes through SetSnapshot, which remembers it even while muted, so that
 * unmuting can return to it. Beside the mixer runs a second control, the listener's volume, which
 * is 0 or 1 here. The menus reach the one live controller through MixerSound, and adverts reach it
 * through the two events joined in OnStart.
 */
#include "presentation/audio/mixer_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/adverts/ad_provider.h"
#include "shell/game_sound.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

using Online::AdProvider;

namespace HockeyBase {

namespace {

Engine::Ref<MixerController>& LiveController() {
    return Engine::PerApplication<Engine::Ref<MixerController>>();
}

/// The mixer's answer to how the menus want the game to sound.
class MixerSound final : public Shell::GameSound {
public:
    // With no live controller the request is dropped, not kept for a later one.
    void SetInMenu() const override {
        if (MixerController* mixer = MixerController::Instance()) mixer->SetInMenu();
    }
    void SetMuted(bool muted) const override {
        if (MixerController* mixer = MixerController::Instance()) mixer->SetMuted(muted);
    }
};

// Must stay above kAnswering, which is built from it: objects in one file are constructed in the
// order of their definitions.
const MixerSound kMixerSound;
const Shell::GameSound::Answering kAnswering(kMixerSound);

}  // namespace

ENGINE_TYPE(MixerController, Engine::Component)
    .Field("MenuSnapshot", &MixerController::MenuSnapshot)
    .Field("LoadingSnapshot", &MixerController::LoadingSnapshot)
    .Field("GameSnapshot", &MixerController::GameSnapshot)
    .Field("MutedSnapshot", &MixerController::MutedSnapshot)
    .Field("MenuMusicSource", &MixerController::MenuMusicSource)
    .Field("MuteDuration", &MixerController::MuteDuration)
    .Field("MenuBlendDuration", &MixerController::MenuBlendDuration)
    .Field("LoadingBlendDuration", &MixerController::LoadingBlendDuration)
    .Field("GameBlendDuration", &MixerController::GameBlendDuration)
    .Method("EnableNonMixerSound", &MixerController::EnableNonMixerSound)
    .Method("RefreshNonMixerSound", &MixerController::RefreshNonMixerSound);

MixerController* MixerController::Instance() {
    return LiveController();
}

void MixerController::OnCreate() {
    // A second controller leaves here before it can replace the live one or touch the listener's
    // volume.
    if (Instance()) return Engine::Destroy(this);
    LiveController() = this;
    // It is told of the match after the menus' scene has gone.
    Object().SurviveSceneLoads();
    // Gives SetMuted(false) a snapshot to return to before a menu or match has been chosen. The
    // stored volume is still 0, so the next line silences the listener until OnStart has applied
    // the user's setting.
    _unmutedSnapshot = LoadingSnapshot;
    RefreshNonMixerSound();
}

void MixerController::OnStart() {
    SetMuted(!UserSettingsAccessor::Instance().SoundOn());
    RefreshNonMixerSound();
    AdProvider::AdStarting().Add(this, &MixerController::OnAdStarting);
    AdProvider::AdFinishing().Add(this, &MixerController::OnAdFinishing);
}

void MixerController::SetInMenu() {
    SetSnapshot(MenuSnapshot, MenuBlendDuration);
    if (MenuMusicSource) MenuMusicSource->Play();
}

void MixerController::SetInTransition() {
    SetSnapshot(LoadingSnapshot, LoadingBlendDuration);
}

void MixerController::SetInGame() {
    SetSnapshot(GameSnapshot, GameBlendDuration);
    CallAfter(GameBlendDuration, [this] {
        if (MenuMusicSource) MenuMusicSource->Pause();
    });
    RefreshNonMixerSound();
}

void MixerController::SetSnapshot(Snapshot snapshot, float duration) {
    _unmutedSnapshot = std::move(snapshot);
    // A null snapshot is remembered too, but starts no transition, so the mixer stays as it was.
    if (!_muted && _unmutedSnapshot) _unmutedSnapshot->TransitionTo(duration);
}

void MixerController::SetNonMixerVolume(float volume) {
    _nonMixerVolume = volume;
    Engine::AudioListener::SetVolume(volume);
}

void MixerController::SetMuted(bool muted) {
    _muted = muted;
    // A mute that is still fading must not finish after an unmute. With a MuteDuration of 0.2,
    // unmuting after 0.1 seconds would otherwise be followed by the pause and the zero volume of
    // FallSilent.
    _fallingSilent.Stop();
    if (muted) {
        _fallingSilent = StartRoutine(FallSilent());
        return;
    }
    EnableNonMixerSound();
    // Relies on _muted being false already, or SetSnapshot would only store the value.
    SetSnapshot(_unmutedSnapshot, MuteDuration);
    if (IsInMenu() && MenuMusicSource) MenuMusicSource->Play();
}

Engine::Routine MixerController::FallSilent() {
    if (MutedSnapshot) MutedSnapshot->TransitionTo(MuteDuration);
    // Settled before the wait: music that was playing for the menu is paused even if another
    // snapshot is chosen during the fade.
    const bool pausesMusic = IsInMenu();
    co_await Engine::WaitForRealSeconds(MuteDuration);
    if (pausesMusic && MenuMusicSource) MenuMusicSource->Pause();
    // Comes after the wait because the listener's volume changes at once and would cut the fade
    // short.
    SetNonMixerVolume(0.0f);
}

void MixerController::OnAdStarting() {
    if (MenuMusicSource) MenuMusicSource->Stop();
}

void MixerController::OnAdFinishing() {
    // Outside the menu the music that the advert stopped stays off.
    if (IsInMenu()) SetInMenu();
}

}  // namespace HockeyBase
