#pragma once

#include "competitions/stages/league_team.h"

namespace Championship {

/// A row of a hockey table: two points for any win, one for a loss after regulation time.
class ClubLeagueTeam : public LeagueTeam {
public:
    static constexpr int kPointsWin = 2, kPointsDraw = 0, kPointsLose = 0, kPointsOTLose = 1;

    int OTWins = 0, OTLoss = 0;  ///< also counted in `Wins` and `Loss`

    void Reset() override;
    /// Takes hockey fixtures only.
    void ApplyFixtureResult(const Fixture& fixture) override;
    void CalculatePoints() override;
    int GetWinPoints() const override { return kPointsWin; }
    int GetDrawPoints() const override { return kPointsDraw; }
    int GetLosePoints() const override { return kPointsLose; }
};

}  // namespace Championship
