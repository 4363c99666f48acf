/*
 * Forwards four questions about the device's names and brands to native code, keeping no copies.
 * Each result goes through `TakeString` and may be null, so callers must test it before use.
 */
#pragma once

#include "backend/api/device.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Device {

class Identification {
public:
    static NullableText DeviceName() {
        return TakeString(Call(Native::identification_getDeviceName));
    }
    static NullableText DeviceBrandName() {
        return TakeString(Call(Native::identification_getDeviceBrandName));
    }
    static NullableText DeviceMachineName() {
        return TakeString(Call(Native::identification_getDeviceMachineName));
    }
    static NullableText DeviceMachineBrandName() {
        return TakeString(Call(Native::identification_getDeviceMachineBrandName));
    }
};

}  // namespace Tolvane::Device
