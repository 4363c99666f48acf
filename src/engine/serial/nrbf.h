#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/type_of.h"

/// Object graphs in the MS-NRBF format, over the type table.
///
/// A `shared_ptr` is a reference (null, shared, cyclic, of a derived class); an optional string,
/// list or class may be null; a vector is a list unless its field has `kArray`. Members that old
/// data lacks are null or zero unless `BeforeRestore` sets them; unknown members are skipped.
namespace Engine {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The same graph always gives the same bytes.
std::vector<std::uint8_t> WriteNrbf(TypedValue root);
/// What a reader may build from one stream. Memory is bounded whatever the limits: by 16 bytes for
/// each byte of the stream, and a megabyte more.
struct NrbfLimits {
    /// Objects held by pointer; a reader of other players' teams sets a few hundred.
    std::size_t mostObjects = SIZE_MAX;
};

/// Safe on hostile bytes: builds only described classes that fit their place, and bounds lengths,
/// depth and memory. What follows the end record is ignored. Returns the root as a `type`, which
/// may be a base of its class. Throws `NrbfError`, and refuses early what passes a limit.
std::shared_ptr<void> ReadNrbf(std::span<const std::uint8_t> bytes, const TypeInfo& type,
                               const NrbfLimits& limits = {});

template <class T>
std::vector<std::uint8_t> ToNrbf(const T& root) {
    return WriteNrbf({const_cast<T*>(&root), &TypeOf<T>()});
}
template <class T>
std::shared_ptr<T> FromNrbf(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {}) {
    return std::static_pointer_cast<T>(ReadNrbf(bytes, TypeOf<T>(), limits));
}

}  // namespace Engine
