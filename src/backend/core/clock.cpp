/*
 * Reads the time in seconds since the library's epoch and formats it in UTC by way of Unix time.
 */
#include "backend/core/clock.h"

#include <fmt/chrono.h>

#include <ctime>

#include "backend/core/dispatcher.h"

namespace Backend {

namespace {
constexpr int64_t kEpochInUnixTime = 978'307'200;
}

Instant Clock::Now() {
    if (!Dispatcher::OnWorkerThread()) {
        _lastReading = _source ? _source() : std::time(nullptr) - kEpochInUnixTime;
    }
    // Added after the reading is stored, so a Move shows on the worker too.
    return _lastReading + _offset;
}

std::string FormatTime(Instant time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t{time + kEpochInUnixTime}));
}

}  // namespace Backend
