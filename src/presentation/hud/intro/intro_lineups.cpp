/*
 * Fills two intro panels during setup: one with the players each side has on the rink, the other
 * with the ratings and boosts of each side's regular lines. Each panel writes both of its sides
 * first and then follows the presenter event that belongs to it. Nothing is refreshed afterwards,
 * so a later change to a team isn't picked up here.
 */
#include "presentation/hud/intro/intro_lineups.h"

#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "presentation/characters/kits/kit_art.h"

namespace HockeyBase {

// More than one panel nests a struct called TeamHUD, so each is registered under a name of its
// own.
ENGINE_TYPE(MatchHUDFirstLine::TeamHUD)
    .Named("FirstLineTeamHUD")
    .Field("TeamName", &MatchHUDFirstLine::TeamHUD::TeamName, Engine::kRequired)
    .Field("TeamShirtImage", &MatchHUDFirstLine::TeamHUD::TeamShirtImage)
    .Field("LineImages", &MatchHUDFirstLine::TeamHUD::LineImages)
    .Field("LineNumbers", &MatchHUDFirstLine::TeamHUD::LineNumbers)
    .Field("LineNames", &MatchHUDFirstLine::TeamHUD::LineNames)
    .Field("Home", &MatchHUDFirstLine::TeamHUD::Home);

ENGINE_TYPE(MatchHUDFirstLine, MatchHUDPanel)
    .Field("HomeTeam", &MatchHUDFirstLine::HomeTeam)
    .Field("AwayTeam", &MatchHUDFirstLine::AwayTeam);

ENGINE_TYPE(MatchHUDLines::TeamHUD)
    .Named("LinesTeamHUD")
    .Field("TeamName", &MatchHUDLines::TeamHUD::TeamName, Engine::kRequired)
    .Field("TeamShirtImage", &MatchHUDLines::TeamHUD::TeamShirtImage)
    .Field("LineRatings", &MatchHUDLines::TeamHUD::LineRatings)
    .Field("LineBoosts", &MatchHUDLines::TeamHUD::LineBoosts);

ENGINE_TYPE(MatchHUDLines, MatchHUDPanel)
    .Field("HomeTeam", &MatchHUDLines::HomeTeam)
    .Field("AwayTeam", &MatchHUDLines::AwayTeam);

void MatchHUDFirstLine::OnSetup() {
    HomeTeam.SetTeam(*_match->HomeTeam(), _match->KitRule());
    AwayTeam.SetTeam(*_match->AwayTeam(), _match->KitRule());
    FollowPresenterEvent("Line1Players");
}

void MatchHUDFirstLine::TeamHUD::SetTeam(const Team& team, Rulebook::KitRule kitRule) const {
    const TeamData& data = *team.teamData;
    TeamName->SetValue(data.DisplayName());
    ShowShirt(TeamShirtImage, team);

    // The badge, the kit and the number colour are all chosen by Home, so it must agree with the
    // team passed in, or the side is drawn in the wrong kit's colours.
    const auto badge = GetCircleMaterial(data, Home, kitRule);
    const std::shared_ptr<KitData> kit = Home ? data.HomeKit() : data.AwayKit();
    const PlayerList& players = team.ActiveRinkPlayers();
    // The name slots set the count: with six names and five players, the last slot loses its image
    // and gets an empty name. An image list shorter than the names throws.
    for (std::size_t i = 0; i < LineNames.size(); ++i) {
        const bool isFilled = i < players.size();
        LineImages.at(i)->Object().SetActive(isFilled);
        LineNames[i]->SetValue(isFilled ? players[i]->playerData->FullName() : "");
        if (!isFilled) continue;
        LineImages[i]->Material = badge;
        LineNumbers.at(i)->Color = kit ? kit->GetNumberColour(Home, kitRule) : Engine::kBlack;
        ShowNumber(LineNumbers[i], players[i]->playerData->ShirtNumber);
    }
}

void MatchHUDLines::OnSetup() {
    HomeTeam.SetTeam(*_match->HomeTeam());
    AwayTeam.SetTeam(*_match->AwayTeam());
    FollowPresenterEvent("LineComparison");
}

void MatchHUDLines::TeamHUD::SetTeam(const Team& team) const {
    const TeamData& data = *team.teamData;
    TeamName->SetValue(data.DisplayName());
    ShowShirt(TeamShirtImage, team);
    for (std::size_t i = 0; i < std::min(LineRatings.size(), data.RegularLines.size()); ++i) {
        const float rating = data.GetLineOverallAverage(data.RegularLines[i]);
        // A line without a rating is passed over, so its rating and boost texts both stay as they
        // were.
        if (std::isnan(rating)) continue;
        const float boost = i < data.LineBoosts.size() ? data.LineBoosts[i] : 0.0f;
        LineRatings[i]->SetValue(Engine::FormatNumber(rating, "0"));
        // The pattern has parts for positive, negative and zero: 1.5 gives +1.5, -0.5 gives -0.5,
        // and a line with no boost listed gives 0.0.
        LineBoosts.at(i)->SetValue(Engine::FormatNumber(boost, "+0.0;-0.0;0.0"));
    }
}

}  // namespace HockeyBase
