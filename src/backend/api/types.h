#pragma once

#include <cstdint>

/// The C interface of libtolvane.so. These conventions hold for every entry point:
///
/// - A name that ends in `R` hands its result to the caller: a handle to release once, or a buffer
///   to give to `freeUnmanagedArray`. Every other result is borrowed. Exceptions say so.
/// - Any handle or text may be null, and any index out of range: the answer is null, 0 or false.
/// - Nothing throws, and nothing calls back inside the call.
namespace Tolvane::Native {

struct Opaque;
using Handle = Opaque*;
using StringHandle = Handle;  ///< a UTF-16 string object
using Utf8 = const char*;     ///< NUL-terminated; an argument is copied during the call
using OwnedUtf8 = char*;      ///< to be given to freeUnmanagedArray
using Bool = int32_t;
using Instant = int64_t;  ///< whole seconds since 2001-01-01 00:00:00 UTC
using CallbackId = int32_t;

}  // namespace Tolvane::Native
