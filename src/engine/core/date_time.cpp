/*
 * Converts between tick counts, calendar parts and Unix seconds. Calendar work is done in whole
 * days by std::chrono, whose day 0 is 1970-01-01, and kUnixEpochDay shifts that to days since
 * 0001-01-01.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr DateTime kUnixEpoch{kUnixEpochDay * kSecondsPerDay * DateTime::kTicksPerSecond};
/// The end of the year 9999.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

}  // namespace

// 1970-01-02 is day 1 for chrono and so day 719,163 here.
DateTime DateTime::FromParts(const Parts& parts) {
    using namespace std::chrono;
    const sys_days date = year(parts.year) / month(parts.month) / day(parts.day);
    const std::int64_t days = date.time_since_epoch().count() + kUnixEpochDay;
    const std::int64_t time = (parts.hour * 60 + parts.minute) * 60 + parts.second;
    return {(days * kSecondsPerDay + time) * kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return kUnixEpoch.AddSeconds(seconds);
}

DateTime::Parts DateTime::ToParts() const {
    using namespace std::chrono;
    // Whole division drops any fraction of a second. A remainder of 3,661 seconds comes out as 1
    // hour, 1 minute and 1 second.
    const std::int64_t whole = ticks / kTicksPerSecond;
    const year_month_day date(sys_days(days(whole / kSecondsPerDay - kUnixEpochDay)));
    const int time = static_cast<int>(whole % kSecondsPerDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time / 3600,
            time / 60 % 60,
            time % 60};
}

double DateTime::UnixSeconds() const {
    return SecondsSince(kUnixEpoch);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp and has no meaningful rounding.
    if (std::isnan(seconds)) return *this;
    constexpr auto kWholeRange = static_cast<double>(kLastTick);
    // Clamping before rounding keeps the step within 64 bits, and the sum of two such ranges still
    // fits.
    const std::int64_t step =
        std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange));
    return {std::clamp<std::int64_t>(ticks + step, 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first, since present-day tick counts are too large for a double to
    // hold exactly.
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace Engine
