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
/// Safe on hostile bytes: builds only described classes that fit their place, and bounds lengths
/// and depth. What follows the end record is ignored. Returns the root as a `type`, which may be a
/// base of its class. Throws `NrbfError`.
std::shared_ptr<void> ReadNrbf(std::span<const std::uint8_t> bytes, const TypeInfo& type);

template <class T>
std::vector<std::uint8_t> ToNrbf(const T& root) {
    return WriteNrbf({const_cast<T*>(&root), &TypeOf<T>()});
}
template <class T>
std::shared_ptr<T> FromNrbf(std::span<const std::uint8_t> bytes) {
    return std::static_pointer_cast<T>(ReadNrbf(bytes, TypeOf<T>()));
}

}  // namespace Engine
