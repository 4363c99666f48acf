#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The summary after each period: the score, the goals by period and the period's figures. A match
/// of one period has a smaller layout of its own.
class MatchHUDEndPeriodStats : public MatchHUDPanel {
public:
    /// One side's texts in one layout.
    struct TeamText {
        // Its row of the goals by period. "Final" is the total of regulation.
        TextRef GoalsTeamName, GoalsPeriodFirst, GoalsPeriodSecond, GoalsPeriodThird;
        TextRef GoalsPeriodFinal, GoalsPeriodOvertime;
        // Its column for the period just played. `PeriodGoals` are those at even strength.
        TextRef PeriodTeamName, PeriodGoals, PeriodShots, PeriodPowerPlayGoals;
        TextRef PeriodShorthandedGoals, PeriodPossession;
        TextRef TopPanelScoreTeamText, TopPanelScoreTeamScoreText;
        ImageRef TopPanelScoreTeamShirtImage;  ///< optional

        void Populate(const Match& match, const Team& team) const;

    private:
        void PopulateGoals(const Match& match, const Team& team) const;
    };

    TeamText HomeTeam, AwayTeam;
    TeamText NoPeriodHomeTeam, NoPeriodAwayTeam;
    TextRef PeriodSummaryTitle;
    TextRef TopPanelFinalText;
    ObjectRef TopPanelScoreObject, MatchSummaryObject, PeriodSummaryObject, NoPeriodSummaryObject;

private:
    void OnSetup() override;
    void ShowMenu();
    void HideMenu();
};

}  // namespace HockeyBase
