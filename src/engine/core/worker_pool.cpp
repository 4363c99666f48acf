/*
 * Threads started by the constructor share one queue under `_mutex`, take the oldest work first
 * and empty it before the destructor joins them.
 */
#include "engine/core/worker_pool.h"

namespace Engine {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back(&WorkerPool::TakeWork, this);
}

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a thread could test the flag, miss the notification and sleep on.
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::Queue(std::function<void()> work) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void WorkerPool::TakeWork() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isEnding || !_queue.empty(); });
            // The wait is over, so an empty queue means the pool is ending.
            if (_queue.empty()) return;
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        work();
    }
}

}  // namespace Engine
