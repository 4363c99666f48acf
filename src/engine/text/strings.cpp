/*
 * Small helpers that split, trim, shorten, replace and parse text, working on bytes and keeping no
 * state.
 */
#include "engine/text/strings.h"

#include <charconv>

namespace Engine {
namespace {

// Succeeds only if the entire text is a number in range, so "12px", " 5" and an empty text give
// nothing. The base is optional because from_chars takes none for floating point.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

// Returns one piece more than there are separators, so the result is never empty: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The limit counts bytes and leaves out the three dots, so a shortened text can be up to three
// bytes longer.
std::string Abridged(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // Not inside a character of several bytes: those after its first are 10xxxxxx.
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80) --most;
    return std::string(text.substr(0, most)) + "...";
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without advancing. Inserted text is not searched
    // again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
    return text.starts_with("0x") ? ParseWhole<long long>(text.substr(2), 16)
                                  : ParseWhole<long long>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

}  // namespace Engine
