/*
 * Runs the native library through a single Plugin object per application, to which the static
 * methods of PluginInterface pass on. Set-up gives the library its clock, folders, names and
 * delegate functions. After that each Update advances the library's core at intervals and runs the
 * queued callbacks between beginUpdate and endUpdate. Callbacks may be queued from other threads,
 * but they run on the thread that calls Update.
 */
#include "sdk/core/plugin_interface.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "backend/api/host.h"
#include "backend/api/simulation.h"
#include "engine/content/content_check.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "sdk/core/delegate_wrapper.h"
#include "sdk/core/platform_data.h"
#include "sdk/core/thread_game_object.h"
#include "sdk/core/types/native_time.h"

namespace Tolvane {

namespace {

using Engine::Application;
using Engine::Log::Level;

constexpr std::string_view kBackendContent = "backend";

// Makes the path end in exactly one slash: "/data//" is cut after index 4 and becomes "/data/".
// For slashes alone the search gives npos, npos + 1 is 0, and the result is "/".
std::string WithOneSlash(const std::filesystem::path& folder) {
    std::string text = folder.string();
    return text.erase(text.find_last_not_of('/') + 1) + '/';
}

// The PC asset is consulted on Linux only; elsewhere, or without the asset or its value, the
// built-in identifier is used.
std::string BundleIdentifier() {
    const auto desktop = Application::GetPlatform() == Engine::Platform::Linux
                             ? PlatformData::PCPlatformData::Instance()
                             : nullptr;
    return desktop && desktop->bundleID ? *desktop->bundleID
                                        : std::string(Application::kIdentifier);
}

Native::Instant ReadCalendar() {
    // The floor matters before 1970: -0.5 seconds becomes -1, where the cast alone would give 0.
    return static_cast<Native::Instant>(
        std::floor(Native::PluginHelpers::MarshalToSecondsSinceEpoch(Engine::Time::UtcNow())));
}

/// Hands the library the function for each of the signatures that it asks for.
template <class... Delegates>
void SetUpDelegates(void (*setUp)(Delegates...)) {
    // Each cast picks the template instance whose parameters match that function pointer. A
    // pointer taking an id, a void* and an int32_t gets Values = void*, int32_t, and finds only
    // delegates cached with that signature.
    setUp(static_cast<Delegates>(DelegateWrapper::NativeDelegateFunction)...);
}

class Plugin {
public:
    /// The library outlives the quit notice and the scenes, so whatever saves on its way out can.
    ~Plugin() {
        EnsureDestroy();
        // The listener is registered under this object's address, so it has to be removed before
        // the object goes.
        ForwardLog(false);
        Native::tolvaneHost_reset();
    }

    void EnsureSetup() {
        const std::lock_guard lock(_setupLock);
        // Set before the set-up and never cleared, so that NoteUse neither re-enters it nor
        // revives the library after a destroy.
        wasUsed = true;
        // The flag changes before DoSetup runs. A nested request therefore returns at once, and a
        // set-up that throws is not repeated.
        if (!std::exchange(_setup, true)) DoSetup();
    }

    void EnsureDestroy() {
        const std::lock_guard lock(_setupLock);
        if (std::exchange(_setup, false)) Native::destroyPlugin();
    }

    void Update() {
        if (!_setup) return;
        // The library is told the real time passed, not the nominal step: with the last update at
        // 10.0, a frame at 10.1 skips it and one at 10.25 passes 0.25.
        const float elapsed = Engine::Time::RealSinceStart() - _lastUpdateTime;
        if (elapsed >= PluginInterface::kCoreRefreshTime) {
            Native::eventManager_coreUpdate(elapsed);
            _lastUpdateTime = Engine::Time::RealSinceStart();
        }
        // Asked every frame, so the library can switch the forwarding on and off while it runs.
        ForwardLog(Native::pluginInterface_isEngineDebugLoggingEnabled());
        Native::eventManager_beginUpdate();
        Drain();
        Native::eventManager_endUpdate();
    }

    void Queue(std::function<void()> action) {
        const std::lock_guard lock(_threadLock);
        // An empty function is dropped here, as calling it in Drain would throw.
        if (action) _threadQueue.push_back(std::move(action));
    }

