/*
 * Deletes tags before trimming, so that spaces just inside them go too: `<b> Hi </b>` becomes
 * `Hi`.
 */
#include "shell/text/string_extensions.h"

#include "engine/text/regex.h"
#include "engine/text/unicode.h"

std::string StringExtensions::GetTagStrippedString(std::string_view value) {
    static const Engine::Regex kMarkup("<[^>]+>|&nbsp;");
    static const Engine::Regex kOuterSpace(R"(^[\s\pZ]+|[\s\pZ]+$)");
    return Engine::Normalize(kOuterSpace.ReplaceAll(kMarkup.ReplaceAll(value, ""), ""));
}
