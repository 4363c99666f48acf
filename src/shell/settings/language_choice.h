#pragma once

#include <string_view>

namespace Shell {

/// The language that the user chose, kept across restarts. Without a choice the game speaks
/// English.
class LanguageChoice {
public:
    /// Switches to the stored choice, if there is one that the game still has.
    static void Restore();
    /// Switches at once, and remembers it.
    static void Choose(std::string_view code);
};

}  // namespace Shell
