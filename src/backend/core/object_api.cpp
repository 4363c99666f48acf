/*
 * Offers reference counts, strings, arrays and images to callers as plain handles. Creation copies
 * the caller's elements into a new object through one shared template. The buffer getters instead
 * point into the object's own storage, so such a pointer must not outlive the object.
 */
#include "backend/api/objects.h"
#include "backend/core/object.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

template <class T, class Element>
Handle CreateSequence(const Element* values, int32_t length) {
    // Null data is accepted only with length 0, which makes an empty object. A negative length
    // would put the end of the range before its start.
    if (length < 0 || (length > 0 && !values)) return nullptr;
    return HandOver<T>(std::remove_const_t<decltype(T::values)>(values, values + length));
}

template <class T>
auto BufferOf(Handle handle, int32_t* length) {
    const T* sequence = As<T>(handle);
    // A handle that is no T still sets the length, to 0, to match the null pointer returned.
    Put(length, sequence ? sequence->values.size() : 0);
    return sequence ? sequence->values.data() : nullptr;
}

}  // namespace

Handle jxObject_retain(Handle object) {
    if (object) As<Object>(object)->Retain();
    return object;
}

Handle jxObject_release(Handle object) {
    if (object) As<Object>(object)->Release();
    // Null lets the caller clear its variable in the same statement that releases it.
    return nullptr;
}

int32_t jxObject_getClassType(Handle object) {
    return object ? As<Object>(object)->ClassCode() : 0;
}

StringHandle jxString_createR(const char16_t* units, int32_t length) {
    return CreateSequence<String>(units, length);
}
const char16_t* jxString_getBuffer(StringHandle string, int32_t* length) {
    return BufferOf<String>(string, length);
}

Handle jxByteArray_createWithDataR(const uint8_t* bytes, int32_t length) {
    return CreateSequence<ByteArray>(bytes, length);
}
const uint8_t* jxByteArray_getBuffer(Handle array, int32_t* length) {
    return BufferOf<ByteArray>(array, length);
}

Handle jxIntArray_createWithDataR(const int32_t* values, int32_t length) {
    return CreateSequence<IntArray>(values, length);
}
const int32_t* jxIntArray_getBuffer(Handle array, int32_t* length) {
    return BufferOf<IntArray>(array, length);
}

Handle jxImage_getData(Handle handle, int32_t* width, int32_t* height) {
    const Image* image = As<Image>(handle);
    Put(width, image ? image->width : 0);
    Put(height, image ? image->height : 0);
    // No reference is added for the caller here; the image goes on holding the pixels.
    return image ? image->pixels.Get() : nullptr;
}

void freeUnmanagedArray(void* buffer) {
    FreeHandedOver(buffer);
}

}  // namespace Tolvane::Native
