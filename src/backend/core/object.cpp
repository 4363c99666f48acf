/*
 * Counts references and keeps one shared tally of live objects and handed-over buffers, so each
 * buffer must come back through FreeHandedOver.
 */
#include "backend/core/object.h"

#include <cstdlib>
#include <cstring>

namespace Backend {

namespace {

std::atomic<int32_t> gLiveObjects = 0;

}  // namespace

Object::Object() {
    ++gLiveObjects;
}

Object::~Object() {
    // MakePermanent has already taken a permanent object off the tally.
    if (!_permanent) --gLiveObjects;
}

void Object::Retain() {
    if (!_permanent) ++_references;
}

void Object::Release() {
    // Decrement and test are one atomic step, so only one thread sees zero and deletes.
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
    // The terminator is copied too, so an empty text still gives a buffer, whereas an empty array
    // gives null.
    return static_cast<char*>(HandOverBuffer(text.c_str(), text.size() + 1));
}

Handle* HandOverArray(const std::vector<Handle>& handles, int32_t* length) {
    Put(length, handles.size());
    return static_cast<Handle*>(HandOverBuffer(handles.data(), handles.size() * sizeof(Handle)));
}

void FreeHandedOver(void* buffer) {
    if (buffer) --gLiveObjects;
    std::free(buffer);
}

}  // namespace Backend
