/*
 * Checks the texts of the franchise display against a league with one match played. The league is
 * first brought into the state under test; only then is the display instantiated and its Header,
 * Table and Fixtures objects read by path. One test covers a league with its stage, the other the
 * fallback texts without it.
 */
#include "competitions/franchise/franchise_test_display.h"

#include <gmock/gmock.h>

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "fixtures/career_test.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

using FranchiseTestDisplayTest = Testing::CareerTest;

TEST_F(FranchiseTestDisplayTest, ShowsTheSeasonItsFixturesAndTheTable) {
    Play(3, 1);
    Engine::SceneObject& display = Engine::Instantiate("competitions/franchise_display");
    const auto text = [&](const char* path) {
        return display.Find(path)->GetComponent<Engine::UI::Text>()->Value();
    };
    EXPECT_EQ(text("Header"), "SEASON 1 - Level 0");
    EXPECT_THAT(text("Table"), StartsWith("Name                \tP\tW\tL\tOW\tOL\tPt\n"));
    // One line break for the heading and one for each of the five teams.
    EXPECT_EQ(std::ranges::count(text("Table"), '\n'), 1 + 5);
    EXPECT_THAT(text("Fixtures"), StartsWith("Round 1\n"));
    EXPECT_THAT(text("Fixtures"), HasSubstr(" vs "));
    EXPECT_THAT(text("Fixtures"), HasSubstr("3 - 1 "));
}

TEST_F(FranchiseTestDisplayTest, ALeagueWithoutItsStageHasNoFixturesAndNoTable) {
    Play(3, 1);
    // Drops the stage alone: season and level stay, so the header reads as before.
    Championship::ChampionshipManager::Active<Championship::FranchiseLeague>()
        ->SaveData->League.reset();
    Engine::SceneObject& display = Engine::Instantiate("competitions/franchise_display");
    const auto text = [&](const char* path) {
        return display.Find(path)->GetComponent<Engine::UI::Text>()->Value();
    };
    EXPECT_EQ(text("Header"), "SEASON 1 - Level 0");
    EXPECT_EQ(text("Fixtures"), "(No fixtures)");
    EXPECT_EQ(text("Table"), "(No table)");
}

}  // namespace
