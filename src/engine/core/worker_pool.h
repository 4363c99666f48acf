#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine {

/// A few threads that take work in turn. A burst of work then neither crowds the processors nor
/// leaves freed memory behind in the heaps of many short-lived threads. What is queued when the
/// pool ends is still done.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The future does not wait for the work when it is dropped.
    template <class Work>
    std::future<std::invoke_result_t<Work>> Run(Work work) {
        auto task =
            std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

private:
    void Queue(std::function<void()> work);
    void TakeWork();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _isEnding = false;
    std::vector<std::thread> _threads;
};

}  // namespace Engine
