#pragma once

#include <functional>

#include "engine/scene/service.h"

namespace WexmoorThreading {

/// Hands actions from other threads to the main one. It makes itself as the application starts.
class ThreadSafeInvoker : public Engine::Service<ThreadSafeInvoker> {
public:
    /// False everywhere until the invoker has started.
    static bool IsMainThread();
    /// Runs the action now on the main thread, and otherwise in the next frame, in order of
    /// arrival.
    static void SafeInvoke(std::function<void()> action);
    /// Logs what the action throws.
    static void TryInvoke(const std::function<void()>& action);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace WexmoorThreading
