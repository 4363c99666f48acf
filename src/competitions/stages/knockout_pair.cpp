/*
 * Plays a tie leg by leg and works out who wins it. The teams are dealt to the legs first, then
 * the tie begins, and each completed round moves the current leg on and evaluates the winner
 * afresh. A series counts won legs and drops the rest once it is decided, while an aggregate tie
 * adds its legs up and can keep the last one going until the teams are separated. The winner and
 * loser are derived from the fixtures, so they can be rebuilt after loading.
 */
#include "competitions/stages/knockout_pair.h"

#include <algorithm>

#include "competitions/framework/championship_data.h"
#include "competitions/stages/league_team.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(KnockoutPair)
    .Field("_isBestOf", &KnockoutPair::_isBestOf)
    .Field("_maximumNumberOfLegs", &KnockoutPair::_maximumNumberOfLegs)
    .Field("_numberOfLegs", &KnockoutPair::_numberOfLegs)
    .Field("_homeAwayStyle", &KnockoutPair::_homeAwayStyle)
    .Field("_currentRound", &KnockoutPair::_currentRound)
    .Field("Team1Id", &KnockoutPair::Team1Id)
    .Field("Team2Id", &KnockoutPair::Team2Id)
    .Field("_fixtures", &KnockoutPair::_fixtures, Engine::kArray);

KnockoutPair::KnockoutPair(const ChampionshipData& factory, int legs, bool bestOf,
                           HomeAwayStyle homeAwayStyle)
    : _isBestOf(bestOf),
      _maximumNumberOfLegs(legs),
      _numberOfLegs(legs),
      _homeAwayStyle(homeAwayStyle) {
    // Fixtures are made once, for the largest number of legs. A shorter tie leaves the last ones
    // unused.
    for (int leg = 0; leg < legs; ++leg) _fixtures.push_back(factory.CreateFixture());
}

// Only the count changes here. SetStartingTeams deals out home sides and winner rules from it, so
// set the count first.
void KnockoutPair::SetNumberOfLegs(int legs) {
    if (legs <= _maximumNumberOfLegs) _numberOfLegs = legs;
}

bool KnockoutPair::IsFirstTeamAtHome(int leg) const {
    if (_homeAwayStyle == HomeAwayStyle::Fixed) return true;
    // A play-off series opens with a block of legs at each ground, and then alternates.
    const int block = _homeAwayStyle == HomeAwayStyle::PlayOff ? (_numberOfLegs + 1) / 4 : 0;
    // Seven legs give a block of 8 / 4 = 2: legs 0 and 1 at home, 2 and 3 away, then home, away,
    // home. Five or three legs give a block of 1, which is plain alternation.
    return leg < 2 * block ? leg < block : leg % 2 == 0;
}

void KnockoutPair::SetStartingTeams(std::span<const int> teamIds) {
    // With fewer than two ids the present teams stay, but the legs are still dealt out again.
    if (teamIds.size() >= 2) {
        Team1Id = teamIds[0];
        Team2Id = teamIds[1];
    }
    for (int leg = 0; leg < _numberOfLegs; ++leg) {
        Fixture& fixture = GetFixture(leg);
        IsFirstTeamAtHome(leg) ? fixture.SetTeamIds(Team1Id, Team2Id)
                               : fixture.SetTeamIds(Team2Id, Team1Id);
        // A leg of an aggregate tie may be drawn, so it is the callback below that holds the last
        // one open.
        if (!IsOnAggregate()) fixture.SetWinnerRequired(true);
    }
    WatchAggregateLegs();
}

void KnockoutPair::WatchAggregateLegs() {
    if (!IsOnAggregate()) return;
    for (const auto& leg : _fixtures) {
        // The callback holds a bare pointer to this pair, so the pair must stay in place for as
        // long as its fixtures can call it.
        leg->CanFixtureEndCallback = [this](const Fixture& fixture) {
            return CanFixtureEnd(fixture);
        };
    }
}

bool KnockoutPair::CanFixtureEnd(const Fixture& leg) {
    // Applies if the tie was cut to a single leg after the callback was set: that leg then needs a
    // winner of its own.
    if (!IsOnAggregate()) return !leg.IsDraw();
    // Earlier legs may end with any score. In the last one this evaluation also stores the winner,
    // if there is one.
    if (_currentRound < _numberOfLegs - 1 || EvaluateWinner()) return true;
    Engine::Log::Info("Fixture callback prevented match from ending.");
    return false;
}

void KnockoutPair::OnRoundComplete() {
    if (!IsRunning()) return;
    if (Fixture& leg = GetFixture(_currentRound); leg.IsUnplayed()) leg.Simulate();
    // Moved on before evaluating, because a decided series then pre-empts the legs from here to
    // the end. That brings the round up to the number of legs, which is what ends the tie early.
    ++_currentRound;
    if (!EvaluateWinner() || !_isBestOf) return;
    while (_currentRound < _numberOfLegs) GetFixture(_currentRound++).SetPreEmpted();
}

