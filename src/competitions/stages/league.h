#pragma once

#include <memory>
#include <span>
#include <vector>

#include "competitions/stages/league_team.h"

namespace Championship {

/// A league table as the screens see it.
class LeagueBase {
public:
    virtual ~LeagueBase() = default;

    virtual int GetNumberOfRows() const = 0;
    /// In table order; null outside the table.
    virtual LeagueTeam* GetRow(int row) const = 0;
    virtual LeagueTeam* FindTeamById(int teamId) const = 0;
    virtual void Reset() = 0;
};

/// Makes the kind of row that a competition counts its points with.
using RowMaker = std::unique_ptr<LeagueTeam> (*)();

template <class Row>
std::unique_ptr<LeagueTeam> MakeRow() {
    return std::make_unique<Row>();
}

/// A league table. It is never saved: a stage rebuilds it from its fixtures.
class League : public LeagueBase {
public:
    static constexpr int kDefaultLeagueRows = 8;

    explicit League(RowMaker makeRow = &MakeRow<LeagueTeam>, int rows = kDefaultLeagueRows);

    int GetNumberOfRows() const override { return static_cast<int>(_leagueRows.size()); }
    LeagueTeam* GetRow(int row) const override;
    LeagueTeam* FindTeamById(int teamId) const override;
    void Reset() override;

    /// Gives the rows their teams, in entry order.
    void SetTeams(std::span<const int> teamIds);
    /// By points, goal difference and tie-break. Of rows level on all three, the one entered later
    /// takes the higher place.
    virtual void Sort();
    /// The rows in entry order, placed so: the table before anybody has played, which no sort
    /// gives, since the sort puts the later of two rows level on everything first.
    void ListInEntryOrder();

private:
    std::vector<std::unique_ptr<LeagueTeam>> _teamList;
    std::vector<LeagueTeam*> _leagueRows;
};

}  // namespace Championship
