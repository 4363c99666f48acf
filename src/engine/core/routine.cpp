/*
 * Steps coroutines that may await one another. Each promise owns the routine it awaits, so a step
 * goes down to the innermost one, and when that ends its outer routine resumes within the same
 * step.
 */
#include "engine/core/routine.h"

namespace Engine {
namespace {

Routine WaitForEnd(RoutineHandle other) {
    if (other.IsRunning()) co_await WaitWhile([other] { return other.IsRunning(); });
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, when this object already holds the new one.
    const Routine old(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Step() {
    return StepUnless(false);
}

// `stopped` is a reference because code run by this step may change it.
bool Routine::StepUnless(const bool& stopped) {
    // The frame is held by value: whoever holds this object may move it while it runs.
    const Frame frame = _frame;
    if (!frame || frame.done()) return false;
    promise_type& promise = frame.promise();
    for (;;) {
        if (promise.nested._frame) {
            try {
                if (promise.nested.StepUnless(stopped)) return true;
            } catch (...) {
                // Kept for `await_resume`, which throws it inside the outer routine, where it can
                // be caught.
                promise.failure = std::current_exception();
            }
            promise.nested = {};
            if (stopped) return true;
        }
        frame.resume();
        if (frame.done()) break;
        // Without a nested routine this is a plain `Wait`; otherwise the loop starts the nested
        // one at once.
        if (!promise.nested._frame || stopped) return true;
    }
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return false;
}

const Wait& Routine::CurrentWait() const {
    static const Wait kNone;
    if (!_frame) return kNone;
    const promise_type& promise = _frame.promise();
    return promise.nested._frame ? promise.nested.CurrentWait() : promise.wait;
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
    if (outer->failure) std::rethrow_exception(std::exchange(outer->failure, nullptr));
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine inner) {
    // An empty routine has no frame and would pass for a plain wait, so one that ends at its first
    // step replaces it.
    nested = inner._frame ? std::move(inner) : WaitForEnd({});
    return {{}, this};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(WaitForEnd(std::move(other)));
}

}  // namespace Engine
