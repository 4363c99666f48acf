#include "engine/text/regex.h"

#include <re2/re2.h>

namespace Engine {
namespace {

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

}  // namespace Engine
