/*
 * Declares the bracket of single matches: a stage whose state is the current round and a list of
 * fixtures per round, with round 0 seeded from the starting teams and each later one from the
 * winners before it. GetFixture and the winner lookup are bounds-checked, so a round outside the
 * bracket throws std::out_of_range.
 */
#pragma once

#include <memory>
#include <vector>

#include "competitions/stages/stage.h"

namespace Championship {

class ChampionshipData;

/// A bracket of single matches.
class SimpleKnockoutStage : public Stage {
public:
    static constexpr int kQuarterFinals = 4;

    /// For loading.
    SimpleKnockoutStage() = default;
    explicit SimpleKnockoutStage(const ChampionshipData& factory,
                                 int numberOfMatchesAtStart = kQuarterFinals);

    int GetNumberOfRounds() const override { return _numberOfRounds; }
    int GetCurrentRound() const override { return _currentRound; }
    int GetFixturesForRound(int round) const override {
        return static_cast<int>(_results.at(round).size());
    }
    Fixture& GetFixture(int round, int index) const override {
        return *_results.at(round).at(index);
    }
    bool IsTeamStillIn(int teamId) const override;
    bool IsTeamInRound(int teamId, int round) const override;
    std::vector<int> GetFinishingTeams() const override {
        // One entry for each match of the last round, so the loser of a final is not listed.
        return GetRoundWinners(_numberOfRounds - 1);
    }
    void SetStartingTeams(std::span<const int> teamIds) override { Seed(0, teamIds); }
    void OnRoundComplete() override;
    void Reset() override;
    // Nothing to rebuild: no table is derived from the results.
    void OnLoaded() override {}

    void Begin() { _currentRound = 0; }
    /// -1 for a match that is level.
    std::vector<int> GetRoundWinners(int round) const;

private:
    template <class>
    friend struct TypeTable;

    void Seed(int round, std::span<const int> teamIds);

    int _numberOfRounds = 3;
    int _firstRoundMatches = kQuarterFinals;
    int _currentRound = -1;
    std::vector<std::vector<std::shared_ptr<Fixture>>> _results;
};

}  // namespace Championship
