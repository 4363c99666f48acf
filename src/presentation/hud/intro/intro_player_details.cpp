/*
 * Binds four cinematic show events to a side and a position, and fills one shared card with the
 * starter found there. OnSetup does the binding once the base class has stored the match; from
 * then on ShowPlayer runs whenever one of those events fires, and a single hide event closes the
 * card whoever is on it. The texts and images are rewritten on each showing, so nothing is kept
 * from one player to the next.
 */
#include "presentation/hud/intro/intro_player_details.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "presentation/match_presenter.h"
#include "presentation/player_overall.h"
#include "presentation/position_names.h"

namespace HockeyBase {

namespace {

// A new card needs only a row here, provided that its event name matches the one that the
// presenter raises.
constexpr struct {
    const char* event;
    bool home;
    PlayerPosition position;
} kCards[] = {
    {"ShowHomeCenterDetails", true, PlayerPosition::Center},
    {"ShowHomeGoalieDetails", true, PlayerPosition::GoalieOrExtra},
    {"ShowAwayCenterDetails", false, PlayerPosition::Center},
    {"ShowAwayGoalieDetails", false, PlayerPosition::GoalieOrExtra},
};

}  // namespace

ENGINE_TYPE(MatchHUDIntroPlayerDetails, MatchHUDPanel)
    .Field("TeamName", &MatchHUDIntroPlayerDetails::TeamName, Engine::kRequired)
    .Field("TeamShirtImage", &MatchHUDIntroPlayerDetails::TeamShirtImage, Engine::kRequired)
    .Field("PlayerName", &MatchHUDIntroPlayerDetails::PlayerName, Engine::kRequired)
    .Field("PlayerPosition", &MatchHUDIntroPlayerDetails::PlayerPosition, Engine::kRequired)
    .Field("PlayerShirtNumber", &MatchHUDIntroPlayerDetails::PlayerShirtNumber, Engine::kRequired)
    .Field("PlayerOverallRatingNumber", &MatchHUDIntroPlayerDetails::PlayerOverallRatingNumber,
           Engine::kRequired)
    .Field("PlayerOverallRatingImage", &MatchHUDIntroPlayerDetails::PlayerOverallRatingImage,
           Engine::kRequired);

void MatchHUDIntroPlayerDetails::OnSetup() {
    for (const auto& card : kCards) {
        // The row is captured by value, so each handler keeps its own side and position after the
        // loop has moved on.
        PresenterOf(*_match).GetShowEvent(card.event).Add(this, [this, card] {
            ShowPlayer(card.home, card.position);
        });
    }
    PresenterOf(*_match)
        .GetHideEvent("HidePlayerDetails")
        .Add(this, &MatchHUDIntroPlayerDetails::Hide);
}

// The parameter's type is qualified because inside the class the plain name PlayerPosition means
// the text field.
void MatchHUDIntroPlayerDetails::ShowPlayer(bool home, HockeyBase::PlayerPosition position) {
    const Team& team = *(home ? _match->HomeTeam() : _match->AwayTeam());
    // The position doubles as the index into the players on the ice. If the side has too few
    // players, the method returns before it touches the card.
    const auto index = static_cast<std::size_t>(position);
    if (index >= team.ActiveRinkPlayers().size()) return;
    const PlayerData& player = *team.ActiveRinkPlayers()[index]->playerData;

    TeamName->SetValue(team.teamData->DisplayName());
    ShowShirt(TeamShirtImage, team);
    PlayerName->SetValue(player.FullName());
    PlayerPosition->SetValue(PositionShortName(player.position));
    ShowNumber(PlayerShirtNumber, player.ShirtNumber);
    // The number on his card, which the team screen showed a moment ago.
    const float overall = CardOverall(player);
    ShowNumber(PlayerOverallRatingNumber, Engine::ToInt(overall));
    // The bar takes the unconverted rating as a share of the maximum, so a rating of half the
    // maximum fills half of the image.
    PlayerOverallRatingImage->FillAmount = overall / PlayerData::MAXIMUM_ATTRIBUTE_VALUE;
    // Each new card slides in afresh.
    Hide();
    Show();
}

}  // namespace HockeyBase
