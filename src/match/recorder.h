#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

/// What a recorder does with each frame: keeps it, ignores it, or shows what it kept.
enum class Mode { Record, Stop, Play };

/// Keeps a rolling record of something, one sample a frame, and can show it again.
class IRecorder : public Engine::Component {
public:
    virtual Mode RecordMode() const = 0;
    virtual void SetRecordMode(Mode mode) = 0;
    /// Starts a new record of so many samples; 0 changes nothing.
    virtual void SetBufferFrameCount(int count) = 0;
    /// Game time from the oldest sample to the newest.
    virtual float Duration() const = 0;
    /// Seconds from the start of the record; 0 outside playback.
    virtual float PlaybackTime() const = 0;
    virtual void SetPlaybackTime(float seconds) = 0;
    /// Whether it takes part in playback.
    virtual bool Active() const = 0;
    /// Drops the record and starts again from the present.
    virtual void ResetRecording() = 0;
};

/// Switches the components that must rest during playback; empty entries are passed over.
void EnableBehaviours(const std::vector<Engine::Ref<Engine::Component>>& behaviours, bool enabled);

}  // namespace HockeyBase
