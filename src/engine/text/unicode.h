#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. Malformed input becomes U+FFFD.
namespace Engine {

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

std::string ToUpper(std::string_view text);
/// The first `count` characters, never part of one.
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The composed normal form, NFC.
std::string Normalize(std::string_view text);

}  // namespace Engine
