#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace Club {

/// A set that filters narrow, one after another, until they are cleared. Each filter answers how
/// many entries are left.
template <class Entry>
class NarrowingSearch {
public:
    void ClearFilters() { _filteredResults.reset(); }
    /// Leaves nothing to search.
    void ClearAll() {
        ClearFilters();
        _searchResults.clear();
    }

    int Filter() {
        return Keep([](const auto&) { return true; });
    }
    int ExcludeTeam(int teamId) { return ExcludeTeams({&teamId, 1}); }
    int ExcludeTeams(std::span<const int> teamIds) {
        return Keep([teamIds](const auto& entry) {
            return std::ranges::count(teamIds, entry.TeamId) == 0;
        });
    }

    const std::vector<Entry>& Results() const {
        return _filteredResults ? *_filteredResults : _searchResults;
    }
    int GetNumberOfResults() const { return static_cast<int>(Results().size()); }
    /// Null if nothing is left.
    Entry GetRandomResult() const { return Pick(Results()); }

protected:
    template <class Test>
    int Keep(const Test& test) {
        if (!_filteredResults) _filteredResults = _searchResults;
        std::erase_if(*_filteredResults, [&test](const Entry& entry) { return !test(*entry); });
        return GetNumberOfResults();
    }

    static Entry Pick(const std::vector<Entry>& entries) {
        return entries.empty()
                   ? nullptr
                   : entries[Engine::Random::Range(0, static_cast<int>(entries.size()))];
    }

    std::vector<Entry> _searchResults;

private:
    std::optional<std::vector<Entry>> _filteredResults;
};

}  // namespace Club
