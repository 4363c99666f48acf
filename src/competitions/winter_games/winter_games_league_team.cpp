/*
 * Reckons the points and tie-breaks of winter-games rows, in a group and in the table of all
 * groups. The combined row first takes over a group row's figures, then needs its place in the
 * group set before CalculatePoints, which builds the tie-break from it.
 */
#include "competitions/winter_games/winter_games_league_team.h"

#include <cstdint>

namespace Championship {

namespace {

constexpr int kGroupSize = 4;
constexpr int kPlaceWeight = 1 << 16;

int LowBitsOf(int teamId) {
    return static_cast<std::uint16_t>(teamId);
}

}  // namespace

void WinterGamesLeagueTeam::CalculatePoints() {
    // OTWins and OTLoss are also counted in Wins and Loss, hence the subtractions: two wins, one
    // of them after regulation time, and one loss after it give 3 + 2 + 1 = 6.
    TablePoints = kPointsWin * (Wins - OTWins) + kPointsDraw * Draws +
                  kPointsLose * (Loss - OTLoss) + kPointsOTWin * OTWins + kPointsOTLose * OTLoss +
                  BonusPoints;
    TieBreak = LowBitsOf(TeamId);
}

void WinterGamesCombinedLeagueTeam::SetFromLeagueRow(const ClubLeagueTeam& row) {
    TeamId = row.TeamId;
    Played = row.Played;
    Wins = row.Wins;
    Loss = row.Loss;
    Draws = row.Draws;
    OTWins = row.OTWins;
    OTLoss = row.OTLoss;
    For = row.For;
    Against = row.Against;
    Difference = row.Difference;
    BonusPoints = row.BonusPoints;
    TieBreak = row.TieBreak;
    TablePoints = row.TablePoints;
    Position = row.Position;
}

void WinterGamesCombinedLeagueTeam::CalculatePoints() {
    WinterGamesLeagueTeam::CalculatePoints();
    OriginalGroupPoints = TablePoints;
    // The weight of 65536 exceeds any 16-bit id, so the place decides first: a group winner gets
    // 262144 plus its id, the last of four 65536 plus its id.
    TieBreak = (kGroupSize - OriginalGroupPosition) * kPlaceWeight + LowBitsOf(TeamId);
}

void WinterGamesCombinedLeagueTeam::Reset() {
    WinterGamesLeagueTeam::Reset();
    OriginalGroup = OriginalGroupPosition = SeedingRank = 0;
}

bool WinterGamesCombinedLeagueTeam::IsAboveTeam(const LeagueTeam& other) const {
    const auto* combined = dynamic_cast<const WinterGamesCombinedLeagueTeam*>(&other);
    if (combined && SortValue > combined->SortValue) return true;
    return WinterGamesLeagueTeam::IsAboveTeam(other);
}

}  // namespace Championship
