/*
 * Fills and shows the summary when the match enters its end-of-period state and takes it down when
 * it leaves. ShowMenu picks one of two sets of texts by whether the rulebook has a single
 * regulation period, lets each side's set write itself from the match, and then switches on the
 * objects of that layout. No figures are kept between showings: they are read afresh from the
 * clock, the match statistics and the teams. Both layouts share the top panel.
 */
#include "presentation/hud/end_period_stats.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"

namespace HockeyBase {
namespace {

using PeriodType = Rulebook::PeriodType;

// Sizes the array of period columns and is also the period from which the regulation total may
// show.
constexpr int kLastRegulationPeriod = 3;

// In overtime each regulation period counts as played, whatever currentPeriodNumber then holds. In
// regulation the current period counts too: in period 2, periods 1 and 2 pass and 3 does not.
bool HasPlayed(const TimeKeeping& clock, int regulationPeriod) {
    return clock.IsOvertime() || clock.currentPeriodNumber >= regulationPeriod;
}

// Writes an empty text rather than leaving it alone, so that a number from an earlier showing
// can't linger in a column that isn't due.
void ShowNumberIf(bool isDue, Engine::UI::Text& text, int number) {
    text.SetValue(isDue ? std::to_string(number) : "");
}

}  // namespace

ENGINE_TYPE(MatchHUDEndPeriodStats::TeamText)
    .Field("GoalsTeamName", &MatchHUDEndPeriodStats::TeamText::GoalsTeamName, Engine::kRequired)
    .Field("GoalsPeriodFirst", &MatchHUDEndPeriodStats::TeamText::GoalsPeriodFirst,
           Engine::kRequired)
    .Field("GoalsPeriodSecond", &MatchHUDEndPeriodStats::TeamText::GoalsPeriodSecond,
           Engine::kRequired)
    .Field("GoalsPeriodThird", &MatchHUDEndPeriodStats::TeamText::GoalsPeriodThird,
           Engine::kRequired)
    .Field("GoalsPeriodFinal", &MatchHUDEndPeriodStats::TeamText::GoalsPeriodFinal,
           Engine::kRequired)
    .Field("GoalsPeriodOvertime", &MatchHUDEndPeriodStats::TeamText::GoalsPeriodOvertime,
           Engine::kRequired)
    .Field("PeriodTeamName", &MatchHUDEndPeriodStats::TeamText::PeriodTeamName, Engine::kRequired)
    .Field("PeriodGoals", &MatchHUDEndPeriodStats::TeamText::PeriodGoals, Engine::kRequired)
    .Field("PeriodShots", &MatchHUDEndPeriodStats::TeamText::PeriodShots, Engine::kRequired)
    .Field("PeriodPowerPlayGoals", &MatchHUDEndPeriodStats::TeamText::PeriodPowerPlayGoals,
           Engine::kRequired)
    .Field("PeriodShorthandedGoals", &MatchHUDEndPeriodStats::TeamText::PeriodShorthandedGoals,
           Engine::kRequired)
    .Field("PeriodPossession", &MatchHUDEndPeriodStats::TeamText::PeriodPossession,
           Engine::kRequired)
    .Field("TopPanelScoreTeamText", &MatchHUDEndPeriodStats::TeamText::TopPanelScoreTeamText,
           Engine::kRequired)
    .Field("TopPanelScoreTeamScoreText",
           &MatchHUDEndPeriodStats::TeamText::TopPanelScoreTeamScoreText, Engine::kRequired)
    .Field("TopPanelScoreTeamShirtImage",
           &MatchHUDEndPeriodStats::TeamText::TopPanelScoreTeamShirtImage);

ENGINE_TYPE(MatchHUDEndPeriodStats, MatchHUDPanel)
    .Field("HomeTeam", &MatchHUDEndPeriodStats::HomeTeam)
    .Field("AwayTeam", &MatchHUDEndPeriodStats::AwayTeam)
    .Field("NoPeriodHomeTeam", &MatchHUDEndPeriodStats::NoPeriodHomeTeam)
    .Field("NoPeriodAwayTeam", &MatchHUDEndPeriodStats::NoPeriodAwayTeam)
    .Field("PeriodSummaryTitle", &MatchHUDEndPeriodStats::PeriodSummaryTitle, Engine::kRequired)
    .Field("TopPanelFinalText", &MatchHUDEndPeriodStats::TopPanelFinalText, Engine::kRequired)
    .Field("TopPanelScoreObject", &MatchHUDEndPeriodStats::TopPanelScoreObject, Engine::kRequired)
    .Field("MatchSummaryObject", &MatchHUDEndPeriodStats::MatchSummaryObject, Engine::kRequired)
    .Field("PeriodSummaryObject", &MatchHUDEndPeriodStats::PeriodSummaryObject, Engine::kRequired)
    .Field("NoPeriodSummaryObject", &MatchHUDEndPeriodStats::NoPeriodSummaryObject,
           Engine::kRequired);

void MatchHUDEndPeriodStats::OnSetup() {
    MatchStateBase& summary = State(kEndPeriodStatsState);
    summary.OnEnterState.Add(this, &MatchHUDEndPeriodStats::ShowMenu);
    summary.OnExitState.Add(this, &MatchHUDEndPeriodStats::HideMenu);
}

void MatchHUDEndPeriodStats::ShowMenu() {
    // Decides both which texts are filled and which objects come on below, so the two can't
    // disagree. A count of 2 or 3 takes the full layout.
    const bool isOnePeriod = _match->GetRulebook()->regulationPeriodCount == 1;
    (isOnePeriod ? NoPeriodHomeTeam : HomeTeam).Populate(*_match, *_match->HomeTeam());
    (isOnePeriod ? NoPeriodAwayTeam : AwayTeam).Populate(*_match, *_match->AwayTeam());
    PeriodSummaryTitle->SetTerm("HUD/Summary");
    // A level score after the last period still has overtime or a shootout to come.
    const TimeKeeping& clock = *_match->StateManager->timeKeeping;
    TopPanelFinalText->Object().SetActive(HasPlayed(clock, kLastRegulationPeriod) &&
                                          !clock.MorePeriodsToPlay());

    // Comes after the texts are filled, so that the panel doesn't appear with the figures of the
    // period before.
    TopPanelScoreObject->SetActive(true);
    MatchSummaryObject->SetActive(!isOnePeriod);
    PeriodSummaryObject->SetActive(!isOnePeriod);
    NoPeriodSummaryObject->SetActive(isOnePeriod);
}

// Switches off both layouts without asking which was shown, so ShowMenu's choice needn't be
// remembered.
void MatchHUDEndPeriodStats::HideMenu() {
    for (const ObjectRef& part :
         {TopPanelScoreObject, MatchSummaryObject, PeriodSummaryObject, NoPeriodSummaryObject}) {
        part->SetActive(false);
    }
}

void MatchHUDEndPeriodStats::TeamText::Populate(const Match& match, const Team& team) const {
    for (const TextRef& name : {GoalsTeamName, TopPanelScoreTeamText, PeriodTeamName}) {
        name->SetValue(team.teamData->DisplayName());
    }
    ShowShirt(TopPanelScoreTeamShirtImage, team);
    PopulateGoals(match, team);

    const MatchStats& stats = *match.GetMatchStats();
    // The period figures are looked up by number and type together, as the number alone doesn't
    // say whether it is a regulation or an overtime period.
    const int number = match.StateManager->timeKeeping->currentPeriodNumber;
    const PeriodType type = match.StateManager->timeKeeping->currentPeriodType;
    ShowNumber(PeriodGoals, stats.GetGoalCountNoAdvantage(&team, number, type));
    ShowNumber(PeriodShots, stats.GetShotCount(&team, number, type));
    ShowNumber(PeriodPowerPlayGoals, stats.GetGoalCountPowerplay(&team, number, type));
    ShowNumber(PeriodShorthandedGoals, stats.GetGoalCountShorthanded(&team, number, type));
    PeriodPossession->SetValue(
        fmt::format("{}%", stats.GetPeriodPossessionPercentage(&team, number, type)));
}

// Adds up the regulation goals while filling the columns. With 1 goal in the first period and 2 in
// the second, at the end of the second the columns read 1, 2 and blank, the regulation total stays
// blank and the top panel shows 3.
void MatchHUDEndPeriodStats::TeamText::PopulateGoals(const Match& match, const Team& team) const {
    const MatchStats& stats = *match.GetMatchStats();
    const TimeKeeping& clock = *match.StateManager->timeKeeping;
    const TextRef columns[kLastRegulationPeriod] = {GoalsPeriodFirst, GoalsPeriodSecond,
                                                    GoalsPeriodThird};

    int regulation = 0;
    for (int period = 1; period <= kLastRegulationPeriod; ++period) {
        // A period the rulebook doesn't have counts 0 without asking the statistics. When a match
        // of one period has gone to overtime, its second and third columns therefore read 0 and
        // not blank.
        const bool exists = period <= match.GetRulebook()->regulationPeriodCount;
        const int goals =
            exists ? stats.GetGoalCountTotal(&team, period, PeriodType::Regulation) : 0;
        ShowNumberIf(HasPlayed(clock, period), *columns[period - 1], goals);
        regulation += goals;
    }
    const int overtime = stats.GetGoalCountTotal(&team, 0, PeriodType::Overtime);
    ShowNumberIf(HasPlayed(clock, kLastRegulationPeriod), *GoalsPeriodFinal, regulation);
    ShowNumberIf(clock.IsOvertime(), *GoalsPeriodOvertime, overtime);
    // The score is the sum of the goals counted here and not Team::score, so it agrees with the
    // columns.
    ShowNumber(TopPanelScoreTeamScoreText, regulation + overtime);
}

}  // namespace HockeyBase
