/*
 * Converts between the SDK's seconds, counted from WEXMOOR_EPOCH, and engine ticks, and narrows
 * time spans to whole seconds in an int.
 */
#include "sdk/core/types/native_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdk/core/types/exceptions.h"

namespace Tolvane {

int WholeSeconds(TimeSpan span) {
    using Limits = std::numeric_limits<int>;
    // NaN passes through std::clamp unchanged, and casting it to int is undefined.
    if (std::isnan(span.count())) return 0;
    return static_cast<int>(std::clamp<double>(span.count(), Limits::min(), Limits::max()));
}

namespace Native::PluginHelpers {

Engine::DateTime MarshalFromSecondsSinceEpoch(double seconds) {
    constexpr int64_t kTicksPerMillisecond = Engine::DateTime::kTicksPerSecond / 1000;
    constexpr int64_t kEpochMilliseconds = WEXMOOR_EPOCH.ticks / kTicksPerMillisecond;
    constexpr double kYear10000Milliseconds = 315'537'897'600'000;

    // An input of 1.5 becomes 1500 plus the epoch's 63'113'904'000'000 milliseconds.
    const double milliseconds = std::round(seconds * 1000) + kEpochMilliseconds;
    // The test is negated so that NaN, which fails both comparisons, throws too. It has to precede
    // the cast to int64_t.
    if (!(milliseconds >= 0 && milliseconds < kYear10000Milliseconds)) {
        throw Helpers::ArgumentOutOfRangeException("The time is not a representable date.",
                                                   "seconds", seconds);
    }
    return {static_cast<int64_t>(milliseconds) * kTicksPerMillisecond};
}

double MarshalToSecondsSinceEpoch(Engine::DateTime time) {
    return time.SecondsSince(WEXMOOR_EPOCH);
}

}  // namespace Native::PluginHelpers

}  // namespace Tolvane
