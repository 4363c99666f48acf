#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class DeviceCapability : int32_t {
    Keyboard = 1,
    TouchScreen = 2,
    Mouse = 4,
    Accelerometer = 8,
    Gyroscope = 16
};

constexpr DeviceCapability operator|(DeviceCapability a, DeviceCapability b) {
    return static_cast<DeviceCapability>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

#pragma GCC visibility push(default)
extern "C" {

Instant timing_getCurrentTime();
Bool timing_getCurrentTimeSynchronised();
/// True once each time that the clock has fallen well behind the time that the current user's
/// timers have reached, as when a clock that stood far ahead is put right. Until it catches up,
/// those timers run only while the game runs.
Bool timing_takeClockBehindNotice();
DeviceCapability capabilities_getDeviceFeatures();

// The caller releases these four strings.
StringHandle identification_getDeviceName();
StringHandle identification_getDeviceBrandName();
StringHandle identification_getDeviceMachineName();
StringHandle identification_getDeviceMachineBrandName();

StringHandle kxPlatform_getOSLanguageR();
StringHandle kxPlatform_getCountryCodeR();
Bool kxReachability_isReachable();
Bool kxReachability_isReachableViaWifi();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
