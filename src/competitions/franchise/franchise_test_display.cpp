/*
 * A debug panel that shows the running franchise league as plain text. When enabled it asks the
 * championship manager for the active league, builds one string of fixtures and one of the table,
 * and sizes each text's object to its number of lines. The text is a snapshot: matches played
 * later show up the next time the panel is enabled.
 */
#include "competitions/franchise/franchise_test_display.h"

#include <fmt/format.h>

#include <algorithm>

#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/stages/league.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "shell/debug/debug_options.h"

namespace Championship {

// `OnEnable` uses the required references without a null check; `LineHeight` may be left at its
// default.
ENGINE_TYPE(TestDisplay, Engine::Component)
    .Field("MainHeader", &TestDisplay::MainHeader, Engine::kRequired)
    .Field("Fixtures", &TestDisplay::Fixtures, Engine::kRequired)
    .Field("Table", &TestDisplay::Table, Engine::kRequired)
    .Field("FixturesObject", &TestDisplay::FixturesObject, Engine::kRequired)
    .Field("TableObject", &TestDisplay::TableObject, Engine::kRequired)
    .Field("LineHeight", &TestDisplay::LineHeight);

namespace {

// Rounds count from 0 in the league and from 1 in the text. Each ends in a blank line, so a round
// of 3 fixtures takes 5 lines.
std::string FixturesOf(FranchiseLeague& league) {
    if (!league.GetLeague(0)) return "(No fixtures)";
    std::string text;
    for (int round = 0; round < league.GetNumberOfRounds(); ++round) {
        text += fmt::format("Round {}\n", round + 1);
        for (int row = 0; row < league.GetNumberOfFixturesForRound(round); ++row) {
            const Fixture* fixture = league.GetFixture(round, row);
            if (!fixture) continue;
            text += league.GetTeamName(fixture->HomeTeamId()) + " ";
            text += fixture->IsPlayed() ? fmt::format("{} - {} ", fixture->HomeTeam().Score,
                                                      fixture->AwayTeam().Score)
                                        : std::string(" vs ");
            text += league.GetTeamName(fixture->AwayTeamId()) + "\n";
        }
        text += "\n";
    }
    return text;
}

std::string TableOf(FranchiseLeague& league) {
    const LeagueBase* table = league.GetLeague(0);
    if (!table) return "(No table)";
    std::string text = "Name                \tP\tW\tL\tOW\tOL\tPt\n";
    for (int row = 0; row < table->GetNumberOfRows(); ++row) {
        // A row of another type has none of the columns below and is skipped.
        const auto* team = dynamic_cast<const ClubLeagueTeam*>(table->GetRow(row));
        if (!team) continue;
        // Names are padded to the 20 characters of the heading, but a longer one is not cut and
        // pushes its columns right. The values must keep the heading's order.
        text += fmt::format("{:<20}\t{}\t{}\t{}\t{}\t{}\t{}\n", league.GetTeamName(team->TeamId),
                            team->Played, team->Wins, team->Loss, team->OTWins, team->OTLoss,
                            team->TablePoints);
    }
    return text;
}

// Registered by a static object's constructor, so nothing has to call it.
const Shell::DebugOptions::Registration kLeagueView({
    {.category = "Franchise",
     .name = "League",
     .kind = Shell::DebugOption::Kind::Panel,
     .panel = "competitions/franchise_display"},
});

}  // namespace

void TestDisplay::OnEnable() {
    auto* league = ChampionshipManager::Active<FranchiseLeague>();
    if (!league) {
        MainHeader->SetValue("");
        Fixtures->SetValue("(No fixtures)");
        Table->SetValue("(No table)");
        Fit(*FixturesObject, "(No fixtures)");
        Fit(*TableObject, "(No table)");
        return;
    }
    // The season is shown from 1 but the level from 0: a new career reads "SEASON 1 - Level 0".
    MainHeader->SetValue(fmt::format("SEASON {} - Level {}", league->SaveData->SeasonsPlayed + 1,
                                     league->GetLevel()));
    // Kept in variables because the same text is both shown and measured.
    const std::string fixtures = FixturesOf(*league), table = TableOf(*league);
    Fixtures->SetValue(fixtures);
    Table->SetValue(table);
    FixturesObject->SetActive(true);
    TableObject->SetActive(true);
    Fit(*FixturesObject, fixtures);
    Fit(*TableObject, table);
}

void TestDisplay::Fit(Engine::SceneObject& object, const std::string& text) const {
    // Counts line breaks, which suits texts whose every line ends in one: a table of 6 teams has 7
    // with its heading. The placeholders have none, hence the minimum of 1.
    const auto lines = std::max<std::ptrdiff_t>(1, std::ranges::count(text, '\n'));
    Engine::UI::RectTransform::Of(object).Size.y = static_cast<float>(lines) * LineHeight;
}

}  // namespace Championship
