/*
 * Sets up what one device's services share, and gives them guarded access to the cloud and new
 * ids. Ids derive from the device id, which is created once and then kept in the settings.
 */
#include "backend/core/context.h"

#include <fmt/format.h>

#include <random>

#include "backend/core/log.h"
#include "backend/core/text.h"

namespace Backend {

namespace {

std::string DeviceIdOf(Settings& settings, const Host& host, const std::string& name) {
    if (settings.Text("deviceId").empty()) {
        std::random_device noise;
        // With a host seed, the same seed and name give the same device id in every run.
        const uint64_t seed = host.seed ? *host.seed : uint64_t{noise()} << 32 | noise();
        settings.Set("deviceId", Digest(fmt::format("{} {}", seed, name)));
    }
    return settings.Text("deviceId");
}

}  // namespace

// Members are initialised in the order of their declaration, which matters here: `settings` needs
// `local`, and `deviceId` needs `settings`.
Context::Context(std::string deviceName, std::filesystem::path deviceFolder, bool heard,
                 Host& theHost, const Content& theContent, Dispatcher& theDispatcher,
                 Database& cloudStore)
    : name(std::move(deviceName)),
      folder(std::move(deviceFolder)),
      host(theHost),
      content(theContent),
      dispatcher(theDispatcher),
      events(dispatcher, host.bindings, heard),
      cloud(cloudStore),
      local(folder / "device.db", !host.seed),
      settings(local),
      deviceId(DeviceIdOf(settings, host, name)) {}

bool Context::TryCloud(Api::SimulatedOperation operation, const std::function<void()>& work) const {
    // Offline is tested first, so an ordered fault is not used up while there is no connection.
    if (!IsOnline() || host.conditions.TakeFault(operation)) return false;
    try {
        work();
        return true;
    } catch (const StoreError& error) {
        Log::Warning(error.what());
        return false;
    }
}

std::string Context::NewId() {
    constexpr size_t kDigits = 16;
    return Digest(fmt::format("{} {}", deviceId, settings.Increment("idsGiven")))
        .substr(0, kDigits);
}

}  // namespace Backend
