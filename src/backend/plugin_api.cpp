#include "backend/api/host.h"
#include "backend/api/plugin.h"
#include "backend/api/simulation.h"
#include "backend/library.h"
#include "backend/store/files.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

namespace fs = std::filesystem;

/// Where the host's log lines go while they are wanted. It has a lock of its own, since the host
/// may be holding its log's while the worker, holding the library's, waits to log.
struct EngineLog {
    std::mutex lock;
    fs::path file;
    std::atomic<Instant> time = 0;
} gEngineLog;

void CollectEngineLog(fs::path file) {
    const std::lock_guard lock(gEngineLog.lock);
    gEngineLog.file = std::move(file);
}

}  // namespace

void setupPlugin(Utf8 streamingAssetsPath, Utf8 persistentDataPath, LogCallback log, Utf8 appName,
                 Utf8 appVersion, Utf8 bundleIdentifier, Utf8 overridePlatform) {
    EnterHost([&](Host& host) {
        if (Library::Running()) return;
        Log::SetCallback(log);
        host.appName = TextOf(appName);
        host.appVersion = TextOf(appVersion);
        host.bundleIdentifier = TextOf(bundleIdentifier);
        host.platform = TextOf(overridePlatform);
        host.setupFailure.clear();
        try {
            const fs::path content = host.conditions.contentFolder.value_or(
                fs::path(TextOf(streamingAssetsPath)) / "backend");
            Library::Running() = std::make_unique<Library>(
                content, fs::path(TextOf(persistentDataPath)) / "tolvane");
        } catch (const std::exception& failure) {
            host.setupFailure = failure.what();
            return Log::Error(host.setupFailure);
        }
        const Context& context = Library::Running()->Current().context;
        gEngineLog.time = context.Now();
        if (context.content.collectsEngineLog) CollectEngineLog(context.folder / "engine.log");
    });
}

void setupDelegates(DelegateTypeV v, DelegateTypeB b, DelegateTypeI i, DelegateTypeP p,
                    DelegateTypeII ii, DelegateTypeIP ip, DelegateTypeLL ll, DelegateTypePB pb,
                    DelegateTypePI pi, DelegateTypePL pl, DelegateTypePP pp, DelegateTypeIPI ipi,
                    DelegateTypePLL pll, DelegateTypePPP ppp, DelegateTypePII pii,
                    DelegateTypePIB pib, DelegateTypePIII piii, DelegateTypePPI ppi,
                    DelegateTypePLI pli, DelegateTypePIBB pibb, DelegateTypePPIB ppib) {
    EnterHost([&](Host& host) {
        host.bindings.delegates = {v,   b,   i,   p,   ii,  ip,   ll,  pb,  pi,   pl,  pp,
                                   ipi, pll, ppp, pii, pib, piii, ppi, pli, pibb, ppib};
    });
}

void destroyPlugin() {
    std::unique_ptr<Library> ending;  // outlives the lock, which its worker needs in order to stop
    const std::lock_guard lock(Library::Lock());
    // The last uploads are announced to nobody.
    auto& bound = Library::TheHost().bindings.events;
    auto bindings = std::exchange(bound, {});
    Enter([](Device&) { Library::Running()->Stop(); });
    bound = std::move(bindings);
    ending = std::move(Library::Running());
    CollectEngineLog({});
}

StringHandle pluginInterface_getVersionString() {
    return LendString("1.0.0");
}

Bool pluginInterface_isEngineDebugLoggingEnabled() {
    const std::lock_guard lock(gEngineLog.lock);
    return !gEngineLog.file.empty();
}

void pluginInterface_debugLog(ErrorLevel level, Utf8 message, Utf8 stackTrace) {
    const std::lock_guard lock(gEngineLog.lock);
    if (gEngineLog.file.empty()) return;
    const char* name = level == ErrorLevel::Info      ? "info: "
                       : level == ErrorLevel::Warning ? "warning: "
                                                      : "error: ";
    AppendToJournal(gEngineLog.file, gEngineLog.time,
                    name + TextOf(message) + " " + TextOf(stackTrace));
}

void eventManager_registerEvent(EventID event, CallbackId callback) {
    EnterHost([&](Host& host) { host.bindings.events[event] = callback; });
}

void eventManager_coreUpdate(float elapsedSeconds) {
    Enter([&](Device& device) {
        gEngineLog.time = device.context.Now();
        Library::Running()->Tick(elapsedSeconds);
    });
}

void eventManager_beginUpdate() {
    Enter([](Device& device) {
        device.context.Now();  // the worker goes by the last reading
        device.context.dispatcher.BeginFrame();
    });
}

void eventManager_endUpdate() {
    Enter([](Device& device) { device.context.dispatcher.EndFrame(); });
}

void tolvaneHost_setClock(ClockFunction clock) {
    EnterHost([&](Host& host) { host.clock.SetSource(clock); });
}
void tolvaneHost_setSeed(uint64_t seed) {
    EnterHost([&](Host& host) { host.seed = seed; });
}

Utf8 tolvaneHost_getSetupFailure() {
    return EnterHost([](Host& host) {
        return host.setupFailure.empty() ? nullptr : LendUtf8(host.setupFailure);
    });
}

void tolvaneHost_setOverlay(OverlayFunction show) {
    EnterHost([&](Host& host) { host.overlay = show; });
}

void tolvaneHost_setPaused(Bool paused) {
    Enter([&](Device& device) { device.link.SetPaused(paused); });
}

void tolvaneHost_reset() {
    EnterHost([](Host& host) {
        if (!Library::Running()) host = {};
    });
}

}  // namespace Tolvane::Native
