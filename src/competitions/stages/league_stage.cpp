/*
 * Runs a round robin: lays out the fixtures, counts each finished round into the table and names
 * the teams that go through. The order is Construct, SetStartingTeams, BuildFixtureList, then
 * OnRoundComplete once per round. Results are added to running totals, so a round must not be
 * counted twice. The table derives from the fixtures and the team ids, which is why OnLoaded can
 * build it again from the fields described below.
 */
#include "competitions/stages/league_stage.h"

#include "competitions/framework/championship_data.h"
#include "competitions/framework/fixture.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(RoundRobin)
    .Field("_rowCount", &RoundRobin::_rowCount)
    .Field("_timesToPlay", &RoundRobin::_timesToPlay)
    .Field("_qualifyingTeams", &RoundRobin::_qualifyingTeams)
    .Field("_currentRound", &RoundRobin::_currentRound)
    .Field("_numberOfRounds", &RoundRobin::_numberOfRounds)
    .Field("_fixturesPerRound", &RoundRobin::_fixturesPerRound)
    .Field("_teamIds", &RoundRobin::_teamIds, Engine::kArray)
    .Field("_fixtures", &RoundRobin::_fixtures);

void RoundRobin::Construct(const ChampionshipData& factory, int rows, int timesToPlay) {
    _rowCount = _qualifyingTeams = rows;
    _timesToPlay = timesToPlay;
    LeagueTable = League(_makeRow, rows);
    _fixturesPerRound = rows / 2;
    const int pairings = rows * (rows - 1) / 2;
    // Eight rows make 28 pairings, 4 a round, so one leg takes 7 rounds; seven rows make 21, 3 a
    // round, which is also 7. Fewer than two rows give no rounds instead of a division by zero.
    _numberOfRounds =
        _fixturesPerRound > 0 ? std::max(timesToPlay, 0) * pairings / _fixturesPerRound : 0;
    _fixtures = {static_cast<std::size_t>(_numberOfRounds),
                 static_cast<std::size_t>(_fixturesPerRound)};
    for (auto& fixture : _fixtures.Cells()) fixture = factory.CreateFixture();
}

Engine::Grid<SimpleFixture> RoundRobin::generateFixtures(int numTeams, int totalRounds,
                                                         int fixturesPerRound, int timesToPlay) {
    // The last place stays put while the others turn in a circle. With an odd number of teams it is
    // empty, and whoever would meet it rests.
    const int resting = numTeams % 2;
    const int places = numTeams + resting;
    const int circle = places - 1;
    const int rotation = Engine::Random::Range(0, totalRounds);

    Engine::Grid<SimpleFixture> grid(totalRounds, fixturesPerRound);
    for (int leg = 0; totalRounds > 0 && leg < timesToPlay; ++leg) {
        for (int turn = 0; turn < circle; ++turn) {
            // The turn is at most places - 2, so the sum never goes negative. Turns fill the
            // rounds backwards: four teams, one leg and rotation 0 put turns 0, 1, 2 in rounds 2,
            // 1, 0.
            const int round = (leg * circle + places + rotation - 2 - turn) % totalRounds;
            for (int pairing = resting; pairing < places / 2; ++pairing) {
                const int a = (turn + pairing) % circle;
                // Pairing 0 exists only with an even number of teams, and it meets the fixed last
                // place. In turn 0 of four teams the pairs are 0 with 3 and 1 with 2.
                const int b = pairing == 0 ? circle : (turn - pairing + circle) % circle;
                grid.At(round, pairing - resting) =
                    pairing % 2 == leg % 2 ? SimpleFixture{a, b} : SimpleFixture{b, a};
            }
        }
    }
    return grid;
}

void RoundRobin::SetStartingTeams(std::span<const int> teamIds) {
    _teamIds.assign(teamIds.begin(), teamIds.end());
    LeagueTable.SetTeams(teamIds);
}

void RoundRobin::BuildFixtureList() {
    const auto pairings =
        generateFixtures(_rowCount, _numberOfRounds, _fixturesPerRound, _timesToPlay);
    for (std::size_t i = 0; const SimpleFixture& pairing : pairings.Cells()) {
        // The lookup throws if fewer teams were set than there are rows.
        _fixtures.Cells()[i++]->SetTeamIds(_teamIds.at(pairing.HomeTeamIndex),
                                           _teamIds.at(pairing.AwayTeamIndex));
    }
    Begin();
    LeagueTable.ListInEntryOrder();
}

bool RoundRobin::IsTeamInRound(int teamId, int round) const {
    // With an even number of rows nobody rests, so the fixtures are not searched and even an
    // unknown id gives true.
    return _rowCount % 2 == 0 || round >= _numberOfRounds || FindFixture(teamId, round);
}

std::vector<int> RoundRobin::GetFinishingTeams() const {
    std::vector<int> teamIds;
    for (int row = 0; row < std::min(_qualifyingTeams, LeagueTable.GetNumberOfRows()); ++row) {
        teamIds.push_back(LeagueTable.GetRow(row)->TeamId);
    }
    return teamIds;
}

void RoundRobin::UpdateLeagueTeams(const Fixture& fixture) {
    for (const auto& side : fixture.Teams) {
        if (LeagueTeam* row = LeagueTable.FindTeamById(side->TeamId))
            row->ApplyFixtureResult(fixture);
    }
}

void RoundRobin::OnRoundComplete() {
    if (!IsRunning()) return;
    for (int index = 0; index < _fixturesPerRound; ++index) {
        Fixture& fixture = GetFixture(_currentRound, index);
        if (fixture.IsUnplayed()) fixture.Simulate();
        UpdateLeagueTeams(fixture);
    }
    SortTable();
    ++_currentRound;
}

void RoundRobin::Reset() {
    for (const auto& fixture : _fixtures.Cells()) fixture->Reset();
    // LeagueTeam::Reset clears the team id as well, so SetStartingTeams has to come before the
    // next count.
    LeagueTable.Reset();
}

void RoundRobin::OnLoaded() {
    // Starts from fresh rows, as adding to rows already counted would double their totals.
    LeagueTable = League(_makeRow, _rowCount);
    if (!HasStarted()) return;
    LeagueTable.SetTeams(_teamIds);
    // A result of the round under way is counted when that round is completed.
    for (int round = 0; round < std::min(_currentRound, _numberOfRounds); ++round) {
        for (int index = 0; index < _fixturesPerRound; ++index)
            UpdateLeagueTeams(GetFixture(round, index));
    }
    // Before the first round is counted the table reads as it did when it was built.
    if (_currentRound > 0) {
        SortTable();
    } else {
        LeagueTable.ListInEntryOrder();
    }
}

}  // namespace Championship
