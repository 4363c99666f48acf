/*
 * Plays a bracket in which the winners of one round fill the fixtures of the next.
 * SetStartingTeams seeds round 0 but does not start the stage; Begin does, and until then
 * OnRoundComplete returns at once. The constructor creates the fixtures of every round up front,
 * and only their teams are set as the rounds go by.
 */
#include "competitions/stages/simple_knockout_stage.h"

#include "competitions/framework/championship_data.h"
#include "competitions/stages/knockout_stage.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(SimpleKnockoutStage)
    .Field("_numberOfRounds", &SimpleKnockoutStage::_numberOfRounds)
    .Field("_firstRoundMatches", &SimpleKnockoutStage::_firstRoundMatches)
    .Field("_currentRound", &SimpleKnockoutStage::_currentRound)
    .Field("_results", &SimpleKnockoutStage::_results, Engine::kArray);

SimpleKnockoutStage::SimpleKnockoutStage(const ChampionshipData& factory,
                                         int numberOfMatchesAtStart)
    : _numberOfRounds(KnockoutStage::CalculateNumberOfPhases(numberOfMatchesAtStart)),
      _firstRoundMatches(numberOfMatchesAtStart),
      _results(_numberOfRounds) {
    for (int round = 0; round < _numberOfRounds; ++round) {
        // Four matches at the start give rounds of 4, 2 and 1.
        _results[round].resize(std::max(1, numberOfMatchesAtStart >> round));
        for (auto& fixture : _results[round]) fixture = factory.CreateFixture();
    }
}

void SimpleKnockoutStage::Seed(int round, std::span<const int> teamIds) {
    // Checked before anything is written, so a refused seeding leaves the round as it was.
    if (teamIds.size() < 2 * _results.at(round).size())
        throw std::invalid_argument("too few teams for the bracket");
    for (std::size_t i = 0; i < _results[round].size(); ++i) {
        // Neighbours meet: the winners of matches 0 and 1 form match 0 of the next round, those of
        // 2 and 3 form match 1.
        _results[round][i]->SetTeamIds(teamIds[2 * i], teamIds[2 * i + 1]);
        _results[round][i]->SetWinnerRequired(true);
    }
}

void SimpleKnockoutStage::OnRoundComplete() {
    if (!IsRunning()) return;
    for (const auto& fixture : _results[_currentRound]) {
        if (fixture->IsUnplayed()) fixture->Simulate();
    }
    if (_currentRound + 1 < _numberOfRounds)
        Seed(_currentRound + 1, GetRoundWinners(_currentRound));
    ++_currentRound;
}

std::vector<int> SimpleKnockoutStage::GetRoundWinners(int round) const {
    std::vector<int> winners;
    for (const auto& fixture : _results.at(round)) {
        winners.push_back(fixture->IsDraw() ? FixtureResultTeam::kNoTeam : fixture->WinnerId());
    }
    return winners;
}

bool SimpleKnockoutStage::IsTeamStillIn(int teamId) const {
    return IsRunning() ? IsTeamInRound(teamId, kCurrentRound) : GoesThrough(teamId);
}

bool SimpleKnockoutStage::IsTeamInRound(int teamId, int round) const {
    return FindFixture(teamId, round == kCurrentRound ? _currentRound : round) != nullptr;
}

void SimpleKnockoutStage::Reset() {
    // Back to not started, so Begin is needed again.
    _currentRound = -1;
    for (const auto& round : _results) {
        for (const auto& fixture : round) fixture->Reset();
    }
}

}  // namespace Championship
