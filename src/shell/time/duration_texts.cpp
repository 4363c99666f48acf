/*
 * Splits a duration into days, hours, minutes and seconds, and builds texts from the counts. The
 * countdown and delivery texts share `GetString`, which blanks units that are too small to matter
 * and joins the rest; the stopwatch text formats the counts directly.
 */
#include "shell/time/duration_texts.h"

#include <algorithm>
#include <array>

#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"

namespace Shell {

namespace {

using Engine::Localization::Translate;
using TimeSpan = std::chrono::duration<double>;

constexpr std::chrono::minutes kMinimumMinutesToHideSeconds(10);
constexpr std::chrono::hours kMinimumHoursToHideMinutes(12);
constexpr std::chrono::days kMinimumDaysToHideHours(7);

struct Unit {
    int seconds;
    TimeSpan hiddenFrom;
    const char *singular, *plural;
    const char* abbreviation;  ///< null for a unit that is always written out
};

// Largest first, because `Components` divides what the unit before has left over.
constexpr std::array<Unit, 4> kUnits{{
    {86400, TimeSpan::max(), "Timer/DaySingular", "Timer/DayPlural", nullptr},
    {3600, kMinimumDaysToHideHours, "Timer/HourSingular", "Timer/HourPlural",
     "Timer/HourAbbreviation"},
    {60, kMinimumHoursToHideMinutes, "Timer/MinuteSingular", "Timer/MinutePlural",
     "Timer/MinuteAbbreviation"},
    {1, kMinimumMinutesToHideSeconds, "Timer/SecondSingular", "Timer/SecondPlural",
     "Timer/SecondAbbreviation"},
}};

/// How many there are of each of `kUnits`.
std::array<int, kUnits.size()> Components(TimeSpan timeSpan) {
    std::array<int, kUnits.size()> counts{};
    int left = Engine::ToInt(timeSpan.count());
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        // 93784 seconds give 1 day with 7384 left, 2 hours with 184 left, 3 minutes and 4 seconds.
        counts[i] = left / kUnits[i].seconds;
        left %= kUnits[i].seconds;
    }
    return counts;
}

std::string GetString(TimeSpan timeSpan, bool fullWordIfSingleElement) {
    auto shown = Components(timeSpan);
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        // The limits are inclusive: at exactly 10 minutes the seconds go. Negative counts are
        // blanked too, so a negative duration gives an empty text.
        if (shown[i] < 0 || timeSpan >= kUnits[i].hiddenFrom) shown[i] = 0;
    }
    // Counted after the blanking, so 12 hours and 5 minutes is a lone unit.
    const bool isSingle = std::ranges::count(shown, 0) == std::ssize(shown) - 1;

    std::string text;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        if (shown[i] == 0) continue;
        const Unit& unit = kUnits[i];
        if (!text.empty()) text += ' ';
        text += std::to_string(shown[i]);
        // Zeros were skipped above, so below 2 means exactly one.
        text += !unit.abbreviation || (isSingle && fullWordIfSingleElement)
                    ? ' ' + Translate(shown[i] < 2 ? unit.singular : unit.plural)
                    : Translate(unit.abbreviation);
    }
    return text;
}

}  // namespace

std::string GetCountdownString(TimeSpan timeSpan) {
    return GetString(timeSpan, false);
}

std::string GetDeliveryString(TimeSpan timeSpan) {
    return GetString(timeSpan, true);
}

std::string GetStopWatchString(TimeSpan timeSpan) {
    const auto [days, hours, minutes, seconds] = Components(timeSpan);
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

}  // namespace Shell
