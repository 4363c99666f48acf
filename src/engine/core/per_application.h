#pragma once

#include <functional>

namespace Engine {

/// Runs `reset` once, when the current application ends, after its scenes are gone. Resets run in
/// the reverse order of their registration.
void AtApplicationEnd(std::function<void()> reset);

/// The application's one `T`: made at first use and destroyed when the application ends, so that
/// the next application in this process starts fresh. This is where "static" state lives. Set-up
/// that may come back here belongs in a `SetUpOnFirstUse()` member, which runs after construction.
template <class T>
T& PerApplication() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtApplicationEnd([] {
            delete instance;
            instance = nullptr;
        });
        if constexpr (requires { instance->SetUpOnFirstUse(); }) instance->SetUpOnFirstUse();
    }
    return *instance;
}

/// Runs every pending reset. The application calls this as it starts and as it ends.
void ResetApplicationState();

}  // namespace Engine
