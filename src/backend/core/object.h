#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/api/types.h"
#include "backend/core/handle_api.h"

namespace Backend {

namespace Api = Tolvane::Native;
using Api::Handle;
using Api::Instant;
using Bytes = std::vector<uint8_t>;

/// What a handle points to. It starts with one reference.
class Object : public Api::Opaque {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual int32_t ClassCode() const { return 0; }
    void Retain();
    void Release();
    /// From now on the object ignores its references and lives as long as the process.
    void MakePermanent();

private:
    std::atomic<int32_t> _references = 1;
    bool _permanent = false;
};

/// Objects that still have references, and buffers that were handed over and not yet freed.
int32_t LiveObjectCount();

/// Null for a null handle and for one of another class.
template <class T>
T* As(Handle handle) {
    return dynamic_cast<T*>(static_cast<Object*>(handle));
}

/// One reference to an object.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* object) : _object(object) {
        if (_object) _object->Retain();
    }
    Owned(const Owned& other) : Owned(other._object) {}
    Owned& operator=(Owned other) {
        std::swap(_object, other._object);
        return *this;
    }
    ~Owned() {
        if (_object) _object->Release();
    }

    template <class... Arguments>
    static Owned Make(Arguments&&... arguments) {
        Owned made;
        made._object = new T(std::forward<Arguments>(arguments)...);
        return made;
    }

    T* Get() const { return _object; }
    T* operator->() const { return _object; }
    /// Gives the reference to the caller of an entry point.
    Handle HandOver() { return std::exchange(_object, nullptr); }

private:
    T* _object = nullptr;
};

/// A new object for the caller of an entry point.
template <class T, class... Arguments>
Handle HandOver(Arguments&&... arguments) {
    return Owned<T>::Make(std::forward<Arguments>(arguments)...).HandOver();
}

template <class Container, int32_t Code>
struct Sequence final : Object {
    explicit Sequence(Container content) : values(std::move(content)) {}
    int32_t ClassCode() const override { return Code; }

    const Container values;
};
using String = Sequence<std::u16string, 1>;
using ByteArray = Sequence<Bytes, 2>;
using IntArray = Sequence<std::vector<int32_t>, 3>;

struct Image final : Object {
    Image(int32_t columns, int32_t rows, std::vector<int32_t> rgba)
        : width(columns), height(rows), pixels(Owned<IntArray>::Make(std::move(rgba))) {}
    int32_t ClassCode() const override { return 4; }

    const int32_t width, height;
    const Owned<IntArray> pixels;
};

// Copies that the caller gives back to freeUnmanagedArray.
void* HandOverBuffer(const void* bytes, size_t size);
Api::OwnedUtf8 HandOverUtf8(const std::string& text);
Handle* HandOverArray(const std::vector<Handle>& handles, int32_t* length);
/// Takes back a copy of those three; null is ignored.
void FreeHandedOver(void* buffer);

/// Writes an out-parameter that the caller may have left null.
template <class T, class Value>
void Put(T* out, Value value) {
    if (out) *out = static_cast<T>(value);
}

}  // namespace Backend
