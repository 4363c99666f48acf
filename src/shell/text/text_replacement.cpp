/*
 * Finds which spelling of a token the text uses, fills it in, and upper-cases the whole result,
 * replacement included, on request.
 */
#include "shell/text/text_replacement.h"

#include "engine/text/strings.h"
#include "engine/text/unicode.h"

namespace TextReplacement {

std::string ReplaceText(std::string_view text, Token token, std::string_view replacement,
                        bool stringUppercase) {
    // In the order of `Token`, whose value is the index.
    constexpr const char* kTokens[] = {"{currency}", "{xnum}", "{type}", "{countdown}"};
    std::string gap = kTokens[static_cast<int>(token)];
    // One spelling is filled per call, and lower case comes first.
    if (!Engine::Contains(text, gap)) gap = Engine::ToUpper(gap);
    const std::string filled = Engine::ReplaceAll(text, gap, replacement);
    return stringUppercase ? Engine::ToUpper(filled) : filled;
}

std::string ReplaceText(std::string_view text, Token token, int replacement, bool stringUppercase) {
    return ReplaceText(text, token, std::to_string(replacement), stringUppercase);
}

}  // namespace TextReplacement
