/*
 * Checks that actions handed to ThreadSafeInvoker wait for a frame and then run in order. The
 * second test sends from another thread while frames run, and counts what arrives.
 */
#include "shell/threading/thread_safe_invoker.h"

#include <thread>

#include "support/application_test.h"

namespace WexmoorThreading {
namespace {

using ThreadSafeInvokerTest = Testing::ApplicationTest;

TEST_F(ThreadSafeInvokerTest, RunsActionsInOrderOnTheMainThreadPastOnesThatThrow) {
    // The message, where the action came from, and the whole of what was thrown.
    ExpectError("resulted in an exception: B failed, at ");
    ExpectError("\nstd::runtime_error: B failed");
    ExpectError("resulted in an exception: int, at ");
    std::string order;
    ThreadSafeInvoker::SafeInvoke([&] { order += 'A'; });
    std::jthread([&] {
        ThreadSafeInvoker::SafeInvoke([] { throw std::runtime_error("B failed"); });
        ThreadSafeInvoker::SafeInvoke([] { throw 7; });
        ThreadSafeInvoker::SafeInvoke([&] {
            ThreadSafeInvoker::SafeInvoke([&] { order += 'C'; });
            order += 'D';
        });
    }).join();
    // Even A, which was invoked outside the other thread, waits for a frame.
    EXPECT_EQ(order, "");
    RunFrames();
    // C comes before D: an action invoked from inside a running one runs at once.
    EXPECT_EQ(order, "ACD");
}

TEST_F(ThreadSafeInvokerTest, LosesNothingThatArrivesWhileItDrains) {
    constexpr int kActions = 2000;
    int done = 0;
    std::atomic<bool> isSending = true;
    const std::jthread sender([&] {
        for (int i = 0; i < kActions; ++i) ThreadSafeInvoker::SafeInvoke([&] { ++done; });
        isSending = false;
    });
    while (isSending) RunFrames();
    // Actions may arrive after the last drain and before `isSending` turns false; this frame picks
    // them up.
    RunFrames();
    EXPECT_EQ(done, kActions);
}

}  // namespace
}  // namespace WexmoorThreading
