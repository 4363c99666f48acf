/*
 * Adds the animator's own recording and playback to the recorded pose, so that both replay from
 * one time. The base SetRecordMode leads to the three overrides at the end, which set up the
 * animator and, for recording and playing, then hand over to TransformRecorder. Update looks for
 * the animator until there is one, so every use of it checks for null.
 */
#include "presentation/replay/animator_recorder.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(AnimatorRecorder, TransformRecorder);

void AnimatorRecorder::SetRecordMode(Mode mode) {
    if (Object().IsActiveInHierarchy()) TransformRecorder::SetRecordMode(mode);
}

void AnimatorRecorder::SetPlaybackTime(float seconds) {
    if (RecordMode() != Mode::Play) return;
    // Playback seconds start at 0 but the animator's clock at its recorder start: 2 seconds with a
    // start of 30 asks for 32.
    if (_animator) _animator->SetPlaybackTime(_animator->RecorderStartTime() + seconds);
    TransformRecorder::SetPlaybackTime(seconds);
}

void AnimatorRecorder::ResetRecording() {
    TransformRecorder::ResetRecording();
    if (_animator && RecordMode() == Mode::Record && Object().IsActiveInHierarchy() &&
        BufferFrameCount() > 0) {
        _animator->StartRecording(BufferFrameCount());
    }
}

// The animator is replaced whenever the character is rebuilt.
void AnimatorRecorder::Update() {
    if (_animator) return;
    _animator = Object().GetComponent<Engine::Animator>();
    if (_animator) ResetRecording();
}

void AnimatorRecorder::LateUpdate() {
    TransformRecorder::LateUpdate();
    if (RecordMode() == Mode::Play) ForceTransformChange();
}

void AnimatorRecorder::OnDisable() {
    if (!_animator) return;
    _animator->StopRecording();
    _animator->StopPlayback();
}

void AnimatorRecorder::StartRecording() {
    if (_animator) {
        // The exchange empties the saved value, so it is restored once; with none saved, the flag
        // keeps its value.
        _animator->applyRootMotion =
            std::exchange(_wasRootMotion, std::nullopt).value_or(_animator->applyRootMotion);
        _animator->StopPlayback();
    }
    TransformRecorder::StartRecording();
}

void AnimatorRecorder::StopRecording() {
    if (_animator) _animator->StopRecording();
}

void AnimatorRecorder::StartPlaying() {
    if (_animator) {
        // Going from play to stop and back to play keeps the first saved value, not the true that
        // was forced here.
        if (!_wasRootMotion) _wasRootMotion = std::exchange(_animator->applyRootMotion, true);
        _animator->StartPlayback();
    }
    TransformRecorder::StartPlaying();
}

}  // namespace HockeyBase
