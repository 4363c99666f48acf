#pragma once

#include <memory>
#include <vector>

#include "competitions/stages/knockout_pair.h"

namespace Championship {

/// A bracket of ties in phases. A phase has a round for each leg, and lasts until its longest tie
/// is over. A third-place play-off is the phase before the final.
class KnockoutStage : public Stage {
public:
    static constexpr int kRoundOf16Matches = 8, kQuarterFinalMatches = 4;

    /// For loading.
    KnockoutStage() = default;
    explicit KnockoutStage(const ChampionshipData& factory,
                           int numberOfMatchesAtStart = kQuarterFinalMatches, int legs = 1,
                           bool thirdPlacePlayoff = false, bool bestOf = false,
                           HomeAwayStyle homeAwayStyle = HomeAwayStyle::Alternating);

    /// The phases that bring this many ties down to one.
    static int CalculateNumberOfPhases(int numberOfPairs);

    int GetNumberOfRounds() const override { return _numberOfRounds; }
    int GetCurrentRound() const override { return _currentRound; }
    int GetFixturesForRound(int round) const override;
    Fixture& GetFixture(int round, int index) const override;
    bool IsTeamStillIn(int teamId) const override;
    /// False once the team's tie no longer needs the leg.
    bool IsTeamInRound(int teamId, int round) const override;
    /// The champion.
    std::vector<int> GetFinishingTeams() const override {
        return GetPhaseWinners(_numberOfPhases - 1);
    }
    /// Neighbours in the list meet.
    void SetStartingTeams(std::span<const int> teamIds) override;
    void OnRoundComplete() override;
    void Reset() override;
    void OnLoaded() override;

    void Begin();
    void SetNumberOfLegs(int legs);

    int GetNumberOfPhases() const { return _numberOfPhases; }
    int GetPhaseForRound(int round) const { return round < 0 ? 0 : round / _numberOfLegs; }
    int GetCurrentPhase() const { return GetPhaseForRound(_currentRound); }
    int GetFirstRoundForPhase(int phase) const { return phase * _numberOfLegs; }
    int GetNumberOfPairsForPhase(int phase) const;
    KnockoutPair& GetPair(int phase, int pair) const { return *_pairs.at(phase).at(pair); }
    std::vector<int> GetPhaseWinners(int phase) const;
    bool HasPhaseEnded(int phase) const;
    bool IsThirdPlacePlayoff(int phase) const {
        return _hasThirdPlacePlayoff && phase == _numberOfPhases - 2;
    }
    bool IsDeciderForTeam(int teamId) const;

private:
    template <class>
    friend struct TypeTable;

    /// Enters what a phase has decided in the next. Once it is over, the next one's ties begin.
    void SeedAfter(int phase, bool phaseIsOver);

    bool _hasThirdPlacePlayoff = false;
    bool _bestOf = false;
    int _numberOfLegs = 1;
    int _numberOfRounds = 3;
    int _firstPhaseMatches = kQuarterFinalMatches;
    int _numberOfPhases = 3;
    int _maximumLegsPerPhase = 1;
    int _currentRound = -1;
    std::vector<std::vector<std::shared_ptr<KnockoutPair>>> _pairs;
};

}  // namespace Championship
