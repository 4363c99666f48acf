/*
 * Holds an on or off state with its time, for SampleRecorder to buffer and play back.
 */
#pragma once

#include "presentation/replay/sample_recorder.h"

namespace HockeyBase {

struct ReplayActive {
    bool Active = false;
    float Time = 0;
};

/// Records whether another object is shown: a goal lamp, say.
class ObjectActiveStateRecorder : public SampleRecorder<ReplayActive> {
public:
    Engine::Ref<Engine::SceneObject> Target;

    bool Active() const override { return true; }

    void OnCreate() override { ResetRecording(); }
    void LateUpdate() override;

private:
    ReplayActive TakeSample() const override;
    // A flag can't be blended, so the earlier sample holds: between off at 1.0 and on at 1.1, time
    // 1.05 shows off.
    void Show(const ReplayActive& from, const ReplayActive&, float) override {
        _playbackActive = from.Active;
    }

    bool _playbackActive = false;
};

}  // namespace HockeyBase
