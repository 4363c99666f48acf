/*
 * Converts text between UTF-8 and UTF-16 without ever failing on bad input. Each function decodes
 * one code point at a time, checks it, and encodes it again, so one fault costs one replacement
 * character and decoding resumes right after it.
 */
#pragma once

#include <string>
#include <string_view>

namespace Tolvane::Native {

// Both sides of the interface convert between its two text encodings. What is not valid in the
// source becomes the replacement character.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

inline std::u16string ToUtf16(std::string_view text) {
    // The smallest code point that needs each number of tail bytes. It exposes overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u16string units;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = tail ? lead & (0x3F >> tail) : lead;
        int read = 0;
        // Stops at the first byte that is not a continuation, leaving it to start the next
        // character: E2 82 41 gives one replacement and then "A".
        for (; read < tail && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool wellFormed = read == tail && lead < 0xF8 && (tail || lead < 0x80);
        const bool surrogate = code >= 0xD800 && code < 0xE000;
        if (!wellFormed || surrogate || code < kSmallest[tail] || code > 0x10FFFF) {
            code = kReplacementCharacter;
        }
        if (code >= 0x10000) {
            // U+1F600 becomes D83D DE00. The subtraction does not touch the low ten bits, so the
            // second unit can use `code` directly.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

inline std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t at = 0; at < units.size();) {
        char32_t code = units[at++];
        // Consumes the second unit only if it completes the pair; otherwise it is decoded on its
        // own in the next round.
        if ((code & 0xFC00) == 0xD800 && at < units.size() && (units[at] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10 | (units[at++] & 0x3FF));
        } else if ((code & 0xF800) == 0xD800) {
            code = kReplacementCharacter;
        }
        const int tail = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // The shift leaves the lead byte's marker in the low eight bits, and the cast drops the
        // rest: U+20AC has a tail of 2 and gives E2 82 AC.
        text += static_cast<char>(tail ? 0xFF80 >> tail | code >> 6 * tail : code);
        for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6) {
            text += static_cast<char>(0x80 | (code >> shift & 0x3F));
        }
    }
    return text;
}

}  // namespace Tolvane::Native
