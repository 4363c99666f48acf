#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// `text`, or if it is longer than `most` bytes its start, cut between characters and followed by
/// "...", for a message that quotes what may be of any length.
std::string Abridged(std::string_view text, std::size_t most);
/// Nothing unless the whole text is the number.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Engine
