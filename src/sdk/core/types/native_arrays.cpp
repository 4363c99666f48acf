/*
 * Copies the library's handle array into a vector and, if asked, frees the array before the first
 * yield, so leaving a walk early leaks nothing.
 */
#include "sdk/core/types/native_arrays.h"

#include <vector>

#include "backend/api/objects.h"

namespace Tolvane::Native::PluginHelpers {

Sequence<Handle> EnumerateNativeObjectArray(ListEntryPoint list, bool freeArray) {
    int32_t length = 0;
    Handle* array = list(&length);
    // A null array gives an empty copy, whatever length says.
    const std::vector<Handle> handles(array, array + (array ? length : 0));
    if (freeArray) freeUnmanagedArray(array);
    for (const Handle handle : handles) co_yield handle;
}

}  // namespace Tolvane::Native::PluginHelpers
