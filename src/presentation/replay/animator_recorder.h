#pragma once

#include <optional>

#include "presentation/replay/transform_recorder.h"

namespace Engine {
class Animator;
}

namespace HockeyBase {

/// Records a player's limbs as well as his place.
class AnimatorRecorder : public TransformRecorder {
public:
    /// Ignored while he is off the ice.
    void SetRecordMode(Mode mode) override;
    void SetPlaybackTime(float seconds) override;
    void ResetRecording() override;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void StartRecording() override;
    void StopRecording() override;
    void StartPlaying() override;

    Engine::Ref<Engine::Animator> _animator;
    std::optional<bool> _wasRootMotion;
};

}  // namespace HockeyBase
