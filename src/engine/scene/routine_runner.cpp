/*
 * Steps routines from one wait to the next. Start runs a routine up to its first wait, Step
 * records when that wait began and when it is over, and Resume steps those that are due. The
 * runner's list keeps the runs alive, while handles refer to them weakly. Stopping only sets a
 * flag, so a routine may stop itself while it runs. Sweep frees it later, and must not be called
 * during Resume, which walks the list by index.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/time.h"
#include "engine/scene/frame.h"

namespace Engine {

struct RoutineHandle::Run {
    Routine routine;
    Component* owner = nullptr;  ///< outlives the run: destroying it stops its routines
    int waitingSinceFrame = 0;
    double deadline = 0;
    bool stopped = false;
};

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->stopped = true;
}

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeSlack = 1e-5;

bool IsDue(const RoutineHandle::Run& run, RoutineRunner::Moment moment) {
    using Moment = RoutineRunner::Moment;
    const Wait& wait = run.routine.CurrentWait();
    if (moment == Moment::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;

    const bool laterFrame = Time::FrameCount() > run.waitingSinceFrame;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::GameSeconds: return laterFrame && Time::gClocks.game >= run.deadline;
        case Wait::Kind::RealSeconds: return laterFrame && Time::gClocks.real >= run.deadline;
        // Needs no later frame: a condition that already holds lets the routine go on at the next
        // Resume, even in the same frame.
        case Wait::Kind::Condition: return wait.condition();
        default: return false;
    }
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine,
                                   std::vector<RoutineHandle>& ownersRoutines) {
    const auto run = std::make_shared<RoutineHandle::Run>(std::move(routine), &owner);
    _runs.push_back(run);
    std::erase_if(ownersRoutines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    ownersRoutines.emplace_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void RoutineRunner::Step(RoutineHandle::Run& run) {
    bool goesOn = false;
    Guarded(*run.owner, [&] { goesOn = run.routine.StepUnless(run.stopped); });
    // An exception ends the routine too: Guarded logs it, and goesOn is still false.
    if (!goesOn) run.stopped = true;
    if (run.stopped) return;

    const Wait& wait = run.routine.CurrentWait();
    const bool real = wait.kind == Wait::Kind::RealSeconds;
    // A wait of 0.5 s begun at 2.0 s is over at 2.49999 s.
    run.deadline = (real ? Time::gClocks.real : Time::gClocks.game) + wait.seconds - kTimeSlack;
    run.waitingSinceFrame = Time::FrameCount();
}

void RoutineRunner::Resume(Moment moment) {
    // The count is fixed first: a routine started meanwhile has had its first step in Start and
    // waits for the next Resume.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineHandle::Run& run = *_runs[i];
        if (run.stopped) continue;
        try {
            if (!IsDue(run, moment)) continue;
        } catch (const std::exception& failure) {
            LogHookFailure(*run.owner, failure);
            run.stopped = true;
        }
        if (!run.stopped) Step(run);
    }
}

void RoutineRunner::Sweep() {
    // Destructors of a routine's locals may start other routines, so they run outside the erase.
    std::vector<std::shared_ptr<RoutineHandle::Run>> ended;
    // The second reference in `ended` keeps each run alive until this function returns.
    std::erase_if(_runs, [&](const auto& run) {
        if (run->stopped) ended.push_back(run);
        return run->stopped;
    });
}

}  // namespace Engine
