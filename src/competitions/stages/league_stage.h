#pragma once

#include <memory>
#include <vector>

#include "competitions/stages/league.h"
#include "competitions/stages/stage.h"
#include "engine/core/grid.h"

namespace Championship {

class ChampionshipData;

/// Two places in a stage's list of starting teams.
struct SimpleFixture {
    int HomeTeamIndex = 0, AwayTeamIndex = 0;
};

/// A round robin, whatever its kind of row. Set the starting teams, then build the fixture list.
class RoundRobin : public Stage {
public:
    League LeagueTable;

    /// Every pair meets once a leg, at alternating grounds; the season starts at a random round.
    static Engine::Grid<SimpleFixture> generateFixtures(int numTeams, int totalRounds,
                                                        int fixturesPerRound, int timesToPlay);

    int GetNumberOfRounds() const override { return _numberOfRounds; }
    int GetCurrentRound() const override { return _currentRound; }
    int GetFixturesForRound(int /*round*/) const override { return _fixturesPerRound; }
    Fixture& GetFixture(int round, int index) const override { return *_fixtures.At(round, index); }
    bool IsTeamStillIn(int teamId) const override { return !HasEnded() || GoesThrough(teamId); }
    /// False only for the team that rests.
    bool IsTeamInRound(int teamId, int round) const override;
    std::vector<int> GetFinishingTeams() const override;
    void SetStartingTeams(std::span<const int> teamIds) override;
    void OnRoundComplete() override;
    /// Empties fixtures and table, but stays at its round.
    void Reset() override;
    void OnLoaded() override;

    int GetNumberOfRows() const { return _rowCount; }
    /// For each team.
    int GetNumberOfMatches() const { return _timesToPlay * (_rowCount - 1); }
    void SetNumberOfQualifiers(int teams) { _qualifyingTeams = teams; }
    /// Draws the fixtures and begins the stage.
    void BuildFixtureList();
    void Begin() { _currentRound = 0; }
    void SortTable() { LeagueTable.Sort(); }

protected:
    explicit RoundRobin(RowMaker makeRow) : LeagueTable(makeRow, 0), _makeRow(makeRow) {}
    void Construct(const ChampionshipData& factory, int rows, int timesToPlay);

private:
    template <class>
    friend struct TypeTable;

    void UpdateLeagueTeams(const Fixture& fixture);

    RowMaker _makeRow;
    int _rowCount = League::kDefaultLeagueRows;
    int _timesToPlay = 1;
    int _qualifyingTeams = 1;
    int _currentRound = -1;
    int _numberOfRounds = -1;
    int _fixturesPerRound = -1;
    std::vector<int> _teamIds;
    Engine::Grid<std::shared_ptr<Fixture>> _fixtures;
};

/// A round robin with rows of this kind. To save one, describe it with `RoundRobin` as its base.
template <class Row = LeagueTeam>
class LeagueStage : public RoundRobin {
public:
    /// For loading.
    LeagueStage() : RoundRobin(&MakeRow<Row>) {}
    explicit LeagueStage(const ChampionshipData& factory, int rows = League::kDefaultLeagueRows,
                         int timesToPlay = 1)
        : LeagueStage() {
        Construct(factory, rows, timesToPlay);
    }

    Row* GetRow(int row) const { return static_cast<Row*>(LeagueTable.GetRow(row)); }
};

}  // namespace Championship
