#include "backend/core/object.h"

#include <cstdlib>
#include <cstring>

#include "backend/api/objects.h"

namespace Backend {

namespace {

std::atomic<int32_t> gLiveObjects = 0;

template <class T, class Element>
Handle CreateSequence(const Element* values, int32_t length) {
    if (length < 0 || (length > 0 && !values)) return nullptr;
    return HandOver<T>(std::remove_const_t<decltype(T::values)>(values, values + length));
}

template <class T>
auto BufferOf(Handle handle, int32_t* length) {
    const T* sequence = As<T>(handle);
    Put(length, sequence ? sequence->values.size() : 0);
    return sequence ? sequence->values.data() : nullptr;
}

}  // namespace

Object::Object() {
    ++gLiveObjects;
}

Object::~Object() {
    if (!_permanent) --gLiveObjects;
}

void Object::Retain() {
    if (!_permanent) ++_references;
}

void Object::Release() {
    if (!_permanent && --_references == 0) delete this;
}

void Object::MakePermanent() {
    if (!std::exchange(_permanent, true)) --gLiveObjects;
}

int32_t LiveObjectCount() {
    return gLiveObjects;
}

void* HandOverBuffer(const void* bytes, size_t size) {
    void* buffer = size ? std::malloc(size) : nullptr;
    if (!buffer) return nullptr;
    ++gLiveObjects;
    return std::memcpy(buffer, bytes, size);
}

Api::OwnedUtf8 HandOverUtf8(const std::string& text) {
    return static_cast<char*>(HandOverBuffer(text.c_str(), text.size() + 1));
}

Handle* HandOverArray(const std::vector<Handle>& handles, int32_t* length) {
    Put(length, handles.size());
    return static_cast<Handle*>(HandOverBuffer(handles.data(), handles.size() * sizeof(Handle)));
}

}  // namespace Backend

namespace Tolvane::Native {
using namespace Backend;

Handle jxObject_retain(Handle object) {
    if (object) As<Object>(object)->Retain();
    return object;
}

Handle jxObject_release(Handle object) {
    if (object) As<Object>(object)->Release();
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
    return image ? image->pixels.Get() : nullptr;
}

void freeUnmanagedArray(void* buffer) {
    if (buffer) --gLiveObjects;
    std::free(buffer);
}

}  // namespace Tolvane::Native
