/*
 * Tests how the competition messages are turned into JSON and back. Requests are written out and
 * parsed again to check their members and numbers. Responses are read from hand-written JSON to
 * check that a list the server left out can be told from an empty one, and that a value of the
 * wrong kind is refused.
 */
#include "online/rpc/cs_recurring_rankings.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/serial/json.h"

namespace {

using namespace Cloud::Rpc::CSRecurringRankings;
using Engine::FromJson;
using Engine::ToJson;

TEST(CompetitionMessagesTest, RequestsTravelAsTheServerReadsThem) {
    EXPECT_EQ(ToJson(RpcRequestGetCompetitionsConfig{}), "{}");

    const auto score = nlohmann::json::parse(
        ToJson(RpcRequestSetUserLeaderboardScore{.CompetitionIdentifier = "c",
                                                 .Score = static_cast<float>(1.1),
                                                 .Context = 1,
                                                 .UpdateMethod = "Inc"}));
    // Read back as a float, since the decimal text of a float need not equal the double 1.1.
    EXPECT_EQ(score["Score"].get<float>(), 1.1f);
    EXPECT_EQ(score["Context"], 1);

    const auto result = nlohmann::json::parse(ToJson(RpcRequestSetLeagueOpponentScore{
        .CompetitionIdentifier = "c", .LeagueGameNumber = 4, .UserPoints = 105}));
    // Members that were not set, such as OpponentID, must still be sent. The order of the keys is
    // left open.
    std::vector<std::string> keys;
    for (const auto& [key, value] : result.items()) keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("CompetitionIdentifier", "TimePeriodMD5",
                                                    "LeagueGuid", "LeagueGameNumber", "OpponentID",
                                                    "UserPoints", "OpponentPoints"));
}

TEST(CompetitionMessagesTest, MissingMembersReadAsAbsentNotEmpty) {
    const auto config = FromJson<RpcResponseGetCompetitionsConfig>(
        R"({"Success": true, "Competitions": [{"CompetitionUnqiueIdentifier": "league",
            "TierLeagueRewards": [], "TimePeriod1MD5": null, "TierLeagueEnabled": true}]})");
    ASSERT_TRUE(config.Competitions);
    const RpcCompetitionConfig& league = config.Competitions->front();
    EXPECT_EQ(league.CompetitionUnqiueIdentifier, "league");
    EXPECT_TRUE(league.TierLeagueEnabled);
    EXPECT_FALSE(league.GlobalLeaderboardEnabled);
    // An empty list is present and has no entries, while TierLeagueUpdates, which the JSON lacks,
    // has no value at all. Code that reads these lists must check for presence before it looks
    // inside.
    ASSERT_TRUE(league.TierLeagueRewards);
    EXPECT_TRUE(league.TierLeagueRewards->empty());
    EXPECT_FALSE(league.TierLeagueUpdates);
    EXPECT_FALSE(league.PeriodsOfActivity);
    // A plain string has no absent state, so null reads as empty text.
    EXPECT_EQ(league.TimePeriod1MD5, "");

    EXPECT_FALSE(FromJson<RpcResponseGetCompetitionsConfig>(R"({"Success": false})").Competitions);

    const auto boards = FromJson<RpcResponseGetLeaderboardData>(
        R"({"Success": true, "GlobalLeaderboard": {"MainName": "g"},
            "TierLeagueLeaderboard": {"TopScores": [{"ID": "u", "SC": 105, "RK": 1, "CO": 1}]}})");
    // A board without TopScores is as invalid as one that is missing. A valid one guarantees the
    // list, which is why it may be used below without a further check.
    EXPECT_FALSE(RpcLeaderboardData::IsValid(boards.GlobalLeaderboard));
    EXPECT_FALSE(RpcLeaderboardData::IsValid(boards.CountryLeaderboard));
    ASSERT_TRUE(RpcLeaderboardData::IsValid(boards.TierLeagueLeaderboard));
    EXPECT_EQ(boards.TierLeagueLeaderboard->TopScores->front().SC, 105.0f);

    // A number in the place of a list raises an error and does not read as an absent list.
    EXPECT_THROW(FromJson<RpcResponseGetNextLeagueOpponents>(R"({"Opponents": 3})"),
                 Engine::JsonError);
}

}  // namespace
