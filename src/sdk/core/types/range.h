/*
 * Prints a closed interval as its two ends joined by a hyphen: 1 and 5 give "1-5".
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace Tolvane::Helpers {

/// Both ends included.
template <class T>
struct Range {
    std::string ToString() const { return fmt::format("{}-{}", Minimum, Maximum); }

    T Minimum{}, Maximum{};
};

}  // namespace Tolvane::Helpers
