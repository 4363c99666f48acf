#pragma once

#include <chrono>

#include "backend/api/types.h"
#include "engine/core/date_time.h"

namespace Tolvane {

/// `count()` is in seconds.
using TimeSpan = std::chrono::duration<double>;

/// Truncates toward zero and stops at the ends of the range.
int WholeSeconds(TimeSpan span);

namespace Native::PluginHelpers {

inline constexpr Engine::DateTime UNIX_EPOCH{62'135'596'800 * Engine::DateTime::kTicksPerSecond};
/// 2001-01-01 00:00:00 UTC, from which the SDK counts.
inline constexpr Engine::DateTime WEXMOOR_EPOCH{63'113'904'000 * Engine::DateTime::kTicksPerSecond};

/// Rounds to the millisecond. Throws for a time outside the years 1 to 9999.
Engine::DateTime MarshalFromSecondsSinceEpoch(double seconds);
double MarshalToSecondsSinceEpoch(Engine::DateTime time);

}  // namespace Native::PluginHelpers

inline Engine::DateTime DateOf(Native::Instant time) {
    return Native::PluginHelpers::MarshalFromSecondsSinceEpoch(static_cast<double>(time));
}

}  // namespace Tolvane
