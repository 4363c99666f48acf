#pragma once

#include <functional>

#include "backend/api/types.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Native::PluginHelpers {

using ListEntryPoint = std::function<Handle*(int32_t* length)>;

/// Asks for a list of handles at the first step, and yields a copy of it.
Sequence<Handle> EnumerateNativeObjectArray(ListEntryPoint list, bool freeArray = true);

}  // namespace Tolvane::Native::PluginHelpers
