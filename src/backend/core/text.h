#pragma once

#include <map>
#include <string>
#include <string_view>

#include "backend/core/object.h"

namespace Backend {

/// A text argument; null reads as empty.
inline std::string TextOf(Api::Utf8 text) {
    return text ? text : "";
}
std::string TextOf(Api::StringHandle string);

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Lent texts are kept once each for the life of the process, so they cannot dangle.
Api::Utf8 LendUtf8(std::string_view text);
Api::StringHandle LendString(std::string_view text);
/// Null for an empty text.
Api::StringHandle LendStringIfAny(std::string_view text);
Api::StringHandle HandOverString(std::string_view text);

/// Changes ASCII letters only.
std::string LowerCase(std::string text);
/// `text`, or if it is longer than `most` bytes its start, cut between characters and followed by
/// "...", for a message that quotes what may be of any length.
std::string Abridged(std::string_view text, std::size_t most);
/// 32 hexadecimal digits.
std::string Digest(std::string_view text);
/// The values of a web address's query by key, as they stand in it.
std::map<std::string, std::string, std::less<>> QueryOf(std::string_view query);
/// CRC-32 (the polynomial of zip and PNG), which tells a changed bit from an intact record.
uint32_t Checksum(std::string_view bytes);

}  // namespace Backend
