#pragma once

#include <string>
#include <string_view>

/// Fills the gaps that localised texts leave: "Win {xnum} matches".
namespace TextReplacement {

enum class Token { Currency, XNum, Type, Countdown };

/// A text that lacks the token in lower case may have it in upper case.
std::string ReplaceText(std::string_view text, Token token, std::string_view replacement,
                        bool stringUppercase);
std::string ReplaceText(std::string_view text, Token token, int replacement, bool stringUppercase);

}  // namespace TextReplacement
