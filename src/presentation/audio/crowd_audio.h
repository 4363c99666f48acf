#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
}

namespace HockeyBase {

/// The sound of the stands: a loud and a quiet bed that cross-fade with the excitement, a chant
/// or some clapping now and then, and reactions to the play. Any source may be missing.
class CrowdAudio : public Engine::Component {
public:
    enum class AudioTrigger {
        Celebration,
        Exclamation,
        Disappointment,
        PlayerEntryMatchStart,
        PlayerEntryPeriodStart
    };
    using Source = Engine::Ref<Engine::AudioSource>;

    Source ambient;      ///< the loud bed
    Source ambientAway;  ///< the quiet one
    std::vector<Source> incidental;
    Source playerEntry;
    Source cheer;
    Source oh;
    Source disappointed;

    void OnTrigger(AudioTrigger trigger);
    /// One that is already playing is not started again.
    static void PlayEffect(Engine::AudioSource* source);

    void StartAmbient();
    void StopAmbient();
    void StopNonAmbient();
    void StopAll();
    /// The crowd's excitement, 0 to 1.
    void UpdateAmbientBlend(float blendAmount);

private:
    void OnCreate() override;
    void Update() override;
    void UpdateIncidental();
    void ChooseNextIncidental(float extraDelay);
    std::array<Engine::AudioSource*, 4> Reactions() const;

    float incidentalCountdown = 0.0f;
    Source nextIncidental;
    float homeTargetVolume = 0.0f;
    float awayTargetVolume = 0.0f;
};

}  // namespace HockeyBase
