/*
 * Fills and shows a panel with both teams and the score. Setup writes the names and shirts once
 * and ties the panel to three match states: period start shows it, faceoff hides it, and period
 * end decides whether the next start may show it.
 */
#include "presentation/hud/period_start.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUDPeriod, MatchHUDPanel)
    .Field("PeriodText", &MatchHUDPeriod::PeriodText, Engine::kRequired)
    .Field("HomeTeamText", &MatchHUDPeriod::HomeTeamText, Engine::kRequired)
    .Field("HomeTeamScoreText", &MatchHUDPeriod::HomeTeamScoreText, Engine::kRequired)
    .Field("HomeTeamShirtImage", &MatchHUDPeriod::HomeTeamShirtImage)
    .Field("AwayTeamText", &MatchHUDPeriod::AwayTeamText, Engine::kRequired)
    .Field("AwayTeamScoreText", &MatchHUDPeriod::AwayTeamScoreText, Engine::kRequired)
    .Field("AwayTeamShirtImage", &MatchHUDPeriod::AwayTeamShirtImage);

void MatchHUDPeriod::OnSetup() {
    HomeTeamText->SetValue(_match->HomeTeam()->teamData->DisplayName());
    AwayTeamText->SetValue(_match->AwayTeam()->teamData->DisplayName());
    ShowShirt(HomeTeamShirtImage, *_match->HomeTeam());
    ShowShirt(AwayTeamShirtImage, *_match->AwayTeam());
    State(kStartPeriodState).OnEnterState.Add(this, &MatchHUDPeriod::Show);
    State(kFaceoffState).OnEnterState.Add(this, &MatchHUDPeriod::Hide);
    State(kEndPeriodState).OnEnterState.Add(this, &MatchHUDPeriod::OnEndPeriod);
}

// Period label and scores are read afresh here because they change between periods; the base class
// does the showing last, once the texts are right.
void MatchHUDPeriod::Show() {
    if (_doNotShowTeamVsTeamPanel) return;
    // A match with a single regulation period needs no period label.
    PeriodText->Object().SetActive(_match->GetRulebook()->regulationPeriodCount != 1);
    PeriodText->SetValue(_match->StateManager->timeKeeping->CurrentPeriodName());
    ShowNumber(HomeTeamScoreText, _match->HomeTeam()->score);
    ShowNumber(AwayTeamScoreText, _match->AwayTeam()->score);
    MatchHUDPanel::Show();
}

// One team with an advantage pending is enough to set the flag. It is worked out anew at each
// period end, so it holds for just the next start.
void MatchHUDPeriod::OnEndPeriod() {
    // A penalty still to be called has its own banner at the start of the next period.
    _doNotShowTeamVsTeamPanel = std::ranges::any_of(_match->Teams, [](const Team* team) {
        return team->delayAdvantage() != Rulebook::AdvantageType::NoAdvantage;
    });
}

}  // namespace HockeyBase
