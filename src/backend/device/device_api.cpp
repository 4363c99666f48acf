#include "backend/api/device.h"
#include "backend/device/machine.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

StringHandle HandOverIfAny(const std::string& text) {
    return text.empty() ? nullptr : HandOverString(text);
}

/// The machine's, unless a test or a script says otherwise. A seeded run plays the same under any
/// shell: the locale chooses the club's region, and so the fixtures that it plays.
Machine::Locale DeviceLocale() {
    return EnterHost([](Host& host) {
        if (host.conditions.locale) return Machine::ParseLocale(*host.conditions.locale);
        return host.seed ? Machine::ParseLocale("") : Machine::UserLocale();
    });
}

}  // namespace

Instant timing_getCurrentTime() {
    return EnterHost([](Host& host) { return host.clock.Now(); });
}

Bool timing_getCurrentTimeSynchronised() {
    return Enter([](Device& device) { return device.link.HasEverConnected(); });
}

Bool timing_takeClockBehindNotice() {
    return Enter([](Device& device) { return device.economy.TakeClockBehindNotice(); });
}

DeviceCapability capabilities_getDeviceFeatures() {
    constexpr auto kDesktop =
        static_cast<int32_t>(DeviceCapability::Keyboard | DeviceCapability::Mouse);
    return EnterHost([&](Host& host) {
        return static_cast<DeviceCapability>(host.conditions.deviceFeatures.value_or(kDesktop));
    });
}

StringHandle identification_getDeviceName() {
    return Enter([](Device& device) { return HandOverIfAny(device.context.name); });
}

StringHandle identification_getDeviceBrandName() {
    return EnterHost([](Host& host) {
        return HandOverIfAny(host.platform.empty() ? Machine::System() : host.platform);
    });
}

StringHandle identification_getDeviceMachineName() {
    return HandOverIfAny(Machine::Architecture());
}
StringHandle identification_getDeviceMachineBrandName() {
    return HandOverIfAny(Machine::Vendor());
}
StringHandle kxPlatform_getOSLanguageR() {
    return HandOverIfAny(DeviceLocale().language);
}
StringHandle kxPlatform_getCountryCodeR() {
    return HandOverIfAny(DeviceLocale().country);
}
Bool kxReachability_isReachable() {
    return EnterHost([](Host& host) { return !host.conditions.offline; });
}

// A desktop's connection is taken to be unmetered unless a test says otherwise.
Bool kxReachability_isReachableViaWifi() {
    return EnterHost(
        [](Host& host) { return !host.conditions.offline && !host.conditions.noWifi; });
}

}  // namespace Tolvane::Native
