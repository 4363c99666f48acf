/*
 * Starts a recording, feeds it one entity position per update, then stops it and destroys its own
 * object.
 */
#include "online/recording/recording_test_script.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/recording/gameplay_recorder.h"

namespace WexmoorPackages::Analytics {

ENGINE_TYPE(TestScript, Engine::Component)
    .Field("Recorder", &TestScript::Recorder, Engine::kRequired);

void TestScript::OnStart() {
    Recorder->StartRecording(0);
}

void TestScript::Update() {
    if (_frameCount > kFrames) return;
    // Counts 0 to 999 each move and record, 1000 × 2.5 = 2500 units in all; count 1000 only stops.
    if (_frameCount == kFrames) {
        Recorder->StopRecording();
        Engine::Log::Info("Recorded!");
        // At 1001 the guard at the top catches a further Update, so the recording is not stopped
        // twice.
        ++_frameCount;
        return Engine::Destroy(&Object());
    }
    Object().SetPosition(Object().Position() + Engine::Vector3{kStepPerFrame, 0, 0});
    Recorder->RecordEntityPosition("testscript", Object(), false);
    ++_frameCount;
}

}  // namespace WexmoorPackages::Analytics
