/*
 * Converts text between the backend's UTF-8 and the callers' UTF-16, and holds small helpers for
 * digests, checksums and queries. Lent texts come from one locked table that keeps both forms; a
 * text handed over is a new object at each call.
 */
#include "backend/core/text.h"

#include <md5.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "backend/api/utf.h"

namespace Backend {

namespace {

// Each entry owns both forms: the key is the UTF-8 text, the value its UTF-16 object. Map nodes do
// not move and none is erased, so the reference and the pointers taken from it stay valid after
// the lock is released.
const auto& Lend(std::string_view text) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<String>, std::less<>> lent;
    const std::lock_guard lock(mutex);
    auto found = lent.find(text);
    if (found == lent.end()) {
        found = lent.emplace(text, std::make_unique<String>(Api::ToUtf16(text))).first;
        // The map owns the object, so a caller's release must not free it.
        found->second->MakePermanent();
    }
    return *found;
}

}  // namespace

std::string TextOf(Api::StringHandle handle) {
    const String* string = As<String>(handle);
    return string ? Api::ToUtf8(string->values) : "";
}

Api::Utf8 LendUtf8(std::string_view text) {
    return Lend(text).first.c_str();
}
Api::StringHandle LendString(std::string_view text) {
    return Lend(text).second.get();
}
Api::StringHandle LendStringIfAny(std::string_view text) {
    return text.empty() ? nullptr : LendString(text);
}
Api::StringHandle HandOverString(std::string_view text) {
    return HandOver<String>(Api::ToUtf16(text));
}

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

// The dots come on top of `most`. With "aé" (61 C3 A9) and most 2, text[2] is A9, a continuation
// byte, so the cut moves back to 1 and gives "a...".
std::string Abridged(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // Not inside a character of several bytes: those after its first are 10xxxxxx.
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80) --most;
    return std::string(text.substr(0, most)) + "...";
}

std::string Digest(std::string_view text) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    // MD5Data returns `digits` itself, so the text is copied into the string before the array
    // goes.
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits);
}

uint32_t Checksum(std::string_view bytes) {
    // Built once, at the first call. Entry 128 shifts down to 1 in seven steps and the eighth
    // gives 0xEDB88320.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t index = 0; index < entries.size(); ++index) {
            uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            entries[index] = value;
        }
        return entries;
    }();
    uint32_t crc = ~0u;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Nothing is decoded. "a=1&b&a=2" gives only a=1: a part without '=' is dropped, and the first of
// equal keys stays.
std::map<std::string, std::string, std::less<>> QueryOf(std::string_view query) {
    std::map<std::string, std::string, std::less<>> values;
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            values.emplace(pair.substr(0, equals), pair.substr(equals + 1));
        // The last pair has no '&' after it, so end + 1 would pass the end.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return values;
}

}  // namespace Backend
