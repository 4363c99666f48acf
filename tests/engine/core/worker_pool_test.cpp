/*
 * Queues far more tasks than the pool has threads and checks that each future gives its own result
 * or exception, and that the work stayed on the pool's threads.
 */
#include "engine/core/worker_pool.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Engine {
namespace {

TEST(WorkerPoolTest, ABurstOfWorkSharesItsFewThreadsAndGivesBackResultsAndErrors) {
    // These outlive the pool, since its tasks use them by reference.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<std::future<int>> results;
    std::future<int> failure;
    {
        WorkerPool pool(2);
        for (int i = 0; i < 40; ++i) {
            // `i` is copied because the loop moves on while tasks wait.
            results.push_back(pool.Run([&, i] {
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
                return i * i;
            }));
        }
        failure = pool.Run([]() -> int { throw std::runtime_error("no picture"); });
    }
    // The pool has ended, so all that was queued is done.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_EQ(results[i].get(), i * i);
    }
    EXPECT_THROW(failure.get(), std::runtime_error);
    EXPECT_LE(threads.size(), 2u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace Engine
