/*
 * Times the save-data manager on a running backend: an update with nothing newly changed, a write
 * after a one-field change, and a read of the whole archive. Each benchmark builds its own Game
 * before the loop, so starting the service and creating the archive are not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/core/type_table.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"

namespace SdkBenchmark {

using Tolvane::Cloud::CloudSaveData::DataObjectManager;

struct Entry {
    std::string name;
    int rating = 0;
    float condition = 0;
};
ENGINE_TYPE(Entry)
    .Field("name", &Entry::name)
    .Field("rating", &Entry::rating)
    .Field("condition", &Entry::condition);

/// About 100 KB when saved.
struct Archive : Tolvane::Cloud::CloudSaveData::IDataObject {
    // 1600 entries of some 63 bytes each give the size stated above.
    void InitialiseToDefaults(Engine::Component*) override {
        for (int i = 0; i < 1600; ++i)
            entries.push_back(
                std::make_shared<Entry>(fmt::format("A player with the long name of {}", i), i, 1));
    }
    std::vector<std::shared_ptr<Entry>> entries;
};
ENGINE_TYPE(Archive).Field("entries", &Archive::entries);

/// Not seeded, so that the backend has its worker and flushes each write, as it does in play.
struct Game {
    Game() {
        DataObjectManager::SetDebugLevel(DataObjectManager::DebugOutputLevel::Normal);
        Tolvane::Cloud::CloudServices::ServiceStart(false);
        DataObjectManager::GetOrCreateFullyManagedDataObject<Archive>("archive");
    }

    // Declared before the application, which uses its path. Members are destroyed in reverse
    // order, so the folder outlives the application.
    Engine::ScratchFolder folder;
    Engine::Application application{{folder.Path(), Engine::ShippedContentFolders()}};
};

void IdlePump(benchmark::State& state) {
    const Game game;
    for (auto _ : state) Tolvane::PluginInterface::Update();
}
BENCHMARK(IdlePump);

void Write100Kilobytes(benchmark::State& state) {
    const Game game;
    for (auto _ : state) {
        // The rating goes up by one each time, so successive writes never carry the same content.
        ++DataObjectManager::GetOrCreateFullyManagedDataObject<Archive>("archive")
              ->entries[0]
              ->rating;
        DataObjectManager::SetModifiedFullyManagedDataObject<Archive>("archive");
    }
}
BENCHMARK(Write100Kilobytes)->Unit(benchmark::kMillisecond);

void Read100Kilobytes(benchmark::State& state) {
    const Game game;
    DataObjectManager::MetaData metaData;
    for (auto _ : state)
        DataObjectManager::LoadDataObjectForCurrentUser<Archive>("archive", nullptr, false,
                                                                 metaData);
    // Reads the object left by the last load, so this must follow the loop. The figure is the size
    // of the archive when serialised again, not a count of bytes taken from the disk.
    state.counters["bytes"] = static_cast<double>(
        Engine::ToNrbf(static_cast<Archive&>(*metaData->DeserialisedData)).size());
}
BENCHMARK(Read100Kilobytes)->Unit(benchmark::kMillisecond);

}  // namespace SdkBenchmark
