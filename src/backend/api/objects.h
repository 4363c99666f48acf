#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

/// The class codes that callers may rely on.
enum class BundleEntryClass : int32_t { Currency = 28, FeatureAccess, VirtualItem, XP };

#pragma GCC visibility push(default)
extern "C" {

Handle jxObject_retain(Handle object);
/// May be called on any thread, also after destroyPlugin.
Handle jxObject_release(Handle object);
int32_t jxObject_getClassType(Handle object);

StringHandle jxString_createR(const char16_t* units, int32_t length);
const char16_t* jxString_getBuffer(StringHandle string, int32_t* length);
Handle jxByteArray_createWithDataR(const uint8_t* bytes, int32_t length);
const uint8_t* jxByteArray_getBuffer(Handle array, int32_t* length);
Handle jxIntArray_createWithDataR(const int32_t* values, int32_t length);
const int32_t* jxIntArray_getBuffer(Handle array, int32_t* length);
/// An int array of pixels, top row first; each is red, green, blue and alpha in memory order.
Handle jxImage_getData(Handle image, int32_t* width, int32_t* height);

void freeUnmanagedArray(void* buffer);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
