/*
 * Tests of the league as the game meets it, through remote calls whose JSON answers are checked
 * against the next call. Each test starts the cloud in the fixture's constructor, opts the user
 * in, stores and announces a team file, asks for opponents and reports results. Time is then moved
 * past the end of a period to see scores frozen, tiers changed and rewards paid. The server keeps
 * the state between calls and across a reopen, so the order of calls within a test matters, and
 * the cloud has to be started again after each reopen.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "backend/api/host.h"
#include "backend/api/objects.h"
#include "engine/core/time.h"
#include "engine/serial/encodings.h"
#include "sdk/community/cloud/user_messaging.h"
#include "sdk/core/file_transfers.h"
#include "sdk/core/rpc.h"
#include "sdk/economy_test.h"

namespace Testing {

namespace {

using Json = nlohmann::json;
using namespace Tolvane::Cloud;
using namespace Tolvane::Cloud::Files;
using Tolvane::Cloud::UserMessaging::UserMessagingManager;

constexpr const char* kLeague = "trial-league";

/// The stand-in server's league, asked as the game asks it, with the catalogue's small group of
/// three computer-run users and one-day periods.
class LeagueServerTest : public EconomyTest {
protected:
    LeagueServerTest() { StartCloud(); }

    // A failed ASSERT_TRUE returns from this function only, so the calling test goes on with an
    // unfinished request; the failure is still recorded.
    template <class T>
    void Complete(T& request) {
        const Engine::Wait wait = request.Connect();
        ASSERT_TRUE(RunUntil(wait.condition, 40));
    }

    // Takes the request by value because the league's identifier is written into it. A call that
    // fails in any way gives a null Json. Indexing such a temporary null by key gives null again,
    // so a failed call shows up as a mismatch in the comparison instead of ending the test.
    Json Ask(const char* method, Json request = Json::object()) {
        request["CompetitionIdentifier"] = kLeague;
        RemoteProcedureCall call("csrcrcompetitions", method, request.dump(), true);
        Complete(call);
        return call.IsAnyError() ? Json() : Json::parse(call.JSONResponse().value());
    }

    // Reads the first competition of the list. No error is turned into null here, unlike in Ask,
    // so this is for calls that are expected to succeed.
    Json Config() {
        RemoteProcedureCall call("csrcrcompetitions", "getCompetitionsConfig", "{}", true);
        Complete(call);
        return Json::parse(call.JSONResponse().value())["Competitions"][0];
    }

    /// The teams that the game would make, here plain bytes named after their key.
    void ProvideTeams() {
        // The host hands over this text, and it has to be given back with freeUnmanagedArray. The
        // parse makes its own copy, which lives as long as the loop.
        char* wanted = Native::tolvaneHost_getWantedLeagueTeamsR();
        for (const Json& team : Json::parse(wanted)) {
            const std::string key = team["Key"], bytes = "team " + key;
            EXPECT_TRUE(Native::tolvaneHost_provideLeagueTeam(
                key.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                static_cast<int32_t>(bytes.size())));
        }
        Native::freeUnmanagedArray(wanted);
        // Nothing may be left wanting after one pass: each team listed above has been accepted.
        EXPECT_EQ(Native::tolvaneHost_countWantedLeagueTeams(), 0);
    }

    /// Opted in, with a team uploaded and announced.
    void Join() {
        // Readiness takes both the opt-in and an announced file, so the answer to the last call
        // proves that the whole sequence worked. An assertion that fails here ends Join and not
        // the test that called it.
        Ask("optUserIntoCompetition", {{"InitialTier", 1}, {"InitialExperienceLevel", 0}});
        ProvideTeams();
        UserFileUploader upload(kFile, false, std::vector<uint8_t>{1, 2, 3});
        Complete(upload);
        ASSERT_EQ(Ask("setNewDataAvailable", {{"Filename", kFile}})["OptInStatus"],
                  "ReadyToParticipate");
    }

    // Copies the period, league, game number and opponent from what the server handed out, since
    // these tell it which game is meant. Calling this twice with the same opponent and points
    // therefore sends the same result again. The opponent's points are fixed at 0.
    Json Report(const Json& opponent, int points) {
        return Ask("setLeagueOpponentResult", {{"TimePeriodMD5", opponent["TimePeriodMD5"]},
                                               {"LeagueGuid", opponent["LeagueGuid"]},
                                               {"LeagueGameNumber", opponent["LeagueGameNumber"]},
                                               {"OpponentID", opponent["UniqueIdentifier"]},
                                               {"UserPoints", points},
                                               {"OpponentPoints", 0}});
    }

    // Gives -1 when the board has no row for the current user, which no score reported in these
    // tests can equal.
    static double OwnScore(const Json& board) {
        for (const Json& row : board["TopScores"]) {
            if (row["ID"] == User()) return row["SC"];
        }
        return -1;
    }

    /// Seconds until the period that runs now ends.
    double UntilPeriodEnd() {
        // Both times come from one answer, so the server's own clock is the measure and no time
        // passes between the two readings.
        const Json config = Config();
        return config["TimePeriod1EndTime"].get<double>() - config["LastRefreshTime"].get<double>();
    }

    // The folder and the lower-case name are both part of what the server accepts; the same name
    // in capitals is refused further down.
    static constexpr const char* kFile = "rcrleaguedata/0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0";
};

TEST_F(LeagueServerTest, TheConfigurationHasFourPeriodsAroundTheCurrentOne) {
    const Json config = Config();
    EXPECT_EQ(config["CompetitionUnqiueIdentifier"], kLeague);
    EXPECT_TRUE(config["TierLeagueEnabled"]);
    // The filter travels as base64, so the test compares the decoded bytes, which spell the
    // pattern (?i)dolt.
    EXPECT_EQ(Engine::FromBase64(config["ProfanityFilterBase64"].get<std::string>()),
              std::vector<uint8_t>({'(', '?', 'i', ')', 'd', 'o', 'l', 't'}));
    const double now = config["LastRefreshTime"];
    std::set<std::string> ids;
    // Period 0 is the one before, 1 the one running now, and 2 and 3 are still to come. Each must
    // start strictly after the one before it ends, so there is a gap between neighbours.
    for (int index = 0; index < 4; ++index) {
        const std::string period = "TimePeriod" + std::to_string(index);
        ids.insert(config[period + "MD5"].get<std::string>());
        EXPECT_LT(config[period + "StartTime"].get<double>(), config[period + "EndTime"]);
        if (index > 0)
            EXPECT_GT(config[period + "StartTime"].get<double>(),
                      config["TimePeriod" + std::to_string(index - 1) + "EndTime"]);
    }
    // A set drops duplicates, so four entries mean that no two periods share an identifier.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_LE(config["TimePeriod1StartTime"].get<double>(), now);
    EXPECT_GT(config["TimePeriod2StartTime"].get<double>(), now);
    for (const char* list : {"GlobalLeaderboardRewards", "TierLeagueUpdates", "PeriodsOfActivity"})
        EXPECT_TRUE(config[list].is_array()) << list;
    EXPECT_EQ(config["TierLeagueRewards"][0]["Reward"]["Contents"],
              Json::parse(R"([{"Type": "Currency", "ID": "Cash", "Amount": 100},
                              {"Type": "Item", "ID": "GoldPack", "Amount": 1}])"));
}

TEST_F(LeagueServerTest, AUserIsReadyOnceOptedInWithAFileInEitherOrder) {
    EXPECT_EQ(Config()["OptInStatus"], "NotOptedIn");
    UserFileUploader upload(kFile, false, std::vector<uint8_t>{9});
    Complete(upload);
    // The announcement comes before the opt-in and does not opt the user in, yet it is remembered:
    // the opt-in below finds the file and answers ReadyToParticipate at once.
    EXPECT_EQ(Ask("setNewDataAvailable", {{"Filename", kFile}})["OptInStatus"], "NotOptedIn");
    const Json joined =
        Ask("optUserIntoCompetition", {{"InitialTier", 2}, {"InitialExperienceLevel", 1}});
    EXPECT_EQ(joined["OptInStatus"], "ReadyToParticipate");
    EXPECT_EQ(joined["CurrentTier"], 2);
    EXPECT_EQ(joined["CurrentExperienceLevel"], 1);

    // The other device has announced no file, so its opt-in has to wait. Going back to the first
    // device then shows that the two states are kept apart.
    UseDevice("other");
    EXPECT_EQ(Ask("optUserIntoCompetition", {{"InitialTier", 0}})["OptInStatus"],
              "WaitingForGameData");
    EXPECT_EQ(Config()["OptInStatus"], "WaitingForGameData");
    UseDevice(nullptr);

    Reopen();
    StartCloud();
    EXPECT_EQ(Config()["OptInStatus"], "ReadyToParticipate");
    // Opting in again leaves the tier alone: the 0 sent here does not replace the 2 from the first
    // time.
    EXPECT_EQ(Ask("optUserIntoCompetition", {{"InitialTier", 0}})["CurrentTier"], 2);
}

TEST_F(LeagueServerTest, ANameThatIsNotTheCallersOwnLeagueFileIsRefused) {
    Ask("optUserIntoCompetition");
    UserFileUploader upload("profilepic/me.png", false, std::vector<uint8_t>{9});
    Complete(upload);
    // One name for each reason to refuse: a path that climbs out of the folder, an uploaded file
    // from another folder, capitals in the identifier, a well-formed name that this test never
    // uploaded, and no name at all. Each gets a proper answer with Success false, not a failed
    // call.
    for (const char* name : {"rcrleaguedata/../../cloud.db", "profilepic/me.png",
                             "rcrleaguedata/0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0", kFile, ""}) {
        const Json answer = Ask("setNewDataAvailable", {{"Filename", name}});
        EXPECT_FALSE(answer["Success"]) << name;
    }
    EXPECT_EQ(Config()["OptInStatus"], "WaitingForGameData");
    // The user id of a download is held to the same rule: "../" in front of the user's own id ends
    // in an HTTP error.
    UserFileDownloader hostile("../" + User(), kFile, false);
    Complete(hostile);
    EXPECT_TRUE(hostile.IsHTTPError());
}

TEST_F(LeagueServerTest, NumbersThatNoTierOrCountCanHoldAreRefused) {
    // Each value would be lost or changed in a plain conversion: 1e300 fits no integer, 4294967297
    // is 2^32 + 1 and would wrap to 1 in 32 bits, 2.5 has a fraction, "3" is text, and 1e19 is
    // beyond the largest signed 64-bit number, about 9.2e18.
    const struct {
        const char* method;
        Json request;
    } kCases[] = {
        {"optUserIntoCompetition", {{"InitialTier", 1e300}}},
        {"optUserIntoCompetition", {{"InitialExperienceLevel", -1e300}}},
        {"optUserIntoCompetition", {{"InitialTier", 4294967297u}}},
        {"setUserTier", {{"Tier", 2.5}}},
        {"setUserExperienceLevel", {{"ExperienceLevel", "3"}}},
        {"setLeagueOpponentResult", {{"LeagueGameNumber", 1e19}, {"UserPoints", 1}}},
    };
    // Ask works on a copy, so the request printed on failure is the one in the table, without the
    // league's identifier.
    for (const auto& [method, request] : kCases)
        EXPECT_TRUE(Ask(method, request).is_null()) << method << " " << request.dump();
    // A refused call must leave no trace, so the user is still not opted in. A whole number
    // written as 2.0 is then accepted as 2.
    EXPECT_EQ(Config()["OptInStatus"], "NotOptedIn");
    EXPECT_EQ(Ask("optUserIntoCompetition", {{"InitialTier", 2.0}})["CurrentTier"], 2);
}

TEST_F(LeagueServerTest, OpponentsComeInOrderWithTheChecksumOfTheirStoredFiles) {
    Join();
    std::vector<std::string> met;
    int next = 0;
    for (int game = 0; game < 7; ++game) {
        const Json answer = Ask("getNextLeagueOpponents");
        // Each answer offers two different opponents, for the games `next` and `next + 1`. Only
        // the first is played, so the second one's number comes up again as the first in the
        // following round.
        ASSERT_EQ(answer["LeagueNextGameNumber"], next);
        const Json& opponents = answer["Opponents"];
        ASSERT_EQ(opponents.size(), 2u);
        EXPECT_NE(opponents[0]["UniqueIdentifier"], opponents[1]["UniqueIdentifier"]);
        EXPECT_EQ(opponents[1]["LeagueGameNumber"], next + 1);
        met.push_back(opponents[0]["UniqueIdentifier"]);

        // The file is fetched under the opponent's id, not the user's, and its MD5 must match the
        // checksum that came with the opponent.
        UserFileDownloader file(opponents[0]["UniqueIdentifier"].get<std::string>(),
                                opponents[0]["GameDataFilename"].get<std::string>(), false);
        Complete(file);
        const std::string bytes = file.ReceivedString().value();
        EXPECT_EQ(opponents[0]["GameDataChecksum"], Engine::Md5Hex(bytes));
        EXPECT_THAT(bytes, HasSubstr("team " + met.back()));

        const Json reported = Report(opponents[0], 10);
        // The answer to a report already carries the following game: after game 0 it gives 1, both
        // as the next number and on its first opponent.
        EXPECT_EQ(reported["LeagueNextGameNumber"], ++next);
        EXPECT_EQ(reported["Opponents"][0]["LeagueGameNumber"], next);
    }
    // The three meet the user in turn, never one twice running.
    for (size_t game = 1; game < met.size(); ++game) EXPECT_NE(met[game], met[game - 1]);
    // Seven games are enough to see the cycle: games 0 to 2 meet three different opponents, and
    // game 3 meets the one from game 0 again.
    EXPECT_EQ(std::set(met.begin(), met.begin() + 3).size(), 3u);
    EXPECT_EQ(met[3], met[0]);
}

TEST_F(LeagueServerTest, AResultSentAgainCountsOnceAndAnOldOneIsTakenWithoutCounting) {
    Join();
    const Json first = Ask("getNextLeagueOpponents")["Opponents"][0];
    const Json answer = Report(first, 105);
    // The result is sent three times in all, and the score stays 105 instead of growing to 210 and
    // 315.
    for (int retry = 0; retry < 2; ++retry)
        EXPECT_EQ(OwnScore(Report(first, 105)["TierLeagueLeaderboard"]), 105);
    EXPECT_EQ(answer["LeagueNextGameNumber"], 1);
    const Json board = answer["TierLeagueLeaderboard"];
    EXPECT_EQ(board["SplitValue"], "1");
    // Four rows: the user and the three computer-run users of the group.
    EXPECT_EQ(board["TopScores"].size(), 4u);
    EXPECT_EQ(board["TopScores"][0]["RK"], 1);

    // Moves past the end of the period in which the first result was reported. The late report of
    // 50 still succeeds, so the game need not send it again, but the score on the board stays 105.
    Wait(UntilPeriodEnd() + 10);
    const Json late = Report(first, 50);
    EXPECT_TRUE(late["Success"]);
    EXPECT_GE(late["TierLeagueLeaderboard"]["LastRefreshTime"].get<double>(),
              Config()["TimePeriod1EndTime"].get<double>());
    EXPECT_EQ(OwnScore(late["TierLeagueLeaderboard"]), 105);
}

TEST_F(LeagueServerTest, APeriodThatEndedWhileClosedIsSettledAndPaysOnceWhenRead) {
    Join();
    const Json opponents = Ask("getNextLeagueOpponents")["Opponents"];
    const std::string period = opponents[0]["TimePeriodMD5"];
    Report(opponents[0], 500);
    Report(opponents[1], 500);
    // Taken before the period is settled, so that the difference below is the reward alone.
    const int64_t cash = Balance("Cash");

    // The remaining time is asked of the server before the game closes. Three further days pass on
    // top of it, so the period played is no longer even the previous one when the game opens
    // again.
    Reopen(UntilPeriodEnd() + 3 * kDay);
    StartCloud();
    Pump();
    std::vector<std::shared_ptr<UserMessaging::UserMessage>> messages;
    for (const auto& message : UserMessagingManager::GetMessages("__rcrReward"))
        messages.push_back(message);
    ASSERT_EQ(messages.size(), 1u);
    const auto message = messages.front();
    const Json payload = Json::parse(message->Payload().value());
    EXPECT_EQ(payload["CompetitionIdentifier"], kLeague);
    const Json& update = payload["ResultMessages"][0];
    EXPECT_EQ(update["Type"], "LeagueUpdate");
    // Rank is 0 here, where the first row of a board has RK 1. The new tier is 2, a change of 1
    // from the tier 1 that Join asked for.
    EXPECT_EQ(update["Rank"], 0);
    EXPECT_EQ(update["Value"], 2);
    EXPECT_EQ(update["ValueChange"], 1);
    EXPECT_EQ(payload["ResultMessages"][1]["Reward"]["Version"], 3);
    EXPECT_GT(message->ExpiryTime(), Engine::Time::UtcNow());

    // Reading twice succeeds twice but pays once: the balance grows by the 100 Cash of the tier
    // reward, not by 200. The reopen below checks that neither the payment nor the message is made
    // a second time.
    EXPECT_TRUE(message->ReadMessage());
    EXPECT_TRUE(message->ReadMessage());
    EXPECT_EQ(Balance("Cash"), cash + 100);
    Reopen();
    StartCloud();
    Pump();
    EXPECT_EQ(Balance("Cash"), cash + 100);
    EXPECT_EQ(std::ranges::distance(UserMessagingManager::GetMessages("__rcrReward")), 1);

    const Json config = Config();
    EXPECT_EQ(config["CurrentTier"], 2);
    EXPECT_EQ(config["PeriodsOfActivity"], Json::array({period}));
    // Periods without play have gone by since, so period 0 is a later one than the period that was
    // played; only the latter is listed as active.
    EXPECT_EQ(config["TimePeriod0MD5"].get<std::string>() == period, false);
}

}  // namespace

}  // namespace Testing
