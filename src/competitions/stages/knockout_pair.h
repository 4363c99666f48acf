#pragma once

#include <memory>
#include <vector>

#include "competitions/framework/fixture.h"
#include "competitions/stages/stage.h"

namespace Championship {

/// A tie between two teams, whose rounds are its legs: a best-of series, or decided on aggregate.
class KnockoutPair : public Stage {
public:
    static constexpr int kNoTeam = FixtureResultTeam::kNoTeam;

    /// For loading.
    KnockoutPair() = default;
    KnockoutPair(const ChampionshipData& factory, int legs, bool bestOf,
                 HomeAwayStyle homeAwayStyle);
    /// Its fixtures call back into it.
    KnockoutPair(const KnockoutPair&) = delete;

    int Team1Id = kNoTeam;  ///< at home in the first leg
    int Team2Id = kNoTeam;

    int GetNumberOfRounds() const override { return _numberOfLegs; }
    int GetCurrentRound() const override { return _currentRound; }
    int GetFixturesForRound(int /*round*/) const override { return 1; }
    Fixture& GetFixture(int round, int /*index*/ = 0) const override {
        return *_fixtures.at(round);
    }
    bool HasEnded() const override { return _currentRound >= _numberOfLegs; }
    bool IsTeamStillIn(int teamId) const override;
    bool IsTeamInRound(int teamId, int round) const override;
    std::vector<int> GetFinishingTeams() const override { return {GetWinner(true)}; }
    void SetStartingTeams(std::span<const int> teamIds) override;
    void OnRoundComplete() override;
    void Reset() override;
    void OnLoaded() override;

    void Begin() { _currentRound = 0; }
    /// Ignored above the number that the pair was made with.
    void SetNumberOfLegs(int legs);
    /// `kNoTeam` while undecided, unless forced: then the first leg's home side counts as winner.
    int GetWinner(bool force) const;
    int GetLoser(bool force) const;
    /// Legs won so far.
    int GetScore(int teamId) const;
    /// Whether the next leg can put this team through.
    bool IsDeciderForTeam(int teamId) const;
    int GetNumberOfPreEmptedMatches() const;

private:
    template <class>
    friend struct TypeTable;

    int WinsNeeded() const { return (_numberOfLegs + 1) / 2; }
    bool IsOnAggregate() const { return !_isBestOf && _numberOfLegs > 1; }
    bool IsFirstTeamAtHome(int leg) const;
    /// The legs up to and including the current one.
    std::span<const std::shared_ptr<Fixture>> LegsSoFar() const;
    void WatchAggregateLegs();
    bool CanFixtureEnd(const Fixture& leg);
    bool EvaluateWinner();
    void EvaluateSeriesWinner();
    void EvaluateAggregateWinner();
    void Decide(bool firstTeamWins);

    bool _isBestOf = false;
    int _maximumNumberOfLegs = 1;
    int _numberOfLegs = 1;
    HomeAwayStyle _homeAwayStyle = HomeAwayStyle::Alternating;
    int _currentRound = -1;
    int _winningTeamId = kNoTeam, _losingTeamId = kNoTeam;  ///< not saved
    std::vector<std::shared_ptr<Fixture>> _fixtures;
};

}  // namespace Championship