    NullableText overridePlatform;
    bool wasUsed = false;

private:
    void DoSetup() {
        // No helper object is created any more once the application is quitting.
        if (!Application::IsQuitting()) ThreadGameObject::EnsureInstance();
        Native::tolvaneHost_setClock(ReadCalendar);
        if (Application::IsSeeded()) Native::tolvaneHost_setSeed(*Application::Options().seed);

        const auto content = Engine::Resources::FindPath(kBackendContent).value_or(kBackendContent);
        // The converted strings are temporaries that live until setupPlugin returns.
        const auto copy = [](std::string_view text) { return Types::NativeUTF8String(text); };
        Native::setupPlugin(copy(WithOneSlash(content.parent_path())),
                            copy(WithOneSlash(Application::DataFolder())),
                            PluginInterface::DebugOutput, copy(Application::kProductName),
                            copy(Application::kVersion), copy(BundleIdentifier()),
                            Types::NativeUTF8String(overridePlatform));
        SetUpDelegates(Native::setupDelegates);

        if (const NullableText failure = BorrowedUtf8(Native::tolvaneHost_getSetupFailure())) {
            Application::Quit();
            throw std::runtime_error(*failure);
        }
    }

    void ForwardLog(bool wanted) {
        // Only a change gets past this line, so the call in every frame does not add the listener
        // twice.
        if (std::exchange(_forwardsLog, wanted) == wanted) return;
        if (!wanted) return Engine::Log::OnMessage().Remove(this);
        Engine::Log::OnMessage().Add(this, [](Level level, std::string_view message) {
            // The cast below carries the number over, so both enums must agree in their values;
            // the build stops if Error differs.
            static_assert(static_cast<int>(Level::Error) ==
                          static_cast<int>(Native::ErrorLevel::Error));
            Native::pluginInterface_debugLog(static_cast<Native::ErrorLevel>(level),
                                             Types::NativeUTF8String(message), "");
        });
    }

    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            // The lock is held for the swap only. An action may itself call Queue, which would
            // deadlock under the lock; what it adds waits for the next pump.
            const std::lock_guard lock(_threadLock);
            batch.swap(_threadQueue);
        }
        for (const auto& action : batch) {
            // Caught one by one, so that a failing callback does not keep the rest of the batch
            // from running.
            try {
                action();
            } catch (const std::exception& failure) {
                Engine::Log::Error("[PluginInterface.Update] ERROR: A callback failed: {}",
                                   failure.what());
            }
        }
    }

    /// Recursive, since set-up creates the helper object, which asks for set-up.
    std::recursive_mutex _setupLock;
    bool _setup = false, _forwardsLog = false;
    float _lastUpdateTime = 0;
    std::mutex _threadLock;
    std::vector<std::function<void()>> _threadQueue;
};

Plugin& ThePlugin() {
    // Made first and so destroyed last: the library's thread uses it until the library is gone.
    DelegateWrapper::EnsureRegistry();
    return Engine::PerApplication<Plugin>();
}

// Checks the backend content without setting the library up, and reports nothing if there is no
// such folder.
const Engine::ContentCheck kCheck([](Engine::ContentReport& report) {
    const auto folder = Engine::Resources::FindPath(kBackendContent);
    if (!folder) return;
    if (auto fault = BorrowedUtf8(Native::tolvaneSimulation_checkContent(folder->c_str())))
        report.Add(*fault);
});

}  // namespace

void PluginInterface::EnsureSetup() {
    ThePlugin().EnsureSetup();
}

void PluginInterface::NoteUse() {
    if (!ThePlugin().wasUsed) EnsureSetup();
}

void PluginInterface::EnsureDestroy() {
    ThePlugin().EnsureDestroy();
}
void PluginInterface::Update() {
    ThePlugin().Update();
}
void PluginInterface::QueueRunOnMainThread(std::function<void()> action) {
    ThePlugin().Queue(std::move(action));
}
NullableText PluginInterface::VersionString() {
    return BorrowedString(Native::pluginInterface_getVersionString());
}
void PluginInterface::SetOverridePlatform(NullableText platform) {
    // Read only during set-up, so it must be set before the first use of the SDK to have an effect
    // on it.
    ThePlugin().overridePlatform = std::move(platform);
}

void PluginInterface::DebugOutput(ErrorLevel errorLevel, Native::Utf8 debugString) {
    // Any level other than Info and Warning is logged as an error.
    const Level level = errorLevel == ErrorLevel::Info      ? Level::Info
                        : errorLevel == ErrorLevel::Warning ? Level::Warning
                                                            : Level::Error;
    Engine::Log::Write(level, BorrowedUtf8(debugString).value_or(""));
}

}  // namespace Tolvane
