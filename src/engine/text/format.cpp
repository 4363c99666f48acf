/*
 * Writes numbers by pattern with the signs of a language, and fills numbered braces in a text.
 * FormatList finds the braces, and WriteArgument passes floating-point values and patterned
 * integers to FormatNumber. Given a pattern, that picks one of its sections, has ReadPattern turn
 * it into a Layout and has WriteSize write the digits. The minus is settled in FormatNumber,
 * because WriteSize works on the absolute value. The signs are cached per application and follow
 * Localization::Language().
 */
#include "engine/text/format.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>

#include <algorithm>
#include <cmath>

#include "engine/core/per_application.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

/// What a pattern asks for.
struct Layout {
    std::string prefix, suffix;
    // Decimals beyond leastDecimals are dropped while they end in zero: "0.0##" sets 1, 1 and 3,
    // so 1.5 stays "1.5".
    int leastWholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
    // Without digits the pattern is plain text, and the value itself does not appear.
    bool grouped = false, hasDigits = true;
    double factor = 1;
};

Layout ReadPattern(std::string_view pattern) {
    constexpr int kMostDigits = 15;
    // The size is checked first because a section may be empty, as in "0;;0", and substr(1) would
    // then throw.
    const auto digits = pattern.size() > 1 ? ParseInteger(pattern.substr(1)) : std::nullopt;
    // A letter counts as a format only alone or before a whole number, so a section such as "None"
    // goes on as plain text.
    if (Contains("NnFfDd", pattern.substr(0, 1)) && (digits || pattern.size() == 1)) {
        const bool padded = pattern[0] == 'D' || pattern[0] == 'd';
        const int count = static_cast<int>(
            std::clamp<long long>(digits.value_or(padded ? 1 : 2), 0, kMostDigits));
        if (padded) return {.leastWholeDigits = std::max(count, 1)};
        return {.leastDecimals = count,
                .mostDecimals = count,
                .grouped = pattern[0] == 'N' || pattern[0] == 'n'};
    }

    // The number runs from the first to the last 0 or #; what surrounds it becomes prefix and
    // suffix. "#,##0.0#%" has the whole part "#,##0", the decimals "0#" and the suffix "%": at
    // least one whole digit, one or two decimals, groups and a factor of 100.
    const std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos) return {.prefix = std::string(pattern), .hasDigits = false};
    const std::size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view number = pattern.substr(first, end - first);
    const std::string_view whole = number.substr(0, number.find('.'));
    const std::string_view decimals = number.substr(std::min(number.size(), whole.size() + 1));
    return {std::string(pattern.substr(0, first)),
            std::string(pattern.substr(end)),
            static_cast<int>(std::ranges::count(whole, '0')),
            static_cast<int>(std::ranges::count(decimals, '0')),
            std::min(static_cast<int>(decimals.size()), kMostDigits),
            Contains(whole, ","),
            true,
            Contains(pattern, "%") ? 100.0 : 1.0};
}

/// The size of the value in units of its last shown digit.
double RoundedUnits(double value, const Layout& layout) {
    return std::round(std::abs(value) * layout.factor * std::pow(10.0, layout.mostDecimals));
}

// Rounds once, in units of the last decimal, and only then cuts the digits apart, so that a carry
// reaches the whole part: 9.96 by "0.0" becomes 100 units and reads "10.0".
std::string WriteSize(double value, const Layout& layout, const Culture& culture) {
    if (!layout.hasDigits) return layout.prefix;
    const double units = RoundedUnits(value, layout);
    std::string whole = units > 0 ? fmt::format("{:.0f}", units) : "";
    const std::size_t leastDigits = layout.leastWholeDigits + layout.mostDecimals;
    // Leading zeros make the string at least mostDecimals long, which the cut below relies on.
    // 0.05 by "0.00" is "5", then "005", then "0" and "05".
    if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');

    std::string decimals = whole.substr(whole.size() - layout.mostDecimals);
    whole.resize(whole.size() - decimals.size());
    while (std::ssize(decimals) > layout.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Going from the right keeps the positions still to come valid: "1234567" gets a separator at
    // 4, then at 1. Stopping at 0 avoids a leading one.
    for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3)
        whole.insert(at, culture.groupSeparator);
    return layout.prefix + whole + (decimals.empty() ? "" : culture.decimalPoint + decimals) +
           layout.suffix;
}

std::string WriteArgument(const FormatArgument& argument, std::string_view pattern) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value))
        return std::string(*text);
    // Without a pattern an integer is written directly and keeps every digit; a pattern takes it
    // through double, which is exact up to 2^53.
    if (const auto* whole = std::get_if<long long>(&argument.value)) {
        return pattern.empty() ? std::to_string(*whole)
                               : FormatNumber(static_cast<double>(*whole), pattern);
    }
    if (const auto* single = std::get_if<float>(&argument.value)) {
        // By way of its shortest decimal form, so that 0.1f is 0.1 and 2.45f is a half.
        return FormatNumber(ParseNumber(fmt::format("{}", *single)).value_or(*single), pattern);
    }
    return FormatNumber(std::get<double>(argument.value), pattern);
}

}  // namespace

Culture Culture::For(std::string_view code) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale(std::string(code).c_str()), status);
    if (U_FAILURE(status)) return {};
    // toUTF8String appends to its target, so both signs must start empty instead of with their
    // defaults.
    Culture culture{"", ""};
    symbols.getSymbol(Symbols::kDecimalSeparatorSymbol).toUTF8String(culture.decimalPoint);
    symbols.getSymbol(Symbols::kGroupingSeparatorSymbol).toUTF8String(culture.groupSeparator);
    return culture;
}

const Culture& Culture::Current() {
    struct Known {
        std::string language = "en";
        Culture culture;
    };
    Known& known = PerApplication<Known>();
    // The signs are looked up again only after the language has changed. The initial pair, "en"
    // with the default signs, needs no lookup.
    if (known.language != Localization::Language())
        known = {Localization::Language(), For(Localization::Language())};
    return known.culture;
}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (pattern.empty()) return ReplaceAll(fmt::format("{}", value), ".", culture.decimalPoint);

    const std::vector<std::string> sections = Split(pattern, ';');
    const bool hasOwnMinus = value < 0 && sections.size() > 1;
    const Layout layout = ReadPattern(sections[hasOwnMinus ? 1 : 0]);
    // Tested after rounding and before any sign is written, so that -0.04 by "0.0" reads "0.0" and
    // not "-0.0". The third section serves here if there is one, otherwise the first.
    if (RoundedUnits(value, layout) == 0)
        return WriteSize(0, ReadPattern(sections[sections.size() > 2 ? 2 : 0]), culture);
    return (value < 0 && !hasOwnMinus ? "-" : "") + WriteSize(value, layout, culture);
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (;;) {
        const std::size_t open = text.find('{');
        // With no opening brace the search starts at npos and finds nothing, so the one test below
        // covers both cases.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) return result.append(text);

        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        const long long index = ParseInteger(inside.substr(0, colon)).value_or(-1);
        if (index < 0 || index >= std::ssize(arguments)) {
            // Only the text up to this brace is passed over, so a placeholder further in is still
            // found: "{ {0}" keeps its first brace and fills the second.
            result.append(text.substr(0, open + 1));
            text.remove_prefix(open + 1);
            continue;
        }
        result.append(text.substr(0, open));
        result.append(WriteArgument(arguments.begin()[index],
                                    colon == inside.npos ? "" : inside.substr(colon + 1)));
        text.remove_prefix(close + 1);
    }
}

}  // namespace Engine
