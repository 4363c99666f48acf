#pragma once

#include <vector>

#include "match/recorder.h"

namespace HockeyBase {

/// All the match's recorders as one. While it is not active it ignores every request.
class RecorderManager : public IRecorder {
public:
    /// These run only outside playback.
    std::vector<Engine::Ref<Engine::Component>> AdditionalBehaviours;
    std::vector<Engine::Ref<IRecorder>> Recorders;
    bool Enabled = true;

    Mode RecordMode() const override;
    void SetRecordMode(Mode mode) override;
    void SetBufferFrameCount(int count) override;
    /// Of the longest active record; negative infinity if there is none.
    float Duration() const override;
    float PlaybackTime() const override;
    void SetPlaybackTime(float seconds) override;
    bool Active() const override { return IsEnabled() && Enabled; }
    void ResetRecording() override;

private:
    const IRecorder* FirstActiveRecorder() const;

    std::vector<Engine::Ref<IRecorder>> _playRecorders;
};

}  // namespace HockeyBase
