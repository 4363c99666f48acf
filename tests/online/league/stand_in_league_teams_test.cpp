/*
 * Checks the teams that stand in for computer users in the online league, and the league's prizes.
 * The first two tests opt the user in, since that call is what asks for the teams; one then builds
 * every wanted team and opens it as a deck, while the other lets the game run and watches the
 * number of wanted teams fall to zero. The prize test needs no opt-in, but must wait until the
 * client has its competitions.
 */
#include <gmock/gmock.h>

#include <set>

#include "club/decks/transferable_deck.h"
#include "club/team_list.h"
#include "economy/economy_controller.h"
#include "economy/packs/pack.h"
#include "engine/serial/nrbf.h"
#include "fixtures/front_end_test.h"
#include "match/rink/stadium.h"
#include "online/league/stand_in_league_teams.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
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
        // A failed ASSERT leaves this helper but not the test that called it, so both callers
        // check for 19 wanted teams straight afterwards.
        ASSERT_TRUE(RunUntil(answer.condition, 40));
    }
};

TEST_F(StandInLeagueTeamsTest, EveryComputerUsersTeamIsAPlayableSquadAtItsRating) {
    OptIn(9, 1);
    const std::vector<StandInLeague::WantedTeam> wanted = StandInLeague::WantedTeams();
    ASSERT_EQ(wanted.size(), 19u);
    for (const auto& team : wanted) {
        const auto bytes = MakeStandInLeagueTeam(*Manager().TeamSource, team);
        // Building a team twice from one request must give the same bytes, so any variety in a
        // team has to follow from the request itself.
        EXPECT_EQ(bytes, MakeStandInLeagueTeam(*Manager().TeamSource, team)) << team.Name;
        const auto deck = Engine::FromNrbf<TransferableDeck>(bytes);
        ASSERT_TRUE(deck);
        // The squad's overall may miss the wanted rating by up to 1.5: for a rating of 70,
        // anything from 68.5 to 71.5 passes.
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
    // The count is read before more frames run, because the two seconds that follow are when the
    // game makes the teams.
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 19);
    RunSeconds(2);
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 0);
}

TEST_F(StandInLeagueTeamsTest, ThePrizesAreCurrenciesOfTheEconomyAndPacksOfAKind) {
    using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
    using RewardData = WexmoorPackages::RecurringLeaderboardsAndLeagues::RewardData;
    using Reward = RewardData::Reward;
    using RewardType = RewardData::RewardType;
    const auto& client = *RecurringLeaderboardsAndLeaguesApi::instance();
    ASSERT_TRUE(RunUntil([&] { return client.hasRetrievedCompetitions(); }, 10));
    const auto league = client.GetCompetition("online_league");
    ASSERT_TRUE(league && league->LeagueLeaderboardRewards());
    const EconomyController& economy = *EconomyController::Instance();
    const std::set<std::string> currencies = {
        economy.CashCurrencyName,     economy.PucksCurrencyName,     economy.ArenaCurrencyName,
        economy.TrainingCurrencyName, economy.ContractsCurrencyName, economy.MedicalCurrencyName,
        economy.StrategyCurrencyName};
    int place = 0;
    for (const auto& band : *league->LeagueLeaderboardRewards()) {
        // Ranks count from zero and the bands must join up: a band of 0 to 0 moves place to 1, so
        // the next must start at 1, and if that one ends at 4 the one after starts at 5. A gap or
        // an overlap fails here.
        EXPECT_EQ(band.StartRank, place) << "every place has a prize, in order";
        place = band.EndRank + 1;
        int packs = 0;
        for (const Reward& reward : band.Rewards.value()) {
            if (reward.Type == RewardType::kItem) {
                ++packs;
                const auto kind = Pack::GetPackTypeFromPrefixMatch(reward.CurrencyOrItemName);
                EXPECT_TRUE(
                    reward.CurrencyOrItemName.starts_with(Engine::NameOf(kind).substr(0, 4)));
                EXPECT_EQ(reward.CurrencyOrItemAmount, 1);
            } else {
                EXPECT_TRUE(currencies.contains(reward.CurrencyOrItemName))
                    << reward.CurrencyOrItemName;
            }
        }
        EXPECT_LE(packs, 1) << band.Identifier;
    }
    // After the last band, place is its end rank plus one, which equals the number of places: a
    // league of 20 needs a last end rank of 19.
    EXPECT_EQ(place, league->LeagueLeaderboardSize());
}

}  // namespace
