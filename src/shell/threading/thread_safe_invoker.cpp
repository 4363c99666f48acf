#include "shell/threading/thread_safe_invoker.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/frame.h"

namespace WexmoorThreading {
namespace {

// Not per application, since other threads may come here at any time; the invoker empties it.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::atomic<std::thread::id> mainThread;

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }
} gMailbox;

const Engine::FrameSystem kCreation(Engine::FramePhase::Launch, [] {
    Engine::SceneObject::Create("[ThreadSafeInvoker]").AddComponent<ThreadSafeInvoker>();
});

}  // namespace

ENGINE_TYPE(ThreadSafeInvoker, Engine::Component);

bool ThreadSafeInvoker::IsMainThread() {
    return gMailbox.mainThread.load() == std::this_thread::get_id();
}

void ThreadSafeInvoker::SafeInvoke(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread()) return TryInvoke(action);
    const std::scoped_lock lock(gMailbox.mutex);
    gMailbox.actions.push_back(std::move(action));
}

void ThreadSafeInvoker::TryInvoke(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Engine::Log::Error(
            "Tried to invoke an action, but it resulted in an exception: {0}, at {1}\n{0}",
            failure.what(), action.target_type().name());
    }
}

void ThreadSafeInvoker::OnStart() {
    gMailbox.mainThread = std::this_thread::get_id();
}

void ThreadSafeInvoker::Update() {
    for (const auto& action : gMailbox.TakeAll()) TryInvoke(action);
}

void ThreadSafeInvoker::OnDestroy() {
    if (Instance() && Instance() != this) return;
    gMailbox.mainThread = std::thread::id();
    gMailbox.TakeAll();
}

}  // namespace WexmoorThreading
