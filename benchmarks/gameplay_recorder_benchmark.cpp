#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "online/recording/gameplay_recorder.h"

namespace {

using WexmoorPackages::Analytics::GameplayRecorder;

/// A frame of a match as the telemetry feed records it: twelve skaters and the puck.
void RecordOneFrame(benchmark::State& state) {
    const Engine::ScratchFolder data;
    Engine::Application application({data.Path(), Engine::ShippedContentFolders(), 1});
    auto& recorder = Engine::SceneObject::Create("Recorder").AddComponent<GameplayRecorder>();
    std::array<Engine::SceneObject*, 13> entities{};
    std::array<std::string, 13> names;
    for (size_t i = 0; i < entities.size(); ++i) {
        names[i] = "Entity" + std::to_string(i);
        entities[i] = &Engine::SceneObject::Create(names[i]);
    }
    recorder.StartRecording(0);
    float x = 0;
    for (auto _ : state) {
        x += 0.1f;
        for (size_t i = 0; i < entities.size(); ++i) {
            entities[i]->SetPosition({x + static_cast<float>(i), 0, -x});
            recorder.RecordEntityPosition(names[i], *entities[i], i == 3);
        }
        recorder.StepTimeForward(1.0f / 60);
        // A recording is a period at most; start again before it grows past one.
        if (state.iterations() % (60 * 60 * 20) == 0) {
            recorder.StopRecording();
            recorder.StartRecording(0);
        }
    }
}
BENCHMARK(RecordOneFrame);

}  // namespace
