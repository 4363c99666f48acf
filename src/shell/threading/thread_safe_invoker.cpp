/*
 * Runs an action at once if the caller is on the main thread, and otherwise leaves it in a locked
 * mailbox that the component empties on each update. The main thread is known by the id that the
 * component stores as it starts, so until then even that thread's actions are queued. Both routes
 * go through `TryInvoke`, so one failing action does not stop those behind it.
 */
#include "shell/threading/thread_safe_invoker.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/frame.h"

namespace WexmoorThreading {
namespace {

// Not per application, since other threads may come here at any time; the invoker empties it.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    // The default id belongs to no running thread, so nobody passes for the main one before
    // `OnStart` or after `OnDestroy`.
    std::atomic<std::thread::id> mainThread;

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Taking the list under the lock lets the actions run without it, so other threads can
        // post meanwhile.
        return std::exchange(actions, {});
    }
} gMailbox;

/// The type's name as it is written in the code.
std::string Readable(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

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
    // This overtakes actions still waiting in the mailbox.
    if (IsMainThread()) return TryInvoke(action);
    const std::scoped_lock lock(gMailbox.mutex);
    gMailbox.actions.push_back(std::move(action));
}

void ThreadSafeInvoker::TryInvoke(const std::function<void()>& action) {
    const auto report = [&](std::string_view message, const std::string& fullText) {
        Engine::Log::Error(
            "Tried to invoke an action, but it resulted in an exception: {0}, at {1}\n{2}", message,
            Readable(action.target_type()), fullText);
    };
    try {
        action();
    } catch (const std::exception& failure) {
        report(failure.what(), fmt::format("{}: {}", Readable(typeid(failure)), failure.what()));
    } catch (...) {
        // Whatever else is thrown is not let through: the rest of the batch is still to run.
        const std::type_info* thrown = abi::__cxa_current_exception_type();
        const std::string type = thrown ? Readable(*thrown) : "unknown";
        report(type, type);
    }
}

void ThreadSafeInvoker::OnStart() {
    gMailbox.mainThread = std::this_thread::get_id();
}

void ThreadSafeInvoker::Update() {
    for (const auto& action : gMailbox.TakeAll()) TryInvoke(action);
}

void ThreadSafeInvoker::OnDestroy() {
    // A duplicate that goes must not clear the state of the live instance.
    if (Instance() && Instance() != this) return;
    gMailbox.mainThread = std::thread::id();
    // Actions still waiting are dropped, not run.
    gMailbox.TakeAll();
}

}  // namespace WexmoorThreading
