/*
 * Gathers timed samples in a ring while recording, and in playback passes Show the two samples
 * around the wanted time. Derived classes supply TakeSample and Show and can extend the mode
 * hooks. Recording is the initial mode, but nothing is kept until SetBufferFrameCount gives the
 * ring a size.
 */
#pragma once

#include "engine/math/scalar.h"
#include "match/recorder.h"
#include "presentation/replay/cyclical_array.h"

namespace HockeyBase {

/// A recorder of samples that have a `Time`.
template <class Sample>
class SampleRecorder : public IRecorder {
public:
    Mode RecordMode() const override { return _recordMode; }
    void SetRecordMode(Mode mode) override {
        // The new mode is stored before the hooks run because they depend on it:
        // SetPlaybackTime(0) in StartPlaying would return at once otherwise.
        if (std::exchange(_recordMode, mode) == mode) return;
        if (mode == Mode::Record) StartRecording();
        if (mode == Mode::Stop) StopRecording();
        if (mode == Mode::Play) StartPlaying();
    }

    int BufferFrameCount() const { return _replayBuffer.Capacity(); }
    void SetBufferFrameCount(int count) override {
        if (count <= 0) return;
        _replayBuffer = CyclicalArray<Sample>(count);
        ResetRecording();
    }

    float Duration() const override {
        return _replayBuffer.Count() > 0 ? _replayBuffer.Last().Time - _replayBuffer.First().Time
                                         : 0;
    }
    float PlaybackTime() const override { return _recordMode == Mode::Play ? _playbackTime : 0; }
    void SetPlaybackTime(float seconds) override {
        if (_recordMode != Mode::Play) return;
        _playbackTime = seconds;
        if (Duration() <= 0) return;
        // With the oldest sample at 40, 1.5 seconds means time 41.5; samples at 41.4 and 41.6 are
        // then blended half and half.
        const float time = _replayBuffer.First().Time + seconds;
        const int index = IndexBefore(time);
        const Sample& from = _replayBuffer[index];
        // At the newest sample both ends are the same one, which avoids an index past the count.
        const Sample& to = _replayBuffer[std::min(index + 1, _replayBuffer.Count() - 1)];
        Show(from, to, Engine::InverseLerp(from.Time, to.Time, time));
    }

    void ResetRecording() override {
        _replayBuffer.Clear();
        _replayBuffer.Add(TakeSample());
    }
    void LateUpdate() override {
        if (_recordMode == Mode::Record) _replayBuffer.Add(TakeSample());
    }

protected:
    virtual Sample TakeSample() const = 0;
    virtual void Show(const Sample& from, const Sample& to, float t) = 0;
    virtual void StartRecording() { ResetRecording(); }
    virtual void StopRecording() {}
    virtual void StartPlaying() { SetPlaybackTime(0); }

private:
    /// Samples are nearly evenly spaced, so a guess is never far off.
    int IndexBefore(float time) const {
        const int last = _replayBuffer.Count() - 1;
        int index = Engine::FloorToInt(
            Engine::InverseLerp(_replayBuffer.First().Time, _replayBuffer.Last().Time, time) *
            last);
        while (index > 0 && _replayBuffer[index].Time > time) --index;
        while (index < last && _replayBuffer[index + 1].Time < time) ++index;
        return index;
    }

    Mode _recordMode = Mode::Record;
    CyclicalArray<Sample> _replayBuffer;
    float _playbackTime = 0;
};

}  // namespace HockeyBase
