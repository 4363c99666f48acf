#include "sdk/core/types/exceptions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvane::Helpers::Exceptions {

void CheckForValidRange(std::string_view parameterName, int value, int minimum, int maximum) {
    if (value >= minimum && value <= maximum) return;
    throw ArgumentOutOfRangeException(
        fmt::format("Value should be in the range {} - {} inclusive.", minimum, maximum),
        parameterName, value);
}

void CheckIndex(int index, int count, std::string_view parameterName) {
    CheckForValidRange(parameterName, index, 0, std::max(0, count - 1));
}

void ThrowBadID(std::string_view parameterName, std::string_view id) {
    throw ArgumentException(fmt::format("Object with ID {} was not found.", id), parameterName);
}

}  // namespace Tolvane::Helpers::Exceptions
