#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Backend {

/// Runs what must not happen inside the caller's call, in the order in which it was given and
/// under the library's lock: on a worker thread or, in a stepped run, at the start of a frame.
class Dispatcher {
public:
    using Job = std::function<void()>;

    explicit Dispatcher(std::recursive_mutex& libraryLock) : _lock(libraryLock) {}
    /// Drops the jobs that are left. The library's lock must not be held.
    ~Dispatcher();

    /// Without it the run is stepped.
    void StartWorker();

    /// For callbacks.
    void Soon(Job job);
    /// For what stands in for a trip over the network: it waits for at least one whole frame.
    void Later(Job job);
    /// Runs once the host has handled every callback given so far.
    void AfterCallbacks(Job job);

    void BeginFrame();
    void EndFrame();

    static bool OnWorkerThread();

private:
    struct Delayed {
        int64_t frame;
        Job job;
    };

    void RunReadyJobs();
    void Work();

    std::recursive_mutex& _lock;
    std::condition_variable_any _wake;
    std::deque<Job> _ready;
    std::deque<Delayed> _delayed;
    int64_t _finishedFrames = 0;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Backend
