#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
class AudioMixerSnapshot;
class AudioSource;
}  // namespace Engine

namespace HockeyBase {

/// How the game sounds as a whole: in the menus, while loading, in a match, or not at all.
class MixerController : public Engine::Component {
public:
    using Snapshot = std::shared_ptr<Engine::AudioMixerSnapshot>;

    Snapshot MenuSnapshot;
    Snapshot LoadingSnapshot;
    Snapshot GameSnapshot;
    Snapshot MutedSnapshot;
    Engine::Ref<Engine::AudioSource> MenuMusicSource;  ///< may be missing
    float MuteDuration = 0.2f;
    float MenuBlendDuration = 2.0f;
    float LoadingBlendDuration = 2.0f;
    float GameBlendDuration = 2.0f;

    /// The first one made; later ones destroy themselves. Null if there is none.
    static MixerController* Instance();

    /// While muted, these only choose what will be heard later.
    void SetInMenu();
    void SetInTransition();
    void SetInGame();

    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

    /// The listener's volume also covers the sources that pass the mixer by.
    void EnableNonMixerSound() { SetNonMixerVolume(1.0f); }
    void RefreshNonMixerSound() { SetNonMixerVolume(_nonMixerVolume); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SetSnapshot(Snapshot snapshot, float duration);
    void SetNonMixerVolume(float volume);
    bool IsInMenu() const { return _unmutedSnapshot == MenuSnapshot; }
    Engine::Routine FallSilent();
    void OnAdStarting();
    void OnAdFinishing();

    float _nonMixerVolume = 0.0f;
    Snapshot _unmutedSnapshot;
    bool _muted = true;
    Engine::RoutineHandle _fallingSilent;
};

}  // namespace HockeyBase
