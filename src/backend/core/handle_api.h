#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

/// What a handle points to: every object of the library derives from it, so that an object passes
/// out as a handle, and comes back, without a cast past the type system.
struct Opaque {};

}  // namespace Tolvane::Native
