#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Online {

/// A thread of its own on which a network's callbacks run, as a real network's do. `Run` hands it
/// a batch and waits until the batch is done, so that what the callbacks queue arrives in the same
/// frame on every run.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Run(std::vector<std::function<void()>> batch);

private:
    void Loop();

    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::function<void()>> _batch;
    bool _busy = false, _stopping = false;
    std::thread _thread;
};

}  // namespace Online