std::span<const std::shared_ptr<Fixture>> KnockoutPair::LegsSoFar() const {
    // The clamp gives no legs before the start, when the round is -1, and stops at the last leg
    // once the tie has ended and the round is one past it.
    return std::span(_fixtures).first(std::clamp(_currentRound + 1, 0, _numberOfLegs));
}

bool KnockoutPair::EvaluateWinner() {
    _winningTeamId = _losingTeamId = kNoTeam;
    _isBestOf ? EvaluateSeriesWinner() : EvaluateAggregateWinner();
    return _winningTeamId != kNoTeam;
}

void KnockoutPair::EvaluateSeriesWinner() {
    // A best of seven needs (7 + 1) / 2 = 4 wins. Until one side has them nothing is decided and
    // both ids stay at kNoTeam.
    const bool firstTeamWins = GetScore(Team1Id) >= WinsNeeded();
    if (firstTeamWins || GetScore(Team2Id) >= WinsNeeded()) Decide(firstTeamWins);
}

void KnockoutPair::EvaluateAggregateWinner() {
    if (_currentRound < _numberOfLegs - 1) return;
    AggregateTeam first(GetFixture(0).HomeTeamId()), second(GetFixture(0).AwayTeamId());
    for (const auto& leg : LegsSoFar()) {
        first.ApplyFixtureResult(*leg);
        second.ApplyFixtureResult(*leg);
    }
    // Teams that are level on every count are above each other in neither direction, and the tie
    // stays undecided.
    if (first.IsAboveTeam(second) || second.IsAboveTeam(first)) Decide(first.IsAboveTeam(second));
}

void KnockoutPair::Decide(bool firstTeamWins) {
    // The first team is at home in leg 0 under every style, so that fixture gives both ids in
    // order.
    _winningTeamId = GetFixture(0).HomeTeamId();
    _losingTeamId = GetFixture(0).AwayTeamId();
    if (!firstTeamWins) std::swap(_winningTeamId, _losingTeamId);
}

int KnockoutPair::GetWinner(bool force) const {
    return _winningTeamId == kNoTeam && force ? GetFixture(0).HomeTeamId() : _winningTeamId;
}

int KnockoutPair::GetLoser(bool force) const {
    return _losingTeamId == kNoTeam && force ? GetFixture(0).AwayTeamId() : _losingTeamId;
}

int KnockoutPair::GetScore(int teamId) const {
    if (teamId == kNoTeam) return 0;
    const int team = teamId == Team1Id ? Team1Id : Team2Id;
    return static_cast<int>(std::ranges::count_if(LegsSoFar(), [team](const auto& leg) {
        return leg->IsPlayed() && leg->WinnerId() == team;
    }));
}

bool KnockoutPair::IsTeamStillIn(int teamId) const {
    if (!HasStarted()) return true;
    return HasEnded() ? GoesThrough(teamId) : GetFixture(0).IsTeamPlaying(teamId);
}

bool KnockoutPair::IsTeamInRound(int teamId, int round) const {
    return FindFixture(teamId, round == kCurrentRound ? _currentRound : round) != nullptr;
}

bool KnockoutPair::IsDeciderForTeam(int teamId) const {
    if (!IsTeamStillIn(teamId)) return false;
    if (!_isBestOf) return _currentRound == _numberOfLegs - 1;
    // In a best of seven this holds from round 3 on, for a team with exactly 3 wins. A team that
    // already has 4 no longer faces a decider.
    return _currentRound >= WinsNeeded() - 1 && GetScore(teamId) == WinsNeeded() - 1;
}

int KnockoutPair::GetNumberOfPreEmptedMatches() const {
    // Counts the legs in use that were not played, so legs still to come are included while the
    // tie runs. A best of seven won by 4 to 1 ends with 7 - 5 = 2.
    return _numberOfLegs - static_cast<int>(std::ranges::count_if(
                               std::span(_fixtures).first(_numberOfLegs), &Fixture::IsPlayed));
}

// The teams and the number of legs are kept. Begin has to be called before rounds count again.
void KnockoutPair::Reset() {
    _winningTeamId = _losingTeamId = kNoTeam;
    _currentRound = -1;
    for (const auto& leg : _fixtures) leg->Reset();
}

void KnockoutPair::OnLoaded() {
    // Neither the callbacks nor the winner are among the fields described above, so both are
    // restored from the fixtures.
    WatchAggregateLegs();
    EvaluateWinner();
}

}  // namespace Championship
