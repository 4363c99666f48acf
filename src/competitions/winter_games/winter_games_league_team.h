#pragma once

#include "competitions/hockey/club_league_team.h"

namespace Championship {

/// A row of a winter-games group: three points for a win in regulation time, two after it, and
/// one for a loss after it. Level rows go to the higher team id.
class WinterGamesLeagueTeam : public ClubLeagueTeam {
public:
    static constexpr int kPointsWin = 3, kPointsDraw = 0, kPointsLose = 0;
    static constexpr int kPointsOTLose = 1, kPointsOTWin = 2;

    void CalculatePoints() override;
    int GetWinPoints() const override { return kPointsWin; }
    int GetDrawPoints() const override { return kPointsDraw; }
    int GetLosePoints() const override { return kPointsLose; }
};

/// A row of the table of all three groups, by which the knockout is seeded. Of rows level on
/// points and goals, the better place in its group goes higher.
class WinterGamesCombinedLeagueTeam : public WinterGamesLeagueTeam {
public:
    int OriginalGroup = 0;
    int OriginalGroupPosition = 0;  ///< from 0
    int OriginalGroupPoints = 0;
    int SeedingRank = 0;
    int SortValue = 0;  ///< never set

    void SetFromLeagueRow(const ClubLeagueTeam& row);
    void CalculatePoints() override;
    void Reset() override;
    bool IsAboveTeam(const LeagueTeam& other) const override;
};

}  // namespace Championship
