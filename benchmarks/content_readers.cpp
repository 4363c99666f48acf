// How long the two content readers take over large mappings: one of many keys, and one named by
// many aliases. Each key of a mapping is checked against the others, once for every copy.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "backend/api/simulation.h"
#include "engine/content/files.h"
#include "engine/content/reading/node.h"
#include "engine/platform/folders.h"

namespace ContentReadersBenchmark {

constexpr int kManyKeys = 60'000;
/// A file of about 50 KB whose copies stay inside the backend reader's budget of values.
constexpr int kAliasedKeys = 5000, kAliasCopies = 190;
/// The engine reader counts keys as values too, so half as many copies stay inside its budget.
constexpr int kEngineAliasCopies = kAliasCopies / 2;

/// `keys` keys under `section`.
std::string Mapping(const char* section, int keys) {
    std::string yaml = fmt::format("{}:\n", section);
    for (int key = 0; key < keys; ++key) yaml += fmt::format("  k{}: {}\n", key, key);
    return yaml;
}

/// Under `section`: a mapping of `keys` keys, and `copies` aliases of it.
std::string Aliased(const char* section, int keys, int copies) {
    std::string yaml = fmt::format("{}:\n  keys: &keys {{", section);
    for (int key = 0; key < keys; ++key) yaml += fmt::format("{}k{}: 1", key ? ", " : "", key);
    yaml += "}\n  copies: [";
    for (int copy = 0; copy < copies; ++copy) yaml += copy ? ", *keys" : "*keys";
    return yaml + "]\n";
}

/// The backend reads a folder; `expected` is a part of the fault that it finds once it has read
/// it, or empty if it finds none.
void BackendReads(benchmark::State& state, const std::string& yaml, const std::string& expected) {
    const Engine::ScratchFolder folder;
    Engine::WriteFile(folder.Path() / "big.yaml", std::string_view(yaml));
    for (auto _ : state) {
        const char* fault = Tolvane::Native::tolvaneSimulation_checkContent(folder.Path().c_str());
        const std::string found = fault ? fault : "";
        if (expected.empty() ? !found.empty() : found.find(expected) == std::string::npos)
            state.SkipWithError(found.c_str());
    }
    state.counters["bytes"] = static_cast<double>(yaml.size());
}

void EngineReads(benchmark::State& state, const std::string& yaml) {
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Node::ParseText(yaml, "big.yaml"));
    state.counters["bytes"] = static_cast<double>(yaml.size());
}

void BackendManyKeys(benchmark::State& state) {
    BackendReads(state, Mapping("keyValues", kManyKeys), "");
}
BENCHMARK(BackendManyKeys)->Unit(benchmark::kMillisecond);

void BackendAliasedKeys(benchmark::State& state) {
    // Read whole, and then refused, as a live value is a number or a default and a variation.
    BackendReads(state, Aliased("keyValues", kAliasedKeys, kAliasCopies),
                 "big.yaml:2: 'default' is missing");
}
BENCHMARK(BackendAliasedKeys)->Unit(benchmark::kMillisecond);

void EngineManyKeys(benchmark::State& state) {
    EngineReads(state, Mapping("map", kManyKeys));
}
BENCHMARK(EngineManyKeys)->Unit(benchmark::kMillisecond);

void EngineAliasedKeys(benchmark::State& state) {
    EngineReads(state, Aliased("map", kAliasedKeys, kEngineAliasCopies));
}
BENCHMARK(EngineAliasedKeys)->Unit(benchmark::kMillisecond);

}  // namespace ContentReadersBenchmark
