#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backend/api/simulation.h"
#include "backend/core/clock.h"
#include "backend/core/events.h"

namespace Backend {

/// Circumstances that tests and tools impose.
struct Conditions {
    /// The fault that was ordered for this operation, which is thereby used up.
    std::optional<Api::SimulatedFault> TakeFault(Api::SimulatedOperation operation) {
        const auto fault = faults.extract(operation);
        return fault ? std::optional(fault.mapped()) : std::nullopt;
    }

    bool offline = false, noWifi = false;
    std::map<Api::SimulatedOperation, Api::SimulatedFault> faults;
    std::string requiredVersion;
    std::optional<std::filesystem::path> contentFolder;
    /// Another installation's cloud, which this one shares under a name of its own.
    std::optional<std::filesystem::path> cloudFolder;
    std::optional<std::string> deviceName;
    std::optional<int32_t> deviceFeatures;
    std::map<std::string, int32_t, std::less<>> keyValues;
    /// Such as "de_DE", in place of the machine's.
    std::optional<std::string> locale;
    Api::PurchaseStatus storeOutcome = Api::PurchaseStatus::NoError;
};

/// What the process has told the library. It outlasts destroyPlugin.
struct Host {
    Bindings bindings;
    Clock clock;
    Api::OverlayFunction overlay = nullptr;
    Conditions conditions;
    std::optional<uint64_t> seed;
    std::string appName, appVersion, bundleIdentifier, platform;
    std::string setupFailure;
};

}  // namespace Backend
