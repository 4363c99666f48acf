/*
 * Plays entire tournaments through the championship manager and checks the draw, the medal and the
 * final position the user ends with. Start builds a mode, hands it to the manager and prepares the
 * first match; PlayOut then feeds one result per stage and advances until the championship ends.
 * The stage numbers it collects show which rounds the user took part in. The points test at the
 * end needs none of this, as it works on a single table row.
 */
#include <gmock/gmock.h>

#include "club/team_list.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "support/application_test.h"

using Championship::WinterGamesLeagueTeam;
using Championship::WinterGamesMode;
using Championship::WinterGamesModeDefinition;

namespace {

using Championship::ChampionshipManager;
using Medal = WinterGamesMode::WinterGamesResult;

class WinterGamesModeTest : public Testing::ApplicationTest {
protected:
    WinterGamesModeTest() {
        Engine::Scenes::LoadNow("PreFrontEnd");
        Engine::SceneObject::Create("Manager").AddComponent<ChampionshipManager>();
    }

    // Each call replaces the mode with a fresh one, so a test can play several tournaments in a
    // row. The manager holds the same object, because PlayOut advances the tournament through the
    // manager.
    WinterGamesMode& Start(int teamId) {
        mode = std::make_shared<WinterGamesMode>(definition);
        ChampionshipManager::Instance()->ActiveChampionship = mode;
        mode->Load(std::nullopt);
        mode->SetDefaults();
        mode->SetChampMode(true);
        mode->SetUserTeamId(teamId);
        mode->SetupChampionship();
        mode->MatchPrepare();
        return *mode;
    }
    /// Plays the user's games with these scores, in order, until the tournament ends.
    std::vector<int> PlayOut(std::function<bool(int stage)> wins) {
        std::vector<int> stages;
        // The limit of 20 ends the loop if the championship does not finish, so the checks fail
        // instead of the test hanging.
        while (!mode->HasChampionshipEnded() && stages.size() < 20) {
            const int stage = mode->GetChampStage();
            stages.push_back(stage);
            Championship::MatchUserResult result;
            // Entry 0 is the user's side: a win scores 2 for entry 0, a loss scores 2 for entry 1.
            result.Teams[wins(stage) ? 0 : 1].Score = 2;
            EXPECT_TRUE(mode->GetUserFixture()->SetYourMatchResult(result));
            ChampionshipManager::Instance()->AdvanceTournament();
        }
        return stages;
    }
    int Nation(int seed) const { return definition->EligibleTeams->Teams.at(seed)->TeamId; }

    std::shared_ptr<WinterGamesModeDefinition> definition =
        Engine::Resources::Require<WinterGamesModeDefinition>("competitions/winter_games");
    std::shared_ptr<WinterGamesMode> mode;
};

TEST_F(WinterGamesModeTest, TheDrawPutsTheUserInGroupZeroAndAnOutsiderTakesTheEleventhPlace) {
    ASSERT_GE(definition->EligibleTeams->Teams.size(), 13u);
    WinterGamesMode& games = Start(Nation(14));
    EXPECT_EQ(games.GetUserTeamId(), Nation(14));
    std::vector<int> entrants;
    for (int slot = 0; slot < WinterGamesMode::kNumberOfTeams; ++slot)
        entrants.push_back(games.GetTeamId(slot));
    EXPECT_THAT(entrants, testing::Contains(Nation(11)));
    EXPECT_THAT(entrants, testing::Not(testing::Contains(Nation(10))));
    EXPECT_EQ(games.GetGroupStage()->GetTable(0).FindTeamById(Nation(14))->TeamId, Nation(14));
}

TEST_F(WinterGamesModeTest, EveryMedalAndFourthPlaceCanBeReached) {
    struct Case {
        const char* name;
        std::function<bool(int)> wins;
        Medal medal;
        int position;
    };
    // Stage 8 is the final, 6 the semi-final and 5 the quarter-final. The rule stage < 6 wins the
    // quarter-final, then loses both the semi-final and the game for third place, giving position
    // 3; stage != 6 loses just the semi-final and gives position 2.
    const Case cases[] = {
        {"all won", [](int) { return true; }, Medal::Gold, 0},
        {"final lost", [](int stage) { return stage != 8; }, Medal::Silver, 1},
        {"semi lost", [](int stage) { return stage != 6; }, Medal::Bronze, 2},
        {"semi and bronze lost", [](int stage) { return stage < 6; }, Medal::Lost3rdPlacePlayoff,
         3},
        {"quarter lost", [](int stage) { return stage < 5; }, Medal::KnockedOutQF, 4},
    };
    for (const Case& c : cases) {
        Start(Nation(0));
        const std::vector<int> stages = PlayOut(c.wins);
        EXPECT_EQ(mode->SaveData()->HumanResult, c.medal) << c.name;
        EXPECT_EQ(mode->GetFinalPosition(), c.position) << c.name;
        EXPECT_EQ(mode->GetChampStage(), Championship::Finished) << c.name;
        // Three group wins put the user among the best four, who skip the qualifying round.
        EXPECT_THAT(stages, testing::Not(testing::Contains(4))) << c.name;
    }
}

TEST_F(WinterGamesModeTest, LosingEveryGroupGameSendsTheUserToQualifyOrOut) {
    Start(Nation(0));
    const std::vector<int> stages = PlayOut([](int) { return false; });
    EXPECT_THAT(stages, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(mode->SaveData()->HumanResult, Medal::KnockedOutQualifyingRound);
    EXPECT_EQ(mode->GetFinalPosition(), 5);
}

TEST(WinterGamesLeagueTeam, CountsThreeForAWinTwoAfterOvertimeAndOneForAnOvertimeLoss) {
    WinterGamesLeagueTeam row;
    row.TeamId = 0x10005;
    row.Wins = 3;
    row.OTWins = 1;
    row.Loss = 2;
    row.OTLoss = 1;
    row.CalculatePoints();
    // Wins and Loss include the overtime games: 3 wins with 1 in overtime give 2 * 3 + 1 * 2, and
    // the overtime loss adds 1, which makes 9. The tie-break of 5 is 0x10005 without its upper 16
    // bits.
    EXPECT_EQ(row.TablePoints, 3 * 2 + 2 + 1);
    EXPECT_EQ(row.TieBreak, 5);
}

}  // namespace
