/*
 * Reports network reachability, in general and over Wi-Fi, by asking native code afresh on each
 * call.
 */
#pragma once

#include "backend/api/device.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Networking {

class Reachability {
public:
    static bool IsReachable() { return Call(Native::kxReachability_isReachable); }
    static bool IsReachableViaWifi() { return Call(Native::kxReachability_isReachableViaWifi); }
};

}  // namespace Tolvane::Networking
