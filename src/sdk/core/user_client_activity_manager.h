#pragma once

#include "backend/api/cloud.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud::UserClientActivity {

/// Tells the cloud what the user is doing.
class UserClientActivityManager {
public:
    static void NotifyEvent(Text eventID) {
        Call(Native::cloudServices_clientActivityNotify, eventID);
    }
    static void NotifyEventWithValue(Text eventID, double value) {
        Call(Native::cloudServices_clientActivityNotifyWithValue, eventID, value);
    }
};

}  // namespace Tolvane::Cloud::UserClientActivity
