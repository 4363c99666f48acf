#include "presentation/hud/intro/intro_player_details.h"

#include "club/position_names.h"
#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "presentation/match_presenter.h"

namespace {

using Position = HockeyBase::PlayerPosition;

constexpr struct {
    const char* event;
    bool home;
    Position position;
} kCards[] = {
    {"ShowHomeCenterDetails", true, Position::Center},
    {"ShowHomeGoalieDetails", true, Position::GoalieOrExtra},
    {"ShowAwayCenterDetails", false, Position::Center},
    {"ShowAwayGoalieDetails", false, Position::GoalieOrExtra},
};

}  // namespace

ENGINE_TYPE(MatchHUDIntroPlayerDetails, HockeyBase::MatchHUDPanel)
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
        PresenterOf(*_match).GetShowEvent(card.event).Add(this, [this, card] {
            ShowPlayer(card.home, card.position);
        });
    }
    PresenterOf(*_match)
        .GetHideEvent("HidePlayerDetails")
        .Add(this, &MatchHUDIntroPlayerDetails::Hide);
}

void MatchHUDIntroPlayerDetails::ShowPlayer(bool home, Position position) {
    const HockeyBase::Team& team = *(home ? _match->HomeTeam() : _match->AwayTeam());
    const auto index = static_cast<std::size_t>(position);
    if (index >= team.ActiveRinkPlayers().size()) return;
    const HockeyBase::PlayerData& player = *team.ActiveRinkPlayers()[index]->playerData;

    TeamName->SetValue(team.teamData->DisplayName());
    HockeyBase::ShowShirt(TeamShirtImage, team);
    PlayerName->SetValue(player.FullName());
    PlayerPosition->SetValue(PositionShortName(player.position));
    HockeyBase::ShowNumber(PlayerShirtNumber, player.ShirtNumber);
    HockeyBase::ShowNumber(PlayerOverallRatingNumber, Engine::ToInt(player.Overall()));
    PlayerOverallRatingImage->FillAmount =
        player.Overall() / HockeyBase::PlayerData::MAXIMUM_ATTRIBUTE_VALUE;
    // Each new card slides in afresh.
    Hide();
    Show();
}
