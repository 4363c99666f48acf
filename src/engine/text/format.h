#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// The signs that a language writes numbers with.
struct Culture {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";

    /// From a language code such as "de" or "en-US".
    static Culture For(std::string_view code);
    /// That of the current language.
    static const Culture& Current();
};

/// A number by a pattern: "" (shortest), "0", "00", "0.0", "0.##", "#,##0", "0%", "+0.0;-0.0;0.0"
/// (positive; negative; zero), "N0" (grouped), "F2" (fixed), "D3" (padded). Halves round away from
/// zero; use `RoundToInt` first where they should go to even.
std::string FormatNumber(double value, std::string_view pattern = {},
                         const Culture& culture = Culture::Current());

/// One argument of `Format`. Booleans read "True" and "False".
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string_view(argument ? "True" : "False");
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<long long>(argument);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = argument;
        } else {
            value = std::string_view(argument);
        }
    }

    std::variant<std::string_view, long long, float, double> value;
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}" and "{1:0.0}" in a text that comes from content. Braces that hold anything else
/// stay.
template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FormatList(text, {FormatArgument(arguments)...});
}

}  // namespace Engine
