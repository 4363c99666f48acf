#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "competitions/stages/league_stage.h"

namespace Championship {

/// Leagues of one size that play side by side, whatever their kind of row.
class Groups : public Stage {
public:
    int GetNumberOfRounds() const override {
        return _leagues.empty() ? 0 : _leagues[0]->GetNumberOfRounds();
    }
    int GetCurrentRound() const override {
        return _leagues.empty() ? 0 : _leagues[0]->GetCurrentRound();
    }
    bool HasStarted() const override { return !_leagues.empty() && _leagues[0]->HasStarted(); }
    bool HasEnded() const override { return !_leagues.empty() && _leagues[0]->HasEnded(); }
    int GetFixturesForRound(int round) const override;
    /// The first group's fixtures come first.
    Fixture& GetFixture(int round, int index) const override;
    bool IsTeamStillIn(int teamId) const override { return !HasEnded() || GoesThrough(teamId); }
    bool IsTeamInRound(int teamId, int round) const override {
        return _teamsPerGroup % 2 == 0 || FindFixture(teamId, round);
    }
    /// Each group's automatic qualifiers, then the best of the rest as a table would order them.
    std::vector<int> GetFinishingTeams() const override;
    /// Fills one group after another.
    void SetStartingTeams(std::span<const int> teamIds) override;
    void OnRoundComplete() override { InEveryGroup(&RoundRobin::OnRoundComplete); }
    void Reset() override { InEveryGroup(&RoundRobin::Reset); }
    void OnLoaded() override { InEveryGroup(&RoundRobin::OnLoaded); }

    void SetNumberOfQualifiers(int numAutoPerGroup, int totalBestLosers);
    League& GetTable(int group) const { return _leagues.at(group)->LeagueTable; }
    void SortTables() { InEveryGroup(&RoundRobin::SortTable); }
    void BuildFixtureList() { InEveryGroup(&RoundRobin::BuildFixtureList); }

protected:
    int _numberOfGroups = 1;
    int _teamsPerGroup = 0;
    std::vector<std::shared_ptr<RoundRobin>> _leagues;

private:
    template <class>
    friend struct TypeTable;

    void InEveryGroup(void (RoundRobin::*step)());

    int _autoQualifiersPerGroup = 1;
    int _bestLoserQualifiers = 0;
    int _maxQualifiersPerGroup = 1;
};

/// Groups with rows of this kind. To save one, describe it with `Groups` as its base.
template <class Row = LeagueTeam>
class GroupStage : public Groups {
public:
    /// For loading.
    GroupStage() = default;
    explicit GroupStage(const ChampionshipData& factory, int numberOfGroups = 1,
                        int rowsPerGroup = League::kDefaultLeagueRows, int timesToPlay = 1) {
        _numberOfGroups = numberOfGroups;
        _teamsPerGroup = rowsPerGroup;
        std::generate_n(std::back_inserter(_leagues), numberOfGroups, [&] {
            return std::make_shared<LeagueStage<Row>>(factory, rowsPerGroup, timesToPlay);
        });
    }
};

}  // namespace Championship
