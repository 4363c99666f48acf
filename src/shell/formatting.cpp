/*
 * Prepares numbers and marked-up text for display, without changing any state.
 */
#include "shell/formatting.h"

#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "engine/text/regex.h"
#include "engine/text/unicode.h"

namespace Shell {

std::string LocalisedNumber(std::int64_t value) {
    // Not by way of `FormatNumber`, whose doubles would lose the last digits of a large one.
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "-123456" gets a separator
    // at 4 and none at 1, behind the sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3)
        text.insert(at, Engine::Culture::Current().groupSeparator);
    return text;
}

int RoundToNearestRelevantScale(int value) {
    for (const int scale : {10000, 1000, 100, 10}) {
        // 1234 fails at 10,000 and 1,000 but exceeds 10 * 100, so it becomes 100 * 12 = 1200.
        if (value > 10 * scale)
            return scale * Engine::RoundToInt(static_cast<double>(value) / scale);
    }
    return value;
}

std::string StripTags(std::string_view value) {
    static const Engine::Regex kMarkup("<[^>]+>|&nbsp;");
    // Runs after the markup is gone, so space that stood inside outer tags is trimmed too.
    static const Engine::Regex kOuterSpace(R"(^[\s\pZ]+|[\s\pZ]+$)");
    return Engine::Normalize(kOuterSpace.ReplaceAll(kMarkup.ReplaceAll(value, ""), ""));
}

}  // namespace Shell
