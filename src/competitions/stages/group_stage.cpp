/*
 * Runs several leagues side by side as one stage. Steps are passed on to each league, while round
 * counts are read from the first, which works because the leagues have one size and advance
 * together. Team ids and fixture indexes run through one group after another, and the finishing
 * list depends on the qualifier counts set beforehand.
 */
#include "competitions/stages/group_stage.h"

#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(Groups)
    .Field("_numberOfGroups", &Groups::_numberOfGroups)
    .Field("_teamsPerGroup", &Groups::_teamsPerGroup)
    .Field("_autoQualifiersPerGroup", &Groups::_autoQualifiersPerGroup)
    .Field("_bestLoserQualifiers", &Groups::_bestLoserQualifiers)
    .Field("_maxQualifiersPerGroup", &Groups::_maxQualifiersPerGroup)
    .Field("_leagues", &Groups::_leagues, Engine::kArray);

void Groups::InEveryGroup(void (RoundRobin::*step)()) {
    for (const auto& league : _leagues) (*league.*step)();
}

int Groups::GetFixturesForRound(int round) const {
    return _leagues.empty() ? 0 : _leagues[0]->GetFixturesForRound(round) * _numberOfGroups;
}

// With 2 fixtures a group, index 5 is fixture 1 of group 2, both counted from zero. The minimum of
// one avoids dividing by zero in a round without fixtures.
Fixture& Groups::GetFixture(int round, int index) const {
    const int perGroup = std::max(_leagues.at(0)->GetFixturesForRound(round), 1);
    return _leagues.at(index / perGroup)->GetFixture(round, index % perGroup);
}

void Groups::SetStartingTeams(std::span<const int> teamIds) {
    // Checked before any league is filled, since a subspan past the end is undefined. Surplus ids
    // are ignored.
    if (std::ssize(teamIds) < _numberOfGroups * _teamsPerGroup)
        throw std::invalid_argument("too few teams for the groups");
    for (int group = 0; group < _numberOfGroups; ++group) {
        _leagues[group]->SetStartingTeams(teamIds.subspan(group * _teamsPerGroup, _teamsPerGroup));
    }
}

void Groups::SetNumberOfQualifiers(int numAutoPerGroup, int totalBestLosers) {
    _autoQualifiersPerGroup = _maxQualifiersPerGroup = numAutoPerGroup;
    _bestLoserQualifiers = totalBestLosers;
    // Rounds up, so that the groups offer enough candidates: 2 automatic places and 4 best losers
    // over 6 groups give 2 + 9 / 6 = 3 rows a group.
    if (_numberOfGroups > 0)
        _maxQualifiersPerGroup += (totalBestLosers + _numberOfGroups - 1) / _numberOfGroups;
    for (const auto& league : _leagues) league->SetNumberOfQualifiers(_maxQualifiersPerGroup);
}

std::vector<int> Groups::GetFinishingTeams() const {
    std::vector<int> teamIds;
    std::vector<const LeagueTeam*> candidates;
    for (const auto& league : _leagues) {
        const League& table = league->LeagueTable;
        for (int place = 0; place < std::min(_maxQualifiersPerGroup, table.GetNumberOfRows());
             ++place) {
            const LeagueTeam* row = table.GetRow(place);
            place < _autoQualifiersPerGroup ? teamIds.push_back(row->TeamId)
                                            : candidates.push_back(row);
        }
    }
    // Candidates that rank level keep the order of their groups.
    Engine::StableSort(candidates,
                       [](const LeagueTeam* a, const LeagueTeam* b) { return a->IsAboveTeam(*b); });
    // The minimum lets the list only shrink; growing it would add null rows.
    candidates.resize(std::min<std::size_t>(candidates.size(), _bestLoserQualifiers));
    for (const LeagueTeam* row : candidates) teamIds.push_back(row->TeamId);
    return teamIds;
}

}  // namespace Championship
