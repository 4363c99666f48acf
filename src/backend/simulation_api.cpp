#include "backend/api/simulation.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

void tolvaneSimulation_setContentFolder(Utf8 folder) {
    EnterHost([&](Host& host) { host.conditions.contentFolder = TextOf(folder); });
}

void tolvaneSimulation_shareCloud(Utf8 cloudFolder, Utf8 deviceName) {
    EnterHost([&](Host& host) {
        host.conditions.cloudFolder =
            cloudFolder ? std::optional<std::filesystem::path>(TextOf(cloudFolder)) : std::nullopt;
        host.conditions.deviceName = deviceName ? std::optional(TextOf(deviceName)) : std::nullopt;
    });
}

Utf8 tolvaneSimulation_checkContent(Utf8 folder) {
    try {
        Content::Load(TextOf(folder));
        return nullptr;
    } catch (const std::exception& fault) {
        return LendUtf8(fault.what());
    }
}

void tolvaneSimulation_moveClock(int64_t seconds) {
    EnterHost([&](Host& host) { host.clock.Move(seconds); });
}
void tolvaneSimulation_setOffline(Bool offline) {
    EnterHost([&](Host& host) { host.conditions.offline = offline; });
}
Bool tolvaneSimulation_isOffline() {
    return EnterHost([](const Host& host) { return host.conditions.offline; });
}
void tolvaneSimulation_setWifi(Bool wifi) {
    EnterHost([&](Host& host) { host.conditions.noWifi = !wifi; });
}
void tolvaneSimulation_setDeviceFeatures(int32_t features) {
    EnterHost([&](Host& host) { host.conditions.deviceFeatures = features; });
}
void tolvaneSimulation_setKeyValue(Utf8 key, int32_t value) {
    EnterHost([&](Host& host) { host.conditions.keyValues[TextOf(key)] = value; });
}
void tolvaneSimulation_setLocale(Utf8 locale) {
    EnterHost([&](Host& host) {
        host.conditions.locale = locale ? std::optional(TextOf(locale)) : std::nullopt;
    });
}
void tolvaneSimulation_actAsDevice(Utf8 name) {
    Enter([&](Device&) { Library::Running()->ActAs(TextOf(name)); });
}
void tolvaneSimulation_playOnAnotherDevice(Bool saves) {
    Enter([&](Device& ours) {
        Library& library = *Library::Running();
        const std::string user = ours.saves.User(), name = ours.context.name;
        library.ActAs("Tablet");
        Device& other = library.Current();
        other.link.SwitchTo(user, Api::UserIDChangeReason::SwitchingUsers,
                            Api::CloudDataChangeReason::SwitchingUsers);
        if (saves) {
            other.saves.IncrementMajorProgress();
            other.saves.Upload();
        }
        library.ActAs(name);
        ours.link.SynchroniseSoon();
    });
}
void tolvaneSimulation_failNext(SimulatedOperation operation, SimulatedFault fault) {
    EnterHost([&](Host& host) { host.conditions.faults[operation] = fault; });
}
void tolvaneSimulation_setDiskFull(Bool full) {
    Enter([&](Device& device) { device.context.local.RefuseWrites(full); });
}
void tolvaneSimulation_setCloudReadOnly(Bool readOnly) {
    Enter([&](Device& device) { device.context.cloud.RefuseWrites(readOnly); });
}
void tolvaneSimulation_requireVersion(Utf8 version) {
    EnterHost([&](Host& host) { host.conditions.requiredVersion = TextOf(version); });
}
void tolvaneSimulation_setStoreOutcome(PurchaseStatus outcome) {
    EnterHost([&](Host& host) { host.conditions.storeOutcome = outcome; });
}

int32_t tolvaneSimulation_getLiveObjectCount() {
    return LiveObjectCount();
}

}  // namespace Tolvane::Native
