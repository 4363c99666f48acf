/*
 * Queues jobs and runs them under the library's lock. Delayed jobs move to the ready queue in
 * BeginFrame, and either the worker or BeginFrame itself empties that queue. Without regular
 * BeginFrame and EndFrame calls, delayed jobs never become due.
 */
#include "backend/core/dispatcher.h"

#include "backend/core/log.h"

namespace Backend {

namespace {

/// The frame in progress may have drained its callbacks already, so one more has to end.
constexpr int64_t kDelayInFrames = 2;

thread_local bool tOnWorker = false;

}  // namespace

void Dispatcher::StartWorker() {
    _worker = std::thread(&Dispatcher::Work, this);
}

Dispatcher::~Dispatcher() {
    if (!_worker.joinable()) return;
    {
        // Released before the join, because the worker needs the lock to wake up and see the flag.
        const std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
}

void Dispatcher::Soon(Job job) {
    _ready.push_back(std::move(job));
    _wake.notify_one();
}

void Dispatcher::Later(Job job) {
    // Given when 5 frames have finished, a job is due at the first BeginFrame after 7 have.
    _delayed.push_back({_finishedFrames + kDelayInFrames, std::move(job)});
}

void Dispatcher::AfterCallbacks(Job job) {
    Soon([this, job = std::move(job)] { Later(job); });
}

void Dispatcher::BeginFrame() {
    // Every job waits equally long, so the queue is sorted by frame and testing its front is
    // enough.
    for (; !_delayed.empty() && _delayed.front().frame <= _finishedFrames; _delayed.pop_front()) {
        Soon(std::move(_delayed.front().job));
    }
    if (!_worker.joinable()) RunReadyJobs();
}

void Dispatcher::EndFrame() {
    ++_finishedFrames;
}

bool Dispatcher::OnWorkerThread() {
    return tOnWorker;
}

void Dispatcher::RunReadyJobs() {
    while (!_ready.empty()) {
        // Taken off the queue before it runs, so a job that throws is not repeated.
        const Job job = std::move(_ready.front());
        _ready.pop_front();
        try {
            job();
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
    }
}

void Dispatcher::Work() {
    tOnWorker = true;
    std::unique_lock lock(_lock);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_ready.empty(); });
        // Stopping wins over jobs that are still ready.
        if (_stopping) return;
        RunReadyJobs();
    }
}

}  // namespace Backend
