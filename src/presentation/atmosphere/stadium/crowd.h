#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "shell/quality/quality_field.h"

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace HockeyBase {

class CrowdAudio;
class Goal;
class Match;
struct ScoredGoalInfo;

/// The home crowd. Its excitement, 0 to 1, follows the match and chooses one of four moods; the
/// crowd shader shows the mood, and `CrowdAudio` makes it heard.
class Crowd : public Engine::Component {
public:
    enum class ExcitementLevel { None = -1, Idle, Restless, Excited, Ecstatic };
    /// What drives a change of mood: the clock, or calls of `SetTransitionLevel`.
    enum class ChangeType { None = -1, Timer, Excitement };

    static constexpr int kRows = 32;
    static constexpr float kRowHeight = 1.0f / kRows;

    float AnimationFPS = 30.0f;
    ExcitementLevel Excitement = ExcitementLevel::Idle;  ///< the mood shown, or being left
    Engine::Ref<CrowdAudio> AudioSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> CameraFlashParticleSystems;
    // Camera flashes a second.
    float IdleEmissionRate = 0.2f;
    float RestlessEmissionRate = 1.0f;
    float ExcitedEmissionRate = 10.0f;
    float EcstaticEmissionRate = 4.0f;
    WexmoorPackages::AutoQualitySettings::QualityFieldFloat IntroEmissionRate;
    /// The stadium's lighting fills this; until then the crowd stands still.
    std::vector<std::shared_ptr<Engine::Material>> CrowdMaterials;

    static void ApplyCrowdShirtColors(const Match& match, Engine::Material& material);

    Match* GetMatch() const { return _match; }
    void SetMatch(Match* match);
    float CurrentExcitement() const { return _currentCrowdExcitementLevel; }

    /// Unforced, it blends, or waits for a blend in progress; only the latest request waits.
    void SetSequence(ExcitementLevel state, bool force, float transitionTime = 0.0f);
    void SetSequenceFromExcitement(float excitementAmount);
    void SetTransitionLevel(float level);
    void ResetChangeType();
    void MatchSetNewCrowdExcitementLevel(float excitementLevel, bool forceChange);
    float GetCameraFlashEmissionRate(ExcitementLevel excitementLevel) const;

    void OnPuckEnteredGoal(const Goal* goal);
    void OnPlayerEntry(bool matchIntro);
    void OnMatchWon();

private:
    struct Request {
        ExcitementLevel state;
        float transitionTime;
    };

    void OnStart() override;
    void Update() override;

    void UpdateExcitement();
    float InPlayExcitement() const;
    void UpdateAnimation();
    void UpdateBlend();

    void OnGoalScored(const ScoredGoalInfo& goalInfo);
    void OnNearMiss();
    void OnCheckSucceeded();
    void OnPostMatchCelebration();
    void OnIntroComplete() { _introComplete = true; }
    void OnLoadingScreenHide();

    Engine::Ref<Match> _match;
    float _animTimer = 0.0f;
    float _targetCrowdExcitementLevel = 0.0f;
    float _currentCrowdExcitementLevel = 0.0f;
    ExcitementLevel _nextExcitement = ExcitementLevel::None;
    std::optional<Request> _stackedExcitement;
    ChangeType _sequenceChangeType = ChangeType::None;
    float _sequenceChangeTimer = 0.0f;
    float _sequenceChangeElapsed = 0.0f;
    bool _introComplete = false;
};

}  // namespace HockeyBase
