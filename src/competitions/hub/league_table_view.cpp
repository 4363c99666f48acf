/*
 * Fills a fixed set of scene rows from the first table of the franchise league each time the view
 * is enabled. Show reads everything afresh from the tournament runner and keeps nothing between
 * calls, so a change in the standings appears only when it runs again.
 */
#include "competitions/hub/league_table_view.h"

#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/stages/league.h"
#include "competitions/tournament_runner.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_navigation.h"

// Show uses the required references without testing them; Highlight and PromotionMark may be left
// unset and are tested there.
ENGINE_TYPE(LeagueTableView::Row)
    .Field("Panel", &LeagueTableView::Row::Panel, Engine::kRequired)
    .Field("Highlight", &LeagueTableView::Row::Highlight)
    .Field("PromotionMark", &LeagueTableView::Row::PromotionMark)
    .Field("Position", &LeagueTableView::Row::Position, Engine::kRequired)
    .Field("Name", &LeagueTableView::Row::Name, Engine::kRequired)
    .Field("Played", &LeagueTableView::Row::Played, Engine::kRequired)
    .Field("Wins", &LeagueTableView::Row::Wins, Engine::kRequired)
    .Field("OvertimeLosses", &LeagueTableView::Row::OvertimeLosses, Engine::kRequired)
    .Field("Losses", &LeagueTableView::Row::Losses, Engine::kRequired)
    .Field("Points", &LeagueTableView::Row::Points, Engine::kRequired);

ENGINE_TYPE(LeagueTableView, Engine::Component)
    .Method("Close", &LeagueTableView::Close)
    .Field("Navigation", &LeagueTableView::Navigation, Engine::kRequired)
    .Field("Title", &LeagueTableView::Title)
    .Field("Rows", &LeagueTableView::Rows);

void LeagueTableView::OnEnable() {
    Show();
}

void LeagueTableView::Show() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    const auto league = runner ? runner->GetLeague() : nullptr;
    const Championship::LeagueBase* table = league ? league->GetLeague(0) : nullptr;
    if (Title && league) Title->SetValue(league->GetLeagueName(0, false));
    const int count = table ? table->GetNumberOfRows() : 0;
    const int promoted = league ? league->GetNumberOfPromotedTeams() : 0;
    // The loop runs over the scene's rows, not the clubs: with 10 rows and 8 clubs the last two
    // are hidden, while clubs beyond the last row are not shown.
    for (int index = 0; index < std::ssize(Rows); ++index) {
        const Row& row = Rows[static_cast<std::size_t>(index)];
        // A count above 0 implies a table, and a team found here implies a league, so neither is
        // tested again below.
        const Championship::LeagueTeam* team = index < count ? table->GetRow(index) : nullptr;
        row.Panel->SetActive(team != nullptr);
        if (!team) continue;
        const auto* club = dynamic_cast<const ClubLeagueTeam*>(team);
        row.Position->SetValue(std::to_string(team->DisplayPosition()));
        row.Name->SetValue(league->GetTeamName(team->TeamId));
        row.Played->SetValue(std::to_string(team->Played));
        row.Wins->SetValue(std::to_string(team->Wins));
        row.OvertimeLosses->SetValue(std::to_string(club ? club->OTLoss : 0));
        // Loss includes the overtime losses, which have their own column: 7 losses with 2 in
        // overtime show as 2 and 5. A team that is not a ClubLeagueTeam shows 0 and its full Loss.
        row.Losses->SetValue(std::to_string(team->Loss - (club ? club->OTLoss : 0)));
        row.Points->SetValue(std::to_string(team->TablePoints));
        if (row.Highlight) row.Highlight->SetEnabled(team->TeamId == league->GetUserTeamId());
        // Counts table rows from 0, so 2 promoted teams mark rows 0 and 1.
        if (row.PromotionMark) row.PromotionMark->SetActive(index < promoted);
    }
}

void LeagueTableView::Close() {
    if (Navigation) Navigation->NavigateBack();
}
