/*
 * Converts between ticks and whole seconds from an epoch.
 */
#include "shell/time/timestamp_attribute.h"

#include <algorithm>

namespace Shell {

using Engine::DateTime;

DateTime TimestampAttribute::GetTime(std::int64_t secondsSinceEpoch) const {
    const DateTime last = DateTime::FromParts({9999, 12, 31, 23, 59, 59});
    // Clamped before the multiplication below, which a huge count would otherwise overflow. The
    // bounds are counted from `Epoch` as well.
    const std::int64_t seconds =
        std::clamp(secondsSinceEpoch, GetSecondsSinceEpoch({}), GetSecondsSinceEpoch(last));
    return {Epoch.ticks + seconds * DateTime::kTicksPerSecond};
}

std::int64_t TimestampAttribute::GetSecondsSinceEpoch(DateTime time) const {
    return (time.ticks - Epoch.ticks) / DateTime::kTicksPerSecond;
}

}  // namespace Shell
