/*
 * Gives the date from the system clock or, once pinned, from a start date plus the real time of
 * the frames, with the shift added to either.
 */
#include "engine/core/time.h"

#include <chrono>
#include <optional>

#include "engine/core/per_application.h"

namespace Engine::Time {
namespace {

struct Calendar {
    std::optional<DateTime> pinnedStart;
    double shift = 0;
};

}  // namespace

DateTime UtcNow() {
    const Calendar& calendar = PerApplication<Calendar>();
    if (calendar.pinnedStart)
        return calendar.pinnedStart->AddSeconds(gClocks.real + calendar.shift);
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(now.count() + calendar.shift);
}

void ShiftCalendar(double seconds) {
    PerApplication<Calendar>().shift += seconds;
}

void PinCalendar(DateTime now) {
    // Pinned to 12:00:00 at 10 real seconds, the start is 11:59:50; at 15 seconds `UtcNow` gives
    // 12:00:05.
    PerApplication<Calendar>() = {now.AddSeconds(-gClocks.real), 0};
}

}  // namespace Engine::Time
