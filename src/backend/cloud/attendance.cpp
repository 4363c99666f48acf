/*
 * Keeps one character for each day since the install, so a day number is an index into the string
 * and days past its end count as inactive.
 */
#include "backend/cloud/attendance.h"

#include <algorithm>
#include <sstream>

#include "backend/core/clock.h"

namespace Backend {

namespace {
constexpr int32_t kLastRecordedDay = 36'500;
}

Attendance::Attendance(const std::string& document, Instant now) : _installDay(DayOf(now)) {
    if (!document.empty()) std::istringstream(document) >> _installDay >> _days;
    _today = Saturated(DayOf(now) - _installDay);
}

// Day 19000 as the install day, with play on days 0 and 2, gives "19000 101".
std::string Attendance::ToDocument() const {
    return std::to_string(_installDay) + " " + _days;
}

bool Attendance::MarkToday() {
    if (WasActive(_today) || _today > kLastRecordedDay) return false;
    const auto today = static_cast<size_t>(_today);
    // Skipped days are filled with '0': "11" marked on day 4 becomes "11001".
    _days.resize(std::max(_days.size(), today + 1), '0');
    _days[today] = '1';
    return true;
}

bool Attendance::WasActive(int64_t day) const {
    return day >= 0 && day < std::ssize(_days) && _days[static_cast<size_t>(day)] == '1';
}

int32_t Attendance::CountActive(int32_t firstDay, int32_t lastDay) const {
    int32_t count = 0;
    for (int32_t day = std::max(firstDay, 0); day <= lastDay && day < std::ssize(_days); ++day)
        count += WasActive(day);
    return count;
}

int32_t Attendance::Total() const {
    return CountActive(0, kLastRecordedDay);
}

// Stops at day -1 at the latest, where WasActive answers false. The run is 0 if today is not
// marked.
int32_t Attendance::Consecutive() const {
    int32_t run = 0;
    while (WasActive(_today - run)) ++run;
    return run;
}

}  // namespace Backend
