/*
 * Drives a set of recorders on one shared timeline, which begins where the longest active record
 * begins. Entering playback fixes which recorders take part, and later seeks reach only those.
 * Times pass between the shared timeline and a single record by adding or subtracting that
 * record's late start.
 */
#include "match/recorder_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"

namespace HockeyBase {

ENGINE_TYPE(RecorderManager, IRecorder)
    .Field("AdditionalBehaviours", &RecorderManager::AdditionalBehaviours)
    .Field("Enabled", &RecorderManager::Enabled);

namespace {

/// All records end together, but that of a player who came on late begins later than the others.
float LateStartOf(const IRecorder& recorder, float longestDuration) {
    // With a longest record of 10 s and this one of 4 s, the late start is 6 s, so shared time 7 s
    // is 1 s into this record.
    return std::max(longestDuration - recorder.Duration(), 0.0f);
}

}  // namespace

const IRecorder* RecorderManager::FirstActiveRecorder() const {
    for (const IRecorder* recorder : Recorders) {
        if (recorder && recorder->Active()) return recorder;
    }
    Engine::Log::Error("Couldn't find an active recorder!");
    // With none active the first entry still answers, and it may be null, so callers must check.
    return Recorders.empty() ? nullptr : Recorders.front().Get();
}

Mode RecorderManager::RecordMode() const {
    const IRecorder* first = FirstActiveRecorder();
    return first ? first->RecordMode() : Mode::Record;
}

void RecorderManager::SetRecordMode(Mode mode) {
    if (!Active()) return;
    if (mode == Mode::Play) _playRecorders.clear();
    for (IRecorder* recorder : Recorders) {
        if (!recorder) continue;
        // Inactive recorders still get the new mode, but are left out of seeking.
        if (mode == Mode::Play && recorder->Active()) _playRecorders.emplace_back(recorder);
        recorder->SetRecordMode(mode);
    }
    // Stop counts as outside playback, so these components run then too.
    EnableBehaviours(AdditionalBehaviours, mode != Mode::Play);
}

void RecorderManager::SetBufferFrameCount(int count) {
    if (!Active()) return;
    for (IRecorder* recorder : Recorders) {
        if (recorder) recorder->SetBufferFrameCount(count);
    }
}

float RecorderManager::Duration() const {
    float longest = -Engine::kInfinity;
    for (const IRecorder* recorder : Recorders) {
        if (recorder && recorder->Active()) longest = std::max(longest, recorder->Duration());
    }
    return longest;
}

float RecorderManager::PlaybackTime() const {
    const IRecorder* first = FirstActiveRecorder();
    if (!first || first->RecordMode() != Mode::Play) return 0;
    return first->PlaybackTime() + LateStartOf(*first, Duration());
}

void RecorderManager::SetPlaybackTime(float seconds) {
    if (!Active()) return;
    const float longest = Duration();
    for (IRecorder* recorder : _playRecorders) {
        // Negative for a record that has not begun yet: shared time 2 s with a late start of 6 s
        // gives -4.
        if (recorder) recorder->SetPlaybackTime(seconds - LateStartOf(*recorder, longest));
    }
}

void RecorderManager::ResetRecording() {
    if (!Active()) return;
    // The seek comes first because the end time is taken from the records that the loop below
    // drops.
    SetPlaybackTime(Duration());
    for (IRecorder* recorder : Recorders) {
        if (recorder) recorder->ResetRecording();
    }
}

}  // namespace HockeyBase
