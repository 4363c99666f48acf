/*
 * Measures three phases of a frame of running play, in time and in heap allocations. Static meters
 * register a callback at either end of their phase, and these read the clock and a count kept by
 * the replaced global operator new. The benchmark first brings the match to open play, then clears
 * the meters, runs one frame and collects its figures, so the frames spent on reaching play are
 * left out.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "match/match_generator.h"
#include "match/states/match_state_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::FramePhase;

// Kept per thread, so what other threads allocate during a phase is not in its figure.
thread_local std::size_t gAllocations = 0;

/// Adds up the time and the allocations of one phase of the frame.
template <FramePhase Phase>
struct PhaseMeter {
    static constexpr int kOutermost = 1000;

    // Static, one set for each phase, because the callbacks are plain functions that receive no
    // object.
    static inline Clock::time_point start;
    static inline std::size_t allocationsAtStart, allocations;
    static inline double seconds;

    static void Begin() {
        // The clock is read last here and first in End, which keeps the meter's own bookkeeping
        // out of the time.
        allocationsAtStart = gAllocations;
        start = Clock::now();
    }
    static void End() {
        // Adds instead of assigning, so a phase that runs several times between Clear and Collect
        // is summed.
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += gAllocations - allocationsAtStart;
    }
    /// Moves the last frame's figures into the counters, and returns its seconds.
    static double Collect(benchmark::State& state, const std::string& name) {
        for (const auto& [unit, amount] :
             {std::pair{"_us", seconds * 1e6}, {"_allocations", allocations}}) {
            benchmark::Counter& counter = state.counters[name + unit];
            // The counter holds a running sum, which the library divides by the iterations at the
            // end: 14000 frames of 50 us add up to 700000 and are reported as 50.
            counter = {counter + amount, benchmark::Counter::kAvgIterations};
        }
        return seconds;
    }
    static void Clear() { seconds = allocations = 0; }

    Engine::FrameSystem before{Phase, &Begin, -kOutermost}, after{Phase, &End, kOutermost};
};

const PhaseMeter<FramePhase::Physics> kPhysics;
const PhaseMeter<FramePhase::EarlyAnimation> kBodies;
const PhaseMeter<FramePhase::Animation> kBrains;

// Runs no frame if play is already on. Otherwise it skips the intro, replays and statistics as
// they come up, and gives false after 3600 frames without play.
bool RunToPlay(Engine::Application& application, HockeyBase::MatchStateManager& states) {
    constexpr int kMostFrames = 3600;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const std::string path = states.StateMachine.CurrentPath();
        if (path == "Period.InPlay") return true;
        if (path == "Intro" || path.ends_with("Replay") || path.ends_with("Stats"))
            states.Skip(true);
        application.RunFrame();
    }
    return false;
}

/// One frame of running play in a real match, without drawing. The brains' figure includes all that
/// their behaviours decide, and the others include the listeners of contacts and hit events.
void PhysicsAndAnimators(benchmark::State& state) {
    const Engine::ScratchFolder data;
    Engine::Application application({data.Path(), Engine::ShippedContentFolders(), 1});
    Engine::Animator::SetPosesAllBones(false);
    auto& generator =
        *Engine::Instantiate("match/generator").GetComponent<HockeyBase::MatchGenerator>();
    generator.StadiumSceneName = "stadium_bare";
    generator.OtherObserverTemplates.clear();
    generator.AudioTemplate = nullptr;
    generator.HomeTeamSetup.IsHuman = generator.AwayTeamSetup.IsHuman = false;
    generator.GenerateMatch(false, false);
    while (!generator.GeneratedMatch) application.RunFrame();
    HockeyBase::MatchStateManager& states = *generator.GeneratedMatch->StateManager;

    for ([[maybe_unused]] auto iteration : state) {
        if (!RunToPlay(application, states)) {
            state.SkipWithError("play did not go on");
            break;
        }
        // The frames that RunToPlay ran have also fed the meters, so they are emptied just before
        // the measured one.
        kPhysics.Clear();
        kBodies.Clear();
        kBrains.Clear();
        application.RunFrame();
        // The reported time is the sum of the three phases, not the length of the whole frame.
        state.SetIterationTime(kPhysics.Collect(state, "physics") +
                               kBodies.Collect(state, "bodies") + kBrains.Collect(state, "brains"));
    }
}

// Nearly two periods.
BENCHMARK(PhysicsAndAnimators)->Iterations(14000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The default array form calls this one, so arrays are counted too. malloc may return null for a
// size of 0, so one byte is requested instead, and null then means failure.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Must stay paired with the malloc above.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
