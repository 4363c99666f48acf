#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Engine {

/// A regular expression that runs in linear time, so its pattern may come from a server.
class Regex {
public:
    enum class Case { Sensitive, Ignored };

    /// A malformed pattern matches nothing.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    bool IsValid() const;
    /// Anywhere in the text.
    bool Matches(std::string_view text) const;
    /// The first match: the whole of it, then each group (empty if it took no part).
    std::optional<std::vector<std::string>> Search(std::string_view text) const;
    /// "\\1" in the replacement is the first group.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;
    /// Each match, left to right and without overlaps, becomes what `replace` makes of it. After an
    /// empty match the search moves on by one character.
    std::string ReplaceEach(
        std::string_view text,
        const std::function<std::string(std::string_view match)>& replace) const;

private:
    std::shared_ptr<const re2::RE2> _compiled;
};

}  // namespace Engine
