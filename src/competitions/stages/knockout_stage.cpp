/*
 * Runs a bracket as a list of phases, each holding its ties, on one round counter that spans them
 * all. Dividing a round by the legs per phase gives the phase, and what is left over gives the
 * leg. The first phase is filled and begun from outside; after that, each completed round advances
 * the current ties and enters their results in the next phase. When all ties of a phase are over,
 * the counter jumps to the next phase and skips legs that nobody needs.
 */
#include "competitions/stages/knockout_stage.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(KnockoutStage)
    .Field("_hasThirdPlacePlayoff", &KnockoutStage::_hasThirdPlacePlayoff)
    .Field("_bestOf", &KnockoutStage::_bestOf)
    .Field("_numberOfLegs", &KnockoutStage::_numberOfLegs)
    .Field("_numberOfRounds", &KnockoutStage::_numberOfRounds)
    .Field("_firstPhaseMatches", &KnockoutStage::_firstPhaseMatches)
    .Field("_numberOfPhases", &KnockoutStage::_numberOfPhases)
    .Field("_maximumLegsPerPhase", &KnockoutStage::_maximumLegsPerPhase)
    .Field("_currentRound", &KnockoutStage::_currentRound)
    .Field("_pairs", &KnockoutStage::_pairs, Engine::kArray);

// The phase count is used to size the pairs, which relies on it being declared before them in the
// class.
KnockoutStage::KnockoutStage(const ChampionshipData& factory, int numberOfMatchesAtStart, int legs,
                             bool thirdPlacePlayoff, bool bestOf, HomeAwayStyle homeAwayStyle)
    : _hasThirdPlacePlayoff(thirdPlacePlayoff),
      _bestOf(bestOf),
      _numberOfLegs(legs),
      _firstPhaseMatches(numberOfMatchesAtStart),
      _numberOfPhases(CalculateNumberOfPhases(numberOfMatchesAtStart) + thirdPlacePlayoff),
      _maximumLegsPerPhase(legs),
      _pairs(_numberOfPhases) {
    _numberOfRounds = legs * _numberOfPhases;
    for (int phase = 0; phase < _numberOfPhases; ++phase) {
        // Four ties with a third-place play-off make phases of 4, 2, 1 and 1. The final's shift, 4
        // >> 3, gives 0, so the minimum supplies its tie.
        _pairs[phase].resize(std::max(1, numberOfMatchesAtStart >> phase));
        for (auto& pair : _pairs[phase])
            pair = std::make_shared<KnockoutPair>(factory, legs, bestOf, homeAwayStyle);
    }
}

int KnockoutStage::CalculateNumberOfPhases(int numberOfPairs) {
    // The bit width counts the halvings down to one: 4 ties take 3 phases and 8 take 4. A
    // third-place play-off is added by the constructor.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(numberOfPairs, 1))));
}

int KnockoutStage::GetNumberOfPairsForPhase(int phase) const {
    return phase >= 0 && phase < _numberOfPhases ? static_cast<int>(_pairs[phase].size()) : 0;
}

int KnockoutStage::GetFixturesForRound(int round) const {
    return round < 0 ? 0 : GetNumberOfPairsForPhase(GetPhaseForRound(round));
}

Fixture& KnockoutStage::GetFixture(int round, int index) const {
    Engine::Log::Info("Get fixture {} {}", round, index);
    const int phase = GetPhaseForRound(round);
    // With seven legs a phase, round 9 is leg 2 of phase 1, both counted from zero.
    return GetPair(phase, index).GetFixture(round - GetFirstRoundForPhase(phase));
}

void KnockoutStage::SetStartingTeams(std::span<const int> teamIds) {
    if (teamIds.size() < 2 * _pairs.at(0).size())
        throw std::invalid_argument("too few teams for the bracket");
    for (std::size_t i = 0; i < _pairs[0].size(); ++i)
        _pairs[0][i]->SetStartingTeams(teamIds.subspan(2 * i, 2));
}

void KnockoutStage::Begin() {
    _currentRound = 0;
    // Later ties stay unstarted until SeedAfter has given them their final teams.
    for (const auto& pair : _pairs.at(0)) pair->Begin();
}

