/*
 * Asks native code which device features are present and tests flags against them.
 */
#pragma once

#include "backend/api/device.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Device {

class Capabilities {
public:
    using DeviceCapability = Native::DeviceCapability;

    static DeviceCapability AvailableCapabilities() {
        return Call(Native::capabilities_getDeviceFeatures);
    }
    /// Flags combined with `|` ask for all of them.
    static bool SupportsCapability(DeviceCapability feature) {
        const DeviceCapability available = AvailableCapabilities();
        // With 0110 available, 0010 leaves the value unchanged and passes, while 1010 gives 1110
        // and fails.
        return (available | feature) == available;
    }
};

}  // namespace Tolvane::Device
