#pragma once

#include <string_view>

/// The language that the user chose, kept across restarts. Without a choice the game speaks
/// English.
namespace LanguageChoice {

/// Switches to the stored choice, if there is one that the game still has.
void Restore();
/// Switches at once, and remembers it.
void Choose(std::string_view code);

}  // namespace LanguageChoice
