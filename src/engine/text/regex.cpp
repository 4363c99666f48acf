/*
 * Wraps RE2 behind standard string types. The constructor compiles the pattern once, and copies of
 * a Regex share the result, which is not modified afterwards. Search and ReplaceEach check IsValid
 * first, so a malformed pattern gives no match or the text unchanged.
 */
#include "engine/text/regex.h"

#include <re2/re2.h>

#include <algorithm>

namespace Engine {
namespace {

// Points into the caller's text without copying it; ReplaceEach needs this to turn a match back
// into an offset.
re2::StringPiece Piece(std::string_view text) {
    return {text.data(), text.size()};
}

}  // namespace

Regex::Regex(std::string_view pattern, Case letterCase) {
    RE2::Options options;
    options.set_case_sensitive(letterCase == Case::Sensitive);
    options.set_log_errors(false);
    _compiled = std::make_shared<RE2>(Piece(pattern), options);
}

bool Regex::IsValid() const {
    return _compiled->ok();
}

bool Regex::Matches(std::string_view text) const {
    return RE2::PartialMatch(Piece(text), *_compiled);
}

std::optional<std::vector<std::string>> Regex::Search(std::string_view text) const {
    if (!IsValid()) return std::nullopt;
    // One more than the groups, since the whole match comes first: "(a)|(b)" on "b" gives "b", ""
    // and "b".
    std::vector<re2::StringPiece> groups(_compiled->NumberOfCapturingGroups() + 1);
    if (!_compiled->Match(Piece(text), 0, text.size(), RE2::UNANCHORED, groups.data(),
                          static_cast<int>(groups.size()))) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const re2::StringPiece& group : groups) texts.emplace_back(group.begin(), group.end());
    return texts;
}

std::string Regex::ReplaceAll(std::string_view text, std::string_view replacement) const {
    std::string result(text);
    RE2::GlobalReplace(&result, *_compiled, Piece(replacement));
    return result;
}

std::string Regex::ReplaceEach(
    std::string_view text,
    const std::function<std::string(std::string_view match)>& replace) const {
    if (!IsValid()) return std::string(text);
    std::string result;
    std::size_t position = 0;
    re2::StringPiece match;
    // The whole text is passed with a start position, so that "^" and word boundaries still see
    // what comes before. Position may equal the size, because an empty match can stand at the end.
    while (position <= text.size() &&
           _compiled->Match(Piece(text), position, text.size(), RE2::UNANCHORED, &match, 1)) {
        const auto start = static_cast<std::size_t>(match.data() - text.data());
        result.append(text.substr(position, start - position));
        result += replace({match.data(), match.size()});
        position = start + match.size();
        if (!match.empty()) continue;
        if (position == text.size()) return result;
        // Steps over one whole UTF-8 character, as an empty match would otherwise be found here
        // again. With "x*" replaced by "-", "ab" becomes "-a-b-".
        std::size_t next = position + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        result.append(text.substr(position, next - position));
        position = next;
    }
    result.append(text.substr(std::min(position, text.size())));
    return result;
}

}  // namespace Engine
