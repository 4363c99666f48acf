/*
 * Turns fixtures into one team's running totals: ApplyFixtureResult leads through CountResult to
 * CountGoals, and CalculatePoints then derives the points from those totals. Nothing remembers
 * which fixtures were counted, so each must be applied once.
 */
#include "competitions/stages/league_team.h"

#include <tuple>

#include "competitions/framework/fixture.h"

namespace Championship {

void LeagueTeam::Reset() {
    *this = LeagueTeam();
}

void LeagueTeam::ApplyFixtureResult(const Fixture& fixture) {
    if (fixture.IsPlayed()) CountResult(fixture);
}

bool LeagueTeam::CountGoals(const Fixture& fixture) {
    if (!fixture.IsTeamPlaying(TeamId)) return false;
    const int side = fixture.HomeTeamId() == TeamId ? 0 : 1;
    ++Played;
    For += fixture.Teams[side]->Score;
    Against += fixture.Teams[1 - side]->Score;
    Difference = For - Against;
    return true;
}

void LeagueTeam::CountResult(const Fixture& fixture) {
    if (CountGoals(fixture))
        ++(fixture.IsDraw() ? Draws : fixture.WinnerId() == TeamId ? Wins : Loss);
    CalculatePoints();
}

void LeagueTeam::CalculatePoints() {
    // Two wins, a draw and one bonus point at the default values give 2 * 3 + 1 + 1 = 8.
    TablePoints =
        Wins * GetWinPoints() + Draws * GetDrawPoints() + Loss * GetLosePoints() + BonusPoints;
}

bool LeagueTeam::IsAboveTeam(const LeagueTeam& other) const {
    return std::tie(TablePoints, Difference, TieBreak) >
           std::tie(other.TablePoints, other.Difference, other.TieBreak);
}

bool AggregateTeam::IsAboveTeam(const LeagueTeam& other) const {
    // Leaves TieBreak out, so of two sides level on points and goal difference neither is above
    // the other.
    return std::tie(TablePoints, Difference) > std::tie(other.TablePoints, other.Difference);
}

}  // namespace Championship
