/*
 * Runs batches of calls on a second thread while the caller waits, with one lock and one condition
 * variable signalling both ways.
 */
#include "online/adverts/local/callback_thread.h"

namespace Online {

// The thread is declared as the last member, so the lock and flags exist before Loop uses them.
CallbackThread::CallbackThread() : _thread([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void CallbackThread::Run(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    std::unique_lock guard(_lock);
    _batch = std::move(batch);
    _busy = true;
    _changed.notify_all();
    _changed.wait(guard, [this] { return !_busy; });
    // What the calls captured is let go here, on the caller's thread.
    _batch.clear();
}

void CallbackThread::Loop() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return _busy || _stopping; });
        if (_stopping) return;
        // Calls run unlocked. The batch stays unchanged meanwhile, because Run is waiting for
        // _busy to clear.
        guard.unlock();
        for (auto& call : _batch) call();
        guard.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace Online
