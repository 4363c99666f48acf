#pragma once

#include <string>

#include "backend/core/object.h"

namespace Backend {

/// The days on which a user played. Day 0 is the day of the install.
class Attendance {
public:
    /// An empty document is a user who starts today.
    Attendance(const std::string& document, Instant now);
    std::string ToDocument() const;

    /// Never negative, even if the clock was set back.
    int32_t Today() const { return _today; }
    /// Returns whether this is news.
    bool MarkToday();
    bool WasActive(int64_t day) const;
    int32_t CountActive(int32_t firstDay, int32_t lastDay) const;
    int32_t Total() const;
    /// The unbroken run that ends today.
    int32_t Consecutive() const;

private:
    int64_t _installDay;
    int32_t _today;
    std::string _days;  ///< '1' or '0' for each day
};

}  // namespace Backend
