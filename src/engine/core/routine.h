#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a suspended routine is waiting for. Make one with the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time. Lasts at least until the next frame, also for 0 seconds.
inline Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
inline Wait WaitForRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Polled once a frame after the updates, beginning with this frame, and never on the spot.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

/// Names a routine that a component started. Harmless to use after the routine has ended.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine and those nested in it. A routine may stop itself: it ends at its next
    /// wait.
    void Stop() const;

private:
    std::weak_ptr<Run> _run;
};

/// A coroutine that runs over frames. It does nothing until it is given to
/// `Component::StartRoutine`, awaited by another routine, or stepped by hand. It can await a
/// `Wait`, another `Routine` (which then runs inside it) or a `RoutineHandle`.
///
/// Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !_frame || _frame.done(); }
    /// Runs to the next wait, whatever the current one is. False once the routine has ended.
    /// Rethrows what the routine threw.
    bool Step();
    /// What the innermost running routine is waiting for.
    const Wait& CurrentWait() const;

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}
    bool StepUnless(const bool& stopped);

    Frame _frame;
};

struct Routine::promise_type {
    /// Resumes the outer routine, passing on what a nested one threw.
    struct NestedAwaiter : std::suspend_always {
        void await_resume() const;
        promise_type* outer;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    NestedAwaiter await_transform(Routine inner);
    NestedAwaiter await_transform(RoutineHandle other);

    Wait wait;
    Routine nested;
    std::exception_ptr failure;
};

}  // namespace Engine
