#pragma once

#include <cstdint>
#include <string>

namespace IntExtensions {

/// With the current language's digit groups: "1,234,567".
std::string GetLocalisedString(std::int64_t value);
/// Keeps about two significant digits of a number above 100, up to steps of 10,000. Halves go to
/// the even step.
int RoundToNearestRelevantScale(int value);

}  // namespace IntExtensions

namespace LongExtensions = IntExtensions;
