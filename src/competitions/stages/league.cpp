/*
 * Keeps a league table as two views of the same rows: _teamList owns them in entry order, and
 * _leagueRows points at them in table order. SetTeams names the first, Sort or ListInEntryOrder
 * rewrites the second along with the positions, and GetRow reads it.
 */
#include "competitions/stages/league.h"

#include <algorithm>
#include <tuple>

#include "engine/core/stable_sort.h"

namespace Championship {

League::League(RowMaker makeRow, int rows) {
    for (int i = 0; i < rows; ++i) _leagueRows.push_back(_teamList.emplace_back(makeRow()).get());
}

LeagueTeam* League::GetRow(int row) const {
    return row >= 0 && row < GetNumberOfRows() ? _leagueRows[row] : nullptr;
}

LeagueTeam* League::FindTeamById(int teamId) const {
    const auto found = std::ranges::find(_teamList, teamId, &LeagueTeam::TeamId);
    return found == _teamList.end() ? nullptr : found->get();
}

void League::Reset() {
    for (const auto& row : _teamList) row->Reset();
}

void League::SetTeams(std::span<const int> teamIds) {
    for (std::size_t i = 0; i < std::min(teamIds.size(), _teamList.size()); ++i)
        _teamList[i]->TeamId = teamIds[i];
}

void League::Sort() {
    // Filled back to front, so that the stable sort leaves the later entry first among rows level
    // on everything: entries A, B, C start as C, B, A.
    std::ranges::transform(_teamList, _leagueRows.rbegin(), &std::unique_ptr<LeagueTeam>::get);
    Engine::StableSort(_leagueRows, std::greater(), [](const LeagueTeam* row) {
        return std::tuple(row->TablePoints, row->Difference, row->TieBreak);
    });
    for (int place = 0; LeagueTeam * row : _leagueRows) row->Position = place++;
}

void League::ListInEntryOrder() {
    std::ranges::transform(_teamList, _leagueRows.begin(), &std::unique_ptr<LeagueTeam>::get);
    for (int place = 0; LeagueTeam * row : _leagueRows) row->Position = place++;
}

}  // namespace Championship