void KnockoutStage::OnRoundComplete() {
    Engine::Log::Info("Stage round {}", _currentRound);
    if (!IsRunning()) return;
    // Read before the counter moves, because seeding below still refers to the phase just played.
    const int phase = GetCurrentPhase();
    for (const auto& pair : _pairs[phase]) pair->OnRoundComplete();
    const bool phaseIsOver = HasPhaseEnded(phase);
    SeedAfter(phase, phaseIsOver);
    // In a best of seven whose ties are all over after round 4, the next round is 7. After the
    // last phase this lands one past the final round.
    _currentRound = phaseIsOver ? GetFirstRoundForPhase(phase + 1) : _currentRound + 1;
}

void KnockoutStage::SeedAfter(int phase, bool phaseIsOver) {
    // The semi-finals have already filled and begun the final, so a third-place play-off passes
    // nothing on.
    if (IsThirdPlacePlayoff(phase) || phase + 1 >= _numberOfPhases) return;
    const auto seed = [&](int target, int (KnockoutPair::*pick)(bool) const) {
        for (int i = 0; i < GetNumberOfPairsForPhase(target); ++i) {
            // Tie i takes its teams from ties 2i and 2i + 1, so tie 1 is fed by ties 2 and 3.
            // While the phase runs, an undecided tie enters kNoTeam; once it is over, the pick is
            // forced and always names a team.
            const int teamIds[] = {(GetPair(phase, 2 * i).*pick)(phaseIsOver),
                                   (GetPair(phase, 2 * i + 1).*pick)(phaseIsOver)};
            GetPair(target, i).SetStartingTeams(teamIds);
            if (phaseIsOver) GetPair(target, i).Begin();
        }
    };
    int next = phase + 1;
    // Semi-finals feed two phases: their losers go to the play-off, and the increment then leaves
    // the final for their winners.
    if (IsThirdPlacePlayoff(next)) seed(next++, &KnockoutPair::GetLoser);
    seed(next, &KnockoutPair::GetWinner);
}

bool KnockoutStage::HasPhaseEnded(int phase) const {
    return std::ranges::all_of(_pairs.at(phase), &KnockoutPair::HasEnded);
}

// Unforced, so an undecided tie appears as kNoTeam and the list keeps one entry for each tie.
std::vector<int> KnockoutStage::GetPhaseWinners(int phase) const {
    std::vector<int> winners;
    for (const auto& pair : _pairs.at(phase)) winners.push_back(pair->GetWinner(false));
    return winners;
}

bool KnockoutStage::IsTeamStillIn(int teamId) const {
    if (!IsRunning()) return GoesThrough(teamId);
    const int phase = GetCurrentPhase();
    return FindFixture(teamId, _currentRound) ||
           (IsThirdPlacePlayoff(phase) &&
            GetPair(phase + 1, 0).GetFixture(0).IsTeamPlaying(teamId));
}

bool KnockoutStage::IsTeamInRound(int teamId, int round) const {
    const Fixture* fixture = FindFixture(teamId, round == kCurrentRound ? _currentRound : round);
    return fixture && !fixture->IsPreEmpted();
}

bool KnockoutStage::IsDeciderForTeam(int teamId) const {
    if (!IsRunning()) return false;
    for (const auto& pair : _pairs[GetCurrentPhase()]) {
        // A running tie counts only its own two teams as still in, so this also finds the team's
        // tie.
        if (pair->IsTeamStillIn(teamId)) return pair->IsDeciderForTeam(teamId);
    }
    return false;
}

void KnockoutStage::SetNumberOfLegs(int legs) {
    // Each tie has fixtures for no more legs than this. Change the count only before play, as it
    // maps rounds to phases: round 3 is in phase 1 with two legs, but in phase 3 with one.
    if (legs > _maximumLegsPerPhase) return;
    _numberOfLegs = legs;
    for (const auto& phase : _pairs) {
        for (const auto& pair : phase) pair->SetNumberOfLegs(legs);
    }
}

void KnockoutStage::Reset() {
    _currentRound = -1;
    for (const auto& phase : _pairs) {
        for (const auto& pair : phase) pair->Reset();
    }
}

void KnockoutStage::OnLoaded() {
    for (const auto& phase : _pairs) {
        // Each tie has to restore its callbacks and winner before the bracket is asked for
        // results.
        for (const auto& pair : phase) pair->OnLoaded();
    }
}

}  // namespace Championship
