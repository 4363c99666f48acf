#pragma once

#include "backend/api/cloud.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud {

/// While one lives, the saves, balances and items change as one: a process killed before it ends
/// keeps none of the changes made since it began. For a payment and what it pays for.
class SaveGroup {
public:
    SaveGroup() { Call(Native::cloudServices_beginSaveGroup); }
    ~SaveGroup() { Call(Native::cloudServices_endSaveGroup); }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;
};

}  // namespace Tolvane::Cloud
