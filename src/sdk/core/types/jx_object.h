#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/api/objects.h"
#include "sdk/core/types/native_utf8_string.h"

namespace Tolvane {

using Native::Handle;

namespace Types {

/// A wrapper round a handle of the library. Two wrappers of one handle are equal.
class BaseObject {
public:
    explicit BaseObject(Handle ptr) : _ptr(ptr) {}
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    Handle Ptr() const { return _ptr; }
    bool IsValid() const { return _ptr != nullptr; }
    bool operator==(const BaseObject& other) const { return _ptr == other._ptr; }
    virtual std::string ToString() const;

protected:
    Handle _ptr;
};

/// A wrapper that may own one reference to its object.
class JXObject : public BaseObject {
public:
    explicit JXObject(Handle ptr, bool releaseOnFinalize = false)
        : BaseObject(ptr), ReleaseOnFinalize(releaseOnFinalize) {}
    ~JXObject() override {
        if (ReleaseOnFinalize) Release();
    }

    void Retain() const { Native::jxObject_retain(_ptr); }
    void Release() const { Native::jxObject_release(_ptr); }
    int ClassType() const { return Native::jxObject_getClassType(_ptr); }

    const bool ReleaseOnFinalize;
};

}  // namespace Types

/// A new wrapper, or null for a null handle.
template <class T, class... Arguments>
std::shared_ptr<T> SafeNull(Handle ptr, Arguments&&... arguments) {
    return ptr ? std::make_shared<T>(ptr, std::forward<Arguments>(arguments)...) : nullptr;
}

}  // namespace Tolvane
