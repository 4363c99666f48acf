/*
 * Samples the target's own active flag and, in playback, applies the flag that Show last stored.
 */
#include "presentation/replay/object_active_state_recorder.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(ObjectActiveStateRecorder, IRecorder)
    .Field("Target", &ObjectActiveStateRecorder::Target, Engine::kRequired);

ReplayActive ObjectActiveStateRecorder::TakeSample() const {
    // A missing target is sampled as inactive.
    return {Target && Target->IsActiveSelf(), Engine::Time::Now()};
}

void ObjectActiveStateRecorder::LateUpdate() {
    SampleRecorder::LateUpdate();
    // Without a buffer nothing was recorded, so the target is left alone.
    if (RecordMode() == Mode::Play && BufferFrameCount() > 0 && Target)
        Target->SetActive(_playbackActive);
}

}  // namespace HockeyBase
