/*
 * Tests the client's view of recurring competitions: periods, opting in, the name filter,
 * leaderboards, league opponents and rewards. Most tests hand server answers straight to
 * ProcessJson, the way a reply would arrive, and then query the client. A configuration has to
 * come first, since the other answers refer to the competition and the periods it names. Rewards
 * arrive as posted server messages instead. The last test looks at the same data through the
 * controller component.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/serial/encodings.h"
#include "online/online_test.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/core/server_testing.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;

namespace {

using namespace WexmoorPackages::RecurringLeaderboardsAndLeagues;
using Api = RecurringLeaderboardsAndLeaguesApi;
using Type = LeaderboardData::LeaderboardType;
using Status = CompetitionData::OptInStatusValue;

// Encoding the pattern also spares the tests from escaping backslashes and quotes inside JSON.
std::string Base64(std::string_view text) {
    return Engine::ToBase64({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

class CompetitionsClientTest : public Testing::OnlineTest {
protected:
    Api& client = Engine::SceneObject::Create("Client").AddComponent<Api>();

    /// One competition whose period 1 runs now; the other members are overrides as JSON.
    void Configure(const std::string& extra = "",
                   const std::string& status = "ReadyToParticipate") {
        // The periods adjoin, each starting where the one before ends: p0 ended 1000 seconds ago,
        // p1 runs from then until 1000 seconds from now, and p2 and p3 follow. The long margins
        // keep p1 current for the whole test.
        const int64_t now = SecondsNow2001();
        const std::string json = fmt::format(
            R"({{"Success": true, "Competitions": [{{"CompetitionUnqiueIdentifier": "league",
            "LastRefreshTime": {0}, "OptInStatus": "{1}", "TierLeagueEnabled": true,
            "TimePeriod0MD5": "p0", "TimePeriod0StartTime": {2}, "TimePeriod0EndTime": {3},
            "TimePeriod1MD5": "p1", "TimePeriod1StartTime": {3}, "TimePeriod1EndTime": {4},
            "TimePeriod2MD5": "p2", "TimePeriod2StartTime": {4}, "TimePeriod2EndTime": {5},
            "TimePeriod3MD5": "p3", "TimePeriod3StartTime": {5}, "TimePeriod3EndTime": {6}
            {7}}}]}})",
            now, status, now - 2000, now - 1000, now + 1000, now + 2000, now + 3000, extra);
        // The extra text lands behind the last member, so it must begin with a comma. It is passed
        // as an argument to the formatting, so its braces are not doubled as those in the template
        // are.
        ASSERT_TRUE(client.ProcessJson("csrcrcompetitions", "getCompetitionsConfig", json));
    }
    // The entries belong to p1, the period that Configure makes current. The default checksum
    // matches no real data, so a test that wants a finished download must pass a real one.
    static std::string Opponent(int number, const std::string& user, const std::string& file = "f",
                                const std::string& checksum = "c") {
        return fmt::format(
            R"({{"LeagueGuid": "g", "TimePeriodMD5": "p1", "LeagueGameNumber": {}, "UniqueIdentifier": "{}",
            "OpponentName": "Name", "GameDataFilename": "{}", "GameDataChecksum": "{}"}})",
            number, user, file, checksum);
    }
    // The result tells whether the client took the list. The first argument is the number of the
    // next game as the server sees it.
    bool Opponents(int next, const std::vector<std::string>& list) {
        return client.ProcessJson(
            "csrcrcompetitions", "getNextLeagueOpponents",
            fmt::format(R"({{"Success": true, "CompetitionIdentifier": "league",
                "TimePeriodMD5": "p1", "LeagueNextGameNumber": {}, "Opponents": [{}]}})",
                        next, fmt::join(list, ",")));
    }
};

TEST_F(CompetitionsClientTest, BeforeAnyListEveryCompetitionIsUnknown) {
    EXPECT_FALSE(client.hasRetrievedCompetitions());
    EXPECT_EQ(client.GetUserTier("league"), 0);
    EXPECT_EQ(client.GetUserCountryName("league"), "<unknown>");
    EXPECT_FALSE(client.IsTierLeaugeEnabled("league"));
    EXPECT_FALSE(client.GetLeaderboard("league", Type::kLeagueLeaderboard));

    ASSERT_TRUE(client.ProcessJson("csrcrcompetitions", "getCompetitionsConfig",
                                   R"({"Success": true, "Competitions": []})"));
    // An empty list is still an answer: having retrieved the competitions does not mean that there
    // are any.
    EXPECT_TRUE(client.hasRetrievedCompetitions());
    EXPECT_FALSE(client.ProcessJson("csrcrcompetitions", "getCompetitionsConfig",
                                    R"({"Success": false, "Competitions": []})"));
    EXPECT_FALSE(client.ProcessJson("csuxmetrics", "getCompetitionsConfig", "{}"));
}

TEST_F(CompetitionsClientTest, PeriodsAndStatusComeFromTheConfiguration) {
    // Whatever is no status the client knows and reads as not opted in. Activity in p0 counts as
    // activity in the previous period, as p1 is the current one.
    Configure(R"(, "CurrentTier": 4, "PeriodsOfActivity": ["p0"], "TierLeagueRewards": [])",
              "Whatever");
    const auto league = client.GetCompetition("league");
    ASSERT_TRUE(league);
    EXPECT_EQ(league->OptInStatus(), Status::NotOptedIn);
    EXPECT_EQ(league->GetCurrentTimePeriodIndex(), 1);
    EXPECT_EQ(league->CurrentTimePeriodMD5(), "p1");
    EXPECT_EQ(league->PreviousTimePeriodMD5(), "p0");
    EXPECT_TRUE(league->UserActiveInPreviousPeriod());
    // Empty rewards in the configuration are reported as none, so callers need not tell the two
    // apart.
    EXPECT_FALSE(league->LeagueLeaderboardRewards());
    EXPECT_FALSE(league->TimeToRefreshConfig());
    EXPECT_EQ(client.GetUserTier("league"), 4);

    // False does not mean that nothing happened: the wish to opt in is now pending. The
    // competition fetched earlier shows it, so that object is the client's own and not a snapshot.
    EXPECT_FALSE(client.OptIntoCompetition("league", 0, 1));
    EXPECT_TRUE(league->PendingOptIn());
    // The second call must not queue another request while the first is still pending.
    const int queued = client.PendingRequestCount();
    client.OptIntoCompetition("league", 0, 1);
    EXPECT_EQ(client.PendingRequestCount(), queued);
    EXPECT_FALSE(client.SetLeaderboardScore("league", 5));

    // The name filter is decoded while the configuration is read, so bad Base64 surfaces here as
    // an exception. The list from before stays in place.
    EXPECT_THROW(client.ProcessJson("csrcrcompetitions", "getCompetitionsConfig",
                                    R"({"Success": true, "Competitions": [
                                        {"ProfanityFilterBase64": "not base64!"}]})"),
                 std::invalid_argument);
    EXPECT_TRUE(client.GetCompetition("league"));
}

TEST_F(CompetitionsClientTest, ProfanityPassesStopOnceNothingChanges) {
    struct Case {
        const char *pattern, *text, *censored;
    };
    // Matched text is starred character by character, but spaces and punctuation stay. The first
    // pattern matches the two spaces together with the word, and only the four letters become
    // stars.
    const Case cases[] = {
        {R"(\s*grot)", "Big  grot Man", "Big  **** Man"},
        {"grot", "grotgrot", "********"},
        {"", "Ann Lee", "Ann Lee"},         // matches the empty text everywhere
        {R"(\**)", "A*B", "A*B"},           // matches its own stars
        {"[!-/ ]+", "Jo - Ed", "Jo - Ed"},  // matches only kept punctuation
        {"o|\\*o", "oo", "**"},
    };
    for (const Case& c : cases) {
        // Each configuration replaces the filter of the case before.
        Configure(fmt::format(R"(, "ProfanityFilterBase64": "{}")", Base64(c.pattern)));
        EXPECT_EQ(client.ApplyProfanityFilter("league", c.text), c.censored) << c.pattern;
    }
    Configure();
    // Without a filter, or for a competition that is not known, the text comes back unchanged.
    EXPECT_EQ(client.ApplyProfanityFilter("league", "grot"), "grot");
    EXPECT_EQ(client.ApplyProfanityFilter("elsewhere", "grot"), "grot");
}

TEST_F(CompetitionsClientTest, LeaderboardsAreTakenWholeOrNotAtAll) {
    Configure(R"(, "GlobalLeaderboardEnabled": true)");
    const auto answer = [&](const std::string& boards) {
        return client.ProcessJson(
            "csrcrcompetitions", "getLeaderboardData",
            R"({"Success": true, "CompetitionIdentifier": "league", "TimePeriodMD5": "p1",
                "PreviousTimePeriodMD5": "p0", )" +
                boards + "}");
    };
    // The answer is accepted, but this competition also has its league board enabled, which is
    // missing here. So the global board is not stored either.
    EXPECT_TRUE(answer(R"("GlobalLeaderboard": {"TopScores": []})"));
    EXPECT_FALSE(client.GetLeaderboard("league", Type::kGlobalLeaderboard));

    std::vector<Type> raised;
    // Added after the incomplete answer, so the list holds just what the complete one raises: one
    // event for each stored board.
    Api::Events().OnLeaderboardUpdated.Add(
        &client, [&](const std::string&, Type type) { raised.push_back(type); });
    const std::string user = User();
    // The user's row has no CO, unlike the other one, and so counts as no score set, although it
    // has a rank. SplitValue travels as text and is read as the number 3.
    EXPECT_TRUE(answer(R"("GlobalLeaderboard": {"TopScores": []},
        "TierLeagueLeaderboard": {"SplitValue": "3", "TopScores": [
            {"ID": "x", "SC": 50, "RK": 1, "CO": 1}, {"ID": ")" +
                       user + R"(", "SC": 0, "RK": 2}]})"));
    const auto league = client.GetLeaderboard("league", Type::kLeagueLeaderboard);
    ASSERT_TRUE(league);
    EXPECT_EQ(league->SplitValueAsInt(), 3);
    EXPECT_TRUE(league->Scores[1].IsLocalPlayerScore);
    EXPECT_FALSE(league->Scores[1].HasSetAScore);
    EXPECT_EQ(league->LocalPlayerScore.TablePosition, 2);
    // The answer names the previous period but brings no board for it, so there is none to return.
    EXPECT_FALSE(client.GetPreviousPeriodLeaderboard("league", Type::kLeagueLeaderboard));
    EXPECT_THAT(raised, testing::ElementsAre(Type::kGlobalLeaderboard, Type::kLeagueLeaderboard));
}

TEST_F(CompetitionsClientTest, TheNextOpponentFollowsTheGameNumber) {
    Configure();
    // Game 3 lies before the next game number 4 and is passed over, which makes b the next
    // opponent. Not yet played does not mean ready: its game data has still to be downloaded.
    EXPECT_TRUE(Opponents(4, {Opponent(3, "a"), Opponent(4, "b"), Opponent(5, "c")}));
    ASSERT_TRUE(client.GetNextOpponentNotYetPlayed("league"));
    EXPECT_EQ(client.GetNextOpponentNotYetPlayed("league")->UniqueIdentifier, "b");
    EXPECT_FALSE(client.IsNextOpponentReadyToPlay("league"));

    // A download with the wrong bytes asks for a new list; the right ones make it ready.
    const std::vector<uint8_t> bytes = {1, 2, 3};
    // The checksum in the list is the MD5 of the file's bytes, and a download has to match it
    // before the opponent can be played.
    const std::string checksum = Cloud::Rpc::CalculateMD5ByteArray(bytes);
    EXPECT_TRUE(Opponents(4, {Opponent(4, "b", "f", checksum), Opponent(5, "c")}));
    // The three strings name the competition, the opponent and the file, which is how the finished
    // download finds its entry.
    client.UserFileDownloadComplete("LeagueData", {"league", "b", "f"}, {9});
    EXPECT_FALSE(client.IsNextOpponentReadyToPlay("league"));
    client.UserFileDownloadComplete("LeagueData", {"league", "b", "f"}, bytes);
    ASSERT_TRUE(client.IsNextOpponentReadyToPlay("league"));

    // A refreshed list keeps what was fetched for the same file.
    EXPECT_TRUE(Opponents(4, {Opponent(4, "b", "f", checksum), Opponent(5, "c")}));
    const auto b = client.GetNextLeagueOpponentReadyToBePlayed("league");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GameData, bytes);

    EXPECT_TRUE(client.SetLeagueOpponentResult("league", b, 105.9));
    // Reporting the result of game 4 moves the client on to game 5 without waiting for a new list.
    EXPECT_EQ(client.GetNextOpponentNotYetPlayed("league")->UniqueIdentifier, "c");
    // The server's number 2 is behind the client's 5, perhaps because a result is still on its
    // way. The client never goes back, or a played game would be offered again.
    EXPECT_TRUE(Opponents(2, {Opponent(5, "c")}));
    EXPECT_EQ(client.LeagueNextGameNumber("p1"), 5);

    // One entry without a file name makes the whole list refused. Number and opponents stay as
    // they were, with c as the only entry.
    EXPECT_FALSE(Opponents(6, {Opponent(6, "d"), Opponent(7, "e", "")}));
    EXPECT_EQ(client.LeagueNextGameNumber("p1"), 5);
    EXPECT_EQ(client.LeagueOpponents("p1")->size(), 1u);
    EXPECT_FALSE(client.SetLeagueOpponentResult("league", nullptr, 1));
}

TEST_F(CompetitionsClientTest, RewardsAreHeldOldestFirstAndCollectedOnce) {
    Configure(R"(, "CurrentTier": 4)");
    using Tolvane::Cloud::ServerTesting;
    const auto post = [&](const std::string& payload, int64_t lifetime) {
        ServerTesting::PostServerMessage(User().c_str(), Api::kRewardMessageType, payload.c_str(),
                                         lifetime);
    };
    // The league update raises the user from tier 4 to 5. The reward has two contents, of which
    // the client keeps the currency and leaves out the badge.
    const std::string promotion = R"({"Message": "Well played", "CompetitionIdentifier": "league",
        "ResultMessages": [{"Type": "LeagueUpdate", "Entity": "tLeague", "Value": 5, "ValueChange": 1},
        {"Type": "LBReward", "Entity": "tLeague", "Rank": 0, "Reward": {"Version": 3, "Contents": [
            {"Type": "Currency", "ID": "Cash", "Amount": 500}, {"Type": "Badge", "ID": "x"}]}}]})";
    post(promotion, 86400);
    // The pause gives the later messages a later time, so that oldest first has a definite result.
    RunSeconds(2);
    post(R"({"CompetitionIdentifier": "league", "ResultMessages": []})", 86400);
    post(R"({"CompetitionIdentifier": "league", "ResultMessages": []})", 1);
    post("not json", 86400);
    post(R"({"ResultMessages": []})", 86400);
    // Long enough for the message with a lifetime of 1 to expire. The text that is not JSON and
    // the message without a competition are dropped as well, which leaves two of the five.
    RunSeconds(3);
    client.RefreshRewards();

    const auto* blocks = client.GetPendingRewardsForCompetition("league");
    ASSERT_TRUE(blocks);
    ASSERT_EQ(blocks->size(), 2u);  // the expired and the unreadable ones are gone
    const RewardData& first = blocks->front();
    EXPECT_EQ(first.FooterText, "Well played");
    ASSERT_EQ(first.RewardMessages.size(), 2u);
    EXPECT_EQ(first.RewardMessages[0].Type, RewardData::RewardMessageType::kLeagueUpdate);
    ASSERT_TRUE(first.RewardMessages[1].MesssageRewards);
    EXPECT_EQ(first.RewardMessages[1].MesssageRewards->size(), 1u);

    // A copy is needed, because collecting removes the block that first refers to. For the same
    // reason the pending list is asked for again below and the old pointer is not used.
    const std::string guid = first.RewardGuid;
    EXPECT_TRUE(client.MarkPendingRewardForCompetitionAsCollected("league", guid));
    EXPECT_EQ(client.GetUserTier("league"), 5);
    EXPECT_EQ(client.GetPendingRewardsForCompetition("league")->size(), 1u);
    // The collected block is no longer held, so its promotion cannot be applied twice.
    client.MarkPendingRewardForCompetitionAsCollected("league", guid);
    // The tier is looked up from a held block, so a guid that was already collected finds nothing
    // and the tier stays at 5.
    EXPECT_FALSE(client.UpdateCurrentTierFromPromotionMessage("league", guid));
    EXPECT_EQ(client.GetUserTier("league"), 5);
    EXPECT_EQ(client.GetPendingRewardsForCompetition("league")->size(), 1u);
}

TEST_F(CompetitionsClientTest, TheControllerFindsTheRunningCompetition) {
    auto& controller =
        Engine::SceneObject::Create("Controller").AddComponent<OnlineCompetitionController>();
    EXPECT_FALSE(controller.IsReady());
    Configure(R"(, "TierLeagueUpdates": [{"StartRank": 0, "EndRank": 2, "ChangeAmount": 1},
        {"StartRank": 17, "EndRank": 19, "ChangeAmount": -1}])",
              "WaitingForGameData");
    // The competition counts as active because one of its periods is running; the user need not
    // have opted in.
    EXPECT_EQ(controller.GetActiveCompetitionId(), "league");
    EXPECT_EQ(controller.GetPendingCompetitionId(), "league");
    EXPECT_FALSE(controller.IsOptedIn());
    EXPECT_FALSE(controller.IsFullyReady());
    // Ranks 0 to 2 move up, and both ends count: 2 - 0 + 1 = 3. The range from 17 to 19 has a
    // negative change and is not included.
    EXPECT_EQ(controller.GetNumberOfPromotedTeams(), 3);

    controller.CompetitionId = "another";
    // An ID that the configuration lacks gives an empty one. Being ready depends on the list
    // having arrived, not on the chosen competition being in it.
    EXPECT_EQ(controller.GetCompetitionId(), "");
    EXPECT_TRUE(controller.IsReady());
}

}  // namespace
