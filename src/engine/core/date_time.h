#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// A moment in UTC, in ticks of 100 ns since 0001-01-01, as saved data holds it.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static DateTime FromParts(const Parts& parts);
    static DateTime FromUnixSeconds(double seconds);

    Parts ToParts() const;
    double UnixSeconds() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

    std::int64_t ticks = 0;
};

}  // namespace Engine
