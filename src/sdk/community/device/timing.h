#pragma once

#include "backend/api/device.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Device {

/// The clock that the cloud's timers run by, in whole seconds.
class Timing {
public:
    static Engine::DateTime CurrentTime() { return DateOf(SecondsSince2001Epoch()); }
    static int64_t SecondsSince2001Epoch() { return Call(Native::timing_getCurrentTime); }
    static int64_t SecondsSince1970Epoch() {
        namespace Epochs = Native::PluginHelpers;
        return SecondsSince2001Epoch() + (Epochs::WEXMOOR_EPOCH.ticks - Epochs::UNIX_EPOCH.ticks) /
                                             Engine::DateTime::kTicksPerSecond;
    }
    static bool IsCurrentTimeSynchronised() {
        return Call(Native::timing_getCurrentTimeSynchronised);
    }
    /// True once each time that the clock has fallen well behind the time that the user's
    /// timers have reached; until it catches up, they run only while the game runs.
    static bool TakeClockBehindNotice() { return Call(Native::timing_takeClockBehindNotice); }
};

}  // namespace Tolvane::Device
