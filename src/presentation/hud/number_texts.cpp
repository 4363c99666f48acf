/*
 * Turns numbers into the short texts of the display, a clock time or an English ordinal.
 */
#include "presentation/hud/number_texts.h"

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/text/format.h"

namespace HockeyBase {

std::string GetAsTimeString(float value) {
    // Tested first because NaN fails both comparisons below and would reach the conversion to int.
    if (!std::isfinite(value)) return "";
    if (value < 0) return "0.0";
    if (value < 60) return Engine::FormatNumber(value, "0.0", Engine::Culture());
    // Whole seconds are rounded down: 125.7 becomes 125, then "2:05".
    const int seconds = Engine::FloorToInt(value);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string GetAsOrdinalString(int value) {
    // Numbers whose tens digit is 1 count as ending in 0: 112 gives "112th", while 22 gives
    // "22nd".
    const int last = value % 100 / 10 == 1 ? 0 : value % 10;
    return fmt::format("{}{}", value,
                       last == 1   ? "st"
                       : last == 2 ? "nd"
                       : last == 3 ? "rd"
                                   : "th");
}

}  // namespace HockeyBase
