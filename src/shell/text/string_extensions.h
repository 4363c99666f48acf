#pragma once

#include <string>
#include <string_view>

namespace StringExtensions {

/// Without markup and surrounding white space, in the composed normal form.
std::string GetTagStrippedString(std::string_view value);

}  // namespace StringExtensions
