#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "backend/api/host.h"
#include "backend/core/object.h"

namespace Backend {

inline constexpr int64_t kSecondsPerDay = 86'400;

/// The time of every timer and server. Used under the library's lock.
class Clock {
public:
    /// On the worker this is the time of the last reading: the host's clock is not its to call.
    Instant Now();
    void SetSource(Api::ClockFunction source) { _source = source; }
    void Move(int64_t seconds) { _offset += seconds; }

private:
    Api::ClockFunction _source = nullptr;
    Instant _lastReading = 0;
    int64_t _offset = 0;
};

/// Whole days since the epoch; a day ends at midnight UTC.
inline int64_t DayOf(Instant time) {
    return time / kSecondsPerDay - (time % kSecondsPerDay < 0);
}
/// "2024-03-01 18:30:00"
std::string FormatTime(Instant time);

/// A count or duration for a 32-bit result: at least 0, and never wrapped.
inline int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace Backend
