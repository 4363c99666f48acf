/*
 * Runs the game as a fixed sequence of steps per frame. Systems register by phase and order
 * through FrameSystem objects, and RunFrame interleaves them with the scheduler's component hooks,
 * after advancing the shared clocks. The constructor resets the per-application state and runs the
 * launch systems; the destructor sends the quit notice while the scenes still exist, then clears
 * them. The static functions reach the one live application through gCurrent, and Current throws
 * when there is none.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

/// After a longer stall the game slows down instead of leaping ahead.
constexpr float kLongestStep = 0.1f;
/// The share of each new step in the smoothed one.
constexpr float kSmoothing = 0.2f;
/// Keeps a frame of exactly one fixed step from missing it through rounding.
constexpr float kFixedStepSlack = 1e-6f;
constexpr DateTime::Parts kSeededStart{2026, 1, 5, 12, 0, 0};

Application* gCurrent = nullptr;

// A local static is built on first use, so FrameSystem objects in other source files can register
// during static initialisation, whatever its order. Systems of equal order run as registered.
std::multimap<int, void (*)()>& SystemsOf(FramePhase phase) {
    static std::array<std::multimap<int, void (*)()>, static_cast<int>(FramePhase::FrameEnd) + 1>
        systems;
    return systems[static_cast<int>(phase)];
}

void RunSystems(FramePhase phase) {
    for (const auto& [order, run] : SystemsOf(phase)) {
        // Each system is guarded alone, so one that throws does not keep the rest of its phase
        // from running.
        try {
            run();
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
    }
}

struct StepSmoother {
    float Smooth(float step) {
        // The first step is taken whole, as there is no average yet. Later, an average of 0.02 and
        // a step of 0.07 give 0.03.
        average = average > 0 ? Lerp(average, step, kSmoothing) : step;
        return average;
    }

    float average = 0;
};

void AdvanceClocks(float seconds) {
    Time::Clocks& clocks = Time::gClocks;
    ++clocks.frame;
    clocks.real += seconds;
    // Only real time takes a stall in full. At scale 1, a frame of 0.5 seconds adds 0.5 to the
    // real clock and 0.1 to the game clock.
    clocks.unscaledDelta = std::min(seconds, kLongestStep);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.smoothDelta = PerApplication<StepSmoother>().Smooth(clocks.unscaledDelta) * clocks.scale;
    clocks.game += clocks.delta;
    clocks.sinceFixedStep += clocks.delta;
}

void RunFixedSteps(Scheduler& scheduler) {
    Time::Clocks& clocks = Time::gClocks;
    clocks.inFixedStep = true;
    // With a fixed step of 0.02 and 0.05 gathered, two steps run and 0.01 waits for the next
    // frame.
    while (clocks.sinceFixedStep >= Time::FixedDelta() - kFixedStepSlack) {
        clocks.sinceFixedStep = std::max(0.0f, clocks.sinceFixedStep - Time::FixedDelta());
        scheduler.RunHook(kFixedUpdateHook);
        RunSystems(FramePhase::Physics);
    }
    clocks.inFixedStep = false;
}

template <class Notice>
void TellActiveComponents(const Notice& notice) {
    const std::vector<Component*> found = Scenes::FindComponents<Component>();
    // Held as Refs, since a notice may destroy components further down the list.
    for (Component* component : std::vector<Ref<Component>>(found.begin(), found.end())) {
        if (!component || !component->Object().IsActiveInHierarchy()) continue;
        Guarded(*component, [&] { notice(*component); });
    }
}

void MakeWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creating a folder that already exists succeeds even if it is read-only, so a trial file is
    // needed to prove that it can be written.
    const std::filesystem::path probe = folder / ".writable";
    if (error || !std::ofstream(probe)) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}", folder.string()));
    }
    std::filesystem::remove(probe, error);
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int order) {
    SystemsOf(phase).emplace(order, run);
}

void LogHookFailure(const Component& component, const std::exception& failure) {
    const TypeInfo* type = Describe(component).type;
    Log::Error("{} on {}: {}", type ? type->name : "A component", component.Object().Path(),
               failure.what());
}

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
    if (gCurrent) throw std::logic_error("there is one application at a time");
    // Comes before any state changes, so that a throw leaves no current application behind.
    MakeWritableFolder(_options.dataFolder);
    ResetApplicationState();
    gCurrent = this;
    Time::gClocks = {};
    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
    if (_options.seed) Time::PinCalendar(DateTime::FromParts(kSeededStart));
    RunSystems(FramePhase::Launch);
}

Application::~Application() {
    _quitting = true;
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
    // Hooks that run during the clearing may still ask for the application, so gCurrent is reset
    // last.
    SceneGraph::Get().Clear();
    ResetApplicationState();
    gCurrent = nullptr;
}

void Application::RunFrame(float seconds) {
    Scheduler& scheduler = Scheduler::Get();
    SceneGraph& graph = SceneGraph::Get();
    AdvanceClocks(seconds);

    RunSystems(FramePhase::Input);
    scheduler.RunStarts();
    RunFixedSteps(scheduler);
    RunSystems(FramePhase::EarlyAnimation);
    scheduler.RunHook(kUpdateHook);
    scheduler.Routines().Resume(RoutineRunner::Moment::AfterUpdates);
    RunSystems(FramePhase::Timelines);
    RunSystems(FramePhase::Animation);
    scheduler.RunHook(kLateUpdateHook);
    // Doomed objects go before layout and drawing, so they are not drawn; the second call below
    // takes those doomed since. Memory is freed last, because code still on the stack may be using
    // it.
    graph.DestroyDoomed();
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Drawing);
    scheduler.Routines().Resume(RoutineRunner::Moment::EndOfFrame);
    RunSystems(FramePhase::FrameEnd);
    graph.DestroyDoomed();
    graph.FreeDestroyed();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    TellActiveComponents([paused](Component& component) { component.OnApplicationPause(paused); });
    _onPause(paused);
}

bool Application::Exists() {
    return gCurrent != nullptr;
}

Application& Application::Current() {
    if (!gCurrent) throw std::logic_error("no application is running");
    return *gCurrent;
}

const ApplicationOptions& Application::Options() {
    return Current()._options;
}

std::filesystem::path Application::TemporaryFolder() {
    const std::filesystem::path folder = DataFolder() / "cache";
    std::filesystem::create_directories(folder);
    return folder;
}

void Application::Quit() {
    Current()._wantsToQuit = true;
}

void Application::QuitWithError(std::string reason) {
    Application& current = Current();
    current._wantsToQuit = true;
    if (current._quitError.empty()) current._quitError = std::move(reason);
}

bool Application::WantsToQuit() {
    return Current()._wantsToQuit;
}

bool Application::IsQuitting() {
    // Also true with no application at all, so this can be asked at any time without a throw.
    return !gCurrent || gCurrent->_quitting;
}

int Application::TargetFrameRate() {
    return Current()._targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // 30 stays 30, 144 becomes 60, and zero or less gives 60.
    Current()._targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, 60) : 60;
}

bool Application::MayRunAhead() {
    return Current()._mayRunAhead;
}

void Application::SetMayRunAhead(bool mayRunAhead) {
    Current()._mayRunAhead = mayRunAhead;
}

Event<bool>& Application::OnPause() {
    return Current()._onPause;
}

}  // namespace Engine
