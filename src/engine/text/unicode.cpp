/*
 * Converts, compares and normalises UTF-8 text by way of ICU's UTF-16 strings: most functions
 * decode, apply one ICU operation and encode the result. Cutting to a length goes through UTF-32
 * instead, where one element is one code point. Case mapping uses the root locale, so the user's
 * language does not change the result.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    std::u32string result;
    result.reserve(static_cast<std::size_t>(decoded.length()));
    // Steps by code point: a surrogate pair fills two units, and `++i` would push its character
    // twice.
    for (int i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1))
        result.push_back(decoded.char32At(i));
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    return Encode(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                static_cast<int>(text.size())));
}

std::string ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    const std::u32string characters = ToUtf32(text);
    return ToUtf8(std::u32string_view(characters).substr(0, count));
}

std::string ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Full case folding can change the length, so "Straße" equals "STRASSE".
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string Normalize(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    return U_SUCCESS(status) ? Encode(composer->normalize(Decode(text), status))
                             : std::string(text);
}

}  // namespace Engine
