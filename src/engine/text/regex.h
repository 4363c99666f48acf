#pragma once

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

private:
    std::shared_ptr<const re2::RE2> _compiled;
};

}  // namespace Engine
