#pragma once

#include <functional>
#include <utility>

#include "backend/api/plugin.h"
#include "sdk/core/types/native_utf8_string.h"

namespace Tolvane {

/// Owns the life of the SDK's native library: sets it up at first use, pumps it every frame and
/// carries its callbacks to the main thread.
class PluginInterface {
public:
    using ErrorLevel = Native::ErrorLevel;

    /// Seconds of real time between two core updates of the library.
    static constexpr float kCoreRefreshTime = 0.2f;

    /// If the library refuses (its data folder is in use, its content is faulty), this throws and
    /// asks the application to quit. It is not tried again.
    static void EnsureSetup();
    /// Sets up at the application's first use of the SDK, but not again after a destroy.
    static void NoteUse();
    static void EnsureDestroy();
    static void Update();

    /// Any thread. The action runs in the next pump.
    static void QueueRunOnMainThread(std::function<void()> action);

    static NullableText VersionString();
    /// The platform name that the library is told at set-up, in place of its own.
    static void SetOverridePlatform(NullableText platform);
    static void DebugOutput(ErrorLevel errorLevel, Native::Utf8 debugString);
};

/// Calls an entry point that needs the library set up.
template <class Result, class... Parameters, class... Arguments>
Result Call(Result (*entryPoint)(Parameters...), Arguments&&... arguments) {
    PluginInterface::NoteUse();
    return entryPoint(std::forward<Arguments>(arguments)...);
}

}  // namespace Tolvane
