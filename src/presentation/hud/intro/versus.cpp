/*
 * Fills the title card with both sides' names, shirts and ratings at setup, then leaves a
 * presenter event to show and hide it. The three classes form a chain: each tutorial card does its
 * own work first and then calls its parent's OnSetup, which ends in MatchHUDVersus. That base asks
 * the virtual PresenterEventName which event to follow, so one setup serves three different cues.
 */
#include "presentation/hud/intro/versus.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "online/metrics.h"

using Online::Metrics;

namespace HockeyBase {
namespace {

// The name is a reference because its field is required; the other three are pointers and may be
// null. ShowShirt and ShowNumber check theirs, so only the bar is tested here.
void ShowTeam(const Team& team, Engine::UI::Text& name, Engine::UI::Image* shirt,
              Engine::UI::Text* overall, Engine::UI::Image* bar) {
    const TeamData::TeamAverages& ratings = team.teamData->TeamAttributes;
    name.SetValue(team.teamData->DisplayName());
    ShowShirt(shirt, team);
    // The number is rounded but the bar is not: 83.6 reads as 84, while the bar uses the rating's
    // own normalised value.
    ShowNumber(overall, Engine::RoundToInt(ratings.Overall));
    if (bar) bar->FillAmount = ratings.NormalisedOverall();
}

}  // namespace

ENGINE_TYPE(MatchHUDVersus, MatchHUDPanel)
    .Field("HomeTeamText", &MatchHUDVersus::HomeTeamText, Engine::kRequired)
    .Field("AwayTeamText", &MatchHUDVersus::AwayTeamText, Engine::kRequired)
    .Field("HomeTeamShirtImage", &MatchHUDVersus::HomeTeamShirtImage)
    .Field("AwayTeamShirtImage", &MatchHUDVersus::AwayTeamShirtImage)
    .Field("HomeTeamOverallNumber", &MatchHUDVersus::HomeTeamOverallNumber)
    .Field("AwayTeamOverallNumber", &MatchHUDVersus::AwayTeamOverallNumber)
    .Field("HomeTeamOverallImage", &MatchHUDVersus::HomeTeamOverallImage)
    .Field("AwayTeamOverallImage", &MatchHUDVersus::AwayTeamOverallImage);

ENGINE_TYPE(MatchHUDVersusTutorialWelcome, MatchHUDVersus)
    .Field("HumanTeamShirtImage", &MatchHUDVersusTutorialWelcome::HumanTeamShirtImage);

ENGINE_TYPE(MatchHUDVersusTutorial, MatchHUDVersusTutorialWelcome);

void MatchHUDVersus::OnSetup() {
    ShowTeam(*_match->HomeTeam(), *HomeTeamText, HomeTeamShirtImage, HomeTeamOverallNumber,
             HomeTeamOverallImage);
    ShowTeam(*_match->AwayTeam(), *AwayTeamText, AwayTeamShirtImage, AwayTeamOverallNumber,
             AwayTeamOverallImage);
    // The call is virtual, so a MatchHUDVersusTutorial follows "TeamAtTeamTutorial" here and not
    // "TeamAtTeam".
    FollowPresenterEvent(PresenterEventName());
}

void MatchHUDVersusTutorialWelcome::OnSetup() {
    const Team* human = _match->HumanTeam();
    // Without a human side or its data the shirt is left as it was, and the rest of the card is
    // still filled.
    if (human && human->teamData) ShowShirt(HumanTeamShirtImage, *human);
    MatchHUDVersus::OnSetup();
}

// A null match ends the setup, since the base class dereferences it. A missing human side or
// missing data is only reported: the parent makes the same checks and skips that shirt.
void MatchHUDVersusTutorial::OnSetup() {
    if (!_match) return Metrics::GenericException("MatchHUDVersusTutorial.Setup hud.Match is null");
    if (!_match->HumanTeam()) {
        Metrics::GenericException("MatchHUDVersusTutorial.Setup hud.Match.HumanTeam is null");
    } else if (!_match->HumanTeam()->teamData) {
        Metrics::GenericException(
            "MatchHUDVersusTutorial.Setup hud.Match.HumanTeam.teamData is null");
    }
    MatchHUDVersusTutorialWelcome::OnSetup();
}

}  // namespace HockeyBase
