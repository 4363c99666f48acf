#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Shell {

/// With the current language's digit groups: "1,234,567".
std::string LocalisedNumber(std::int64_t value);
/// Keeps about two significant digits of a number above 100, up to steps of 10,000. Halves go to
/// the even step.
int RoundToNearestRelevantScale(int value);

/// Without markup and surrounding white space, in the composed normal form.
std::string StripTags(std::string_view value);

}  // namespace Shell
