#include "shell/text/int_extensions.h"

#include "engine/math/scalar.h"
#include "engine/text/format.h"

std::string IntExtensions::GetLocalisedString(std::int64_t value) {
    // Not by way of `FormatNumber`, whose doubles would lose the last digits of a large one.
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3)
        text.insert(at, Engine::Culture::Current().groupSeparator);
    return text;
}

int IntExtensions::RoundToNearestRelevantScale(int value) {
    for (const int scale : {10000, 1000, 100, 10}) {
        if (value > 10 * scale)
            return scale * Engine::RoundToInt(static_cast<double>(value) / scale);
    }
    return value;
}
