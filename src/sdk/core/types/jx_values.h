#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sdk/core/types/jx_object.h"

namespace Tolvane::Types {

// Made from a value, each of these owns a new object of the library. `Value` is a copy, and null
// for a null handle.

class JXString final : public JXObject {
public:
    JXString(Handle ptr, bool releaseOnFinalize) : JXObject(ptr, releaseOnFinalize) {}
    /// Throws for null.
    explicit JXString(Text value);
    NullableText Value() const;
    /// The library's own memory, valid while the object lives.
    std::u16string_view Units() const;
};

class JXByteArray final : public JXObject {
public:
    JXByteArray(Handle ptr, bool releaseOnFinalize) : JXObject(ptr, releaseOnFinalize) {}
    explicit JXByteArray(std::span<const uint8_t> value);
    std::optional<std::vector<uint8_t>> Value() const;
    /// The bytes read as UTF-8.
    NullableText AsText() const;
};

class JXIntArray final : public JXObject {
public:
    JXIntArray(Handle ptr, bool releaseOnFinalize) : JXObject(ptr, releaseOnFinalize) {}
    explicit JXIntArray(std::span<const int32_t> value);
    std::optional<std::vector<int32_t>> Value() const;
    /// The library's own memory, valid while the object lives.
    std::span<const int32_t> GetUnsafeBuffer() const;
};

}  // namespace Tolvane::Types
