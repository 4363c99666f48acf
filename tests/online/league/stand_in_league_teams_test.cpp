#include <gmock/gmock.h>

#include "club/decks/transferable_deck.h"
#include "club/team_list.h"
#include "engine/serial/nrbf.h"
#include "fixtures/front_end_test.h"
#include "match/rink/stadium.h"
#include "online/league/stand_in_league_teams.h"
#include "presentation/characters/kits/kit_data.h"
#include "sdk/core/rpc.h"

namespace {

using Tolvane::Cloud::StandInLeague;

class StandInLeagueTeamsTest : public Testing::FrontEndTest {
protected:
    /// Opting in asks for the teams of the user's tier.
    void OptIn(int tier, int experience) {
        Tolvane::Cloud::RemoteProcedureCall call(
            "csrcrcompetitions", "optUserIntoCompetition",
            fmt::format(R"({{"CompetitionIdentifier": "online_league", "InitialTier": {},
                            "InitialExperienceLevel": {}}})",
                        tier, experience),
            true);
        const Engine::Wait answer = call.Connect();
        ASSERT_TRUE(RunUntil(answer.condition, 40));
    }
};

TEST_F(StandInLeagueTeamsTest, EveryComputerUsersTeamIsAPlayableSquadAtItsRating) {
    OptIn(9, 1);
    const std::vector<StandInLeague::WantedTeam> wanted = StandInLeague::WantedTeams();
    ASSERT_EQ(wanted.size(), 19u);
    for (const auto& team : wanted) {
        const auto bytes = MakeStandInLeagueTeam(*Manager().TeamSource, team);
        EXPECT_EQ(bytes, MakeStandInLeagueTeam(*Manager().TeamSource, team)) << team.Name;
        const auto deck = Engine::FromNrbf<TransferableDeck>(bytes);
        ASSERT_TRUE(deck);
        EXPECT_NEAR(deck->Squad().TeamAttributes.Overall, team.Rating, 1.5) << team.Name;
        const auto data = deck->GetTeamData(*Manager().BaseTeam, *Manager().TeamSource);
        ASSERT_TRUE(data) << team.Name;
        EXPECT_EQ(data->TeamName, team.Name);
        EXPECT_EQ(data->Abbreviation.size(), 3u);
        EXPECT_EQ(data->TeamKitHome(), team.HomeKit);
        EXPECT_EQ(data->StadiumSceneName, team.Stadium);
    }
}

TEST_F(StandInLeagueTeamsTest, TheGameMakesTheTeamsThatTheLeagueLacks) {
    OptIn(0, 0);
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 19);
    RunSeconds(2);
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 0);
}

}  // namespace
