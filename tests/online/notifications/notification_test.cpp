/*
 * Checks how the notification handler turns its configured entries into scheduled notifications.
 * Each test loads a small scene holding only the entries it needs, then leaves the game, closes it
 * or calls ShowNotifications directly, and compares the delays or moves the simulated clock to see
 * what appears. The entries left out matter as much as those sent: ones due too soon, ones whose
 * game state is missing and ones whose text cannot be filled in.
 */
#include <fmt/format.h>

#include "backend/api/simulation.h"
#include "engine/scene/scenes.h"
#include "online/notifications/notification_handler.h"
#include "online/online_test.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;

using Online::NotificationHandler;

namespace {

namespace Native = Tolvane::Native;
using Seconds = NotificationHandler::Seconds;

class NotificationTest : public Testing::OnlineTest {
protected:
    // The entries go into the file as they are, so their indentation is part of the YAML and must
    // place them beneath the Notifications key. Each call loads the scene anew, so a handler from
    // an earlier call must not be used afterwards.
    NotificationHandler& Start(const std::string& entries) {
        WriteContent("trial/notifications.yaml",
                     "objects:\n  - name: Notifications\n    components:\n      "
                     "NotificationHandler:\n        Notifications:\n" +
                         entries);
        Engine::Scenes::LoadNow("trial/notifications");
        // Frames run before the instance is read, so that the components of the new scene have
        // started.
        RunFrames();
        return *NotificationHandler::Instance();
    }
    // Gives each id with its delay in hours, in the handler's own order: 10800 seconds becomes 3.
    // The expected lists must therefore be in that order too.
    static std::vector<std::pair<std::string, double>> Delays(const NotificationHandler& handler) {
        std::vector<std::pair<std::string, double>> delays;
        for (const auto& scheduled : handler.LastScheduled())
            delays.emplace_back(scheduled.id, scheduled.delay.count() / 3600);
        return delays;
    }
};

TEST_F(NotificationTest, LeavingTheGameSchedulesTheEntriesThatApplyAndComingBackCancelsThem) {
    // Two of the seven entries are to survive. "soon" keeps its 3 hours, while "shortened" asks
    // for 48 but is allowed to shorten, and comes out at 2.
    NotificationHandler& handler = Start(R"(
          - {Id: soon, Type: Always, TimeInHours: 3, Message: Notifications/EnergyFull}
          - {Id: shortened, Type: ShortTermRewardReady, TimeInHours: 48, ShortenTime: true, Message: Notifications/EnergyFull}
          - {Id: at_once, Type: Always, TimeInHours: 0, Message: Notifications/EnergyFull}
          - {Id: pack, Type: CardPack, MinimumHours: 0, Message: Notifications/PackReady}
          - {Id: goals, Type: UnfinishedDailyGoals, MinimumHours: 2, Message: Notifications/DailyGoalsLeft}
          - {Id: league, Type: NewSeason, TimeInHours: 24, Message: Notifications/NewSeason}
          - {Id: online, Type: OnlineTournamentEnded, Message: Notifications/OnlineEnded}
)");
    application->SetPaused(true);
    // Under five seconds, and entries whose game state is missing, are left out.
    EXPECT_EQ(Delays(handler),
              (std::vector<std::pair<std::string, double>>{{"soon", 3}, {"shortened", 2}}));
    // The stand-in shows each at its time.
    Native::tolvaneSimulation_moveClock(2 * 3600 + 60);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("shortened"));
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("soon"));

    application->SetPaused(false);
    // This takes the clock a minute past three hours, when "soon" would have appeared had it not
    // been cancelled.
    Native::tolvaneSimulation_moveClock(3600);
    RunSeconds(1.5F);
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("soon"));  // cancelled on return
}

TEST_F(NotificationTest, ClosingTheGameLeavesThemToo) {
    Start(R"(
          - {Id: soon, Type: Always, TimeInHours: 3, Message: Notifications/EnergyFull}
)");
    // The game closes without being paused by the test first, so closing alone must leave the
    // entry scheduled.
    Reopen();
    Native::tolvaneSimulation_moveClock(3 * 3600 + 60);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("soon"));
}

TEST_F(NotificationTest, AFromStartDelayCountsTheSessionAndATextNeedingAMissingRewardIsNotSent) {
    NotificationHandler* handler = &Start(R"(
          - {Id: back, Type: Always, TimeInHours: 24, MinimumHours: 1, FromStartTime: true, Message: Notifications/ComeBack}
          - {Id: reward, Type: ShortTermRewardReady, TimeInHours: 4, Message: Notifications/ShortTermReward}
)");
    RunSeconds(60);
    handler->ShowNotifications();
    // Neither the club to name nor a short-term reward: no text goes out with a placeholder.
    EXPECT_TRUE(handler->LastScheduled().empty());

    // The same timing as "back" above, with a text that has nothing to fill in. That it is now
    // sent shows that the text, not the delay, held the first one back.
    handler = &Start(R"(
          - {Id: back, Type: Always, TimeInHours: 24, MinimumHours: 1, FromStartTime: true, Message: Notifications/EnergyFull}
)");
    RunSeconds(60);
    handler->ShowNotifications();
    ASSERT_EQ(handler->LastScheduled().size(), 1U);
    // The delay counts from the start of the session, so the 60 seconds already played come off
    // it: 86400 - 60 = 86340 seconds, give or take one.
    EXPECT_NEAR(handler->LastScheduled()[0].delay.count(), 24 * 3600 - 60, 1);
}

TEST_F(NotificationTest, OnlineTournamentEntriesFollowThePeriodsOfTheCompetitionTheUserIsIn) {
    using namespace WexmoorPackages::RecurringLeaderboardsAndLeagues;
    auto& client =
        Engine::SceneObject::Create("Client").AddComponent<RecurringLeaderboardsAndLeaguesApi>();
    Engine::SceneObject::Create("Controller").AddComponent<OnlineCompetitionController>();
    // The running period ends in `hoursLeft`, and the next begins an hour after that.
    const auto configure = [&](int hoursLeft, const char* status) {
        // With 20 hours left, the running period spans -30 to 20 hours from now, and the next two
        // span 21 to 51 and 51 to 81. A failed ASSERT in here leaves the lambda and not the test.
        const int64_t now = SecondsNow2001(), hour = 3600, end = now + hoursLeft * hour;
        ASSERT_TRUE(client.ProcessJson(
            "csrcrcompetitions", "getCompetitionsConfig",
            fmt::format(
                R"({{"Success": true, "Competitions": [{{"CompetitionUnqiueIdentifier": "league",
            "LastRefreshTime": {0}, "OptInStatus": "{1}",
            "TimePeriod0MD5": "p0", "TimePeriod0StartTime": {2}, "TimePeriod0EndTime": {3},
            "TimePeriod1MD5": "p1", "TimePeriod1StartTime": {3}, "TimePeriod1EndTime": {4},
            "TimePeriod2MD5": "p2", "TimePeriod2StartTime": {5}, "TimePeriod2EndTime": {6},
            "TimePeriod3MD5": "p3", "TimePeriod3StartTime": {6}, "TimePeriod3EndTime": {7}}}]}})",
                now, status, now - 60 * hour, now - 30 * hour, end, end + hour, end + 31 * hour,
                end + 61 * hour)));
    };
    NotificationHandler& handler = Start(R"(
          - {Id: last_day, Type: OnlineTournament1DayLeft, MinimumHours: 1, Message: Notifications/OnlineLastDay}
          - {Id: ended, Type: OnlineTournamentEnded, Message: Notifications/OnlineEnded}
          - {Id: started, Type: OnlineTournamentStarted, Message: Notifications/OnlineStarted}
)");
    struct Case {
        int hoursLeft;
        const char* status;
        std::vector<std::pair<std::string, double>> expected;
    };
    // Delays are in hours. The last-day entry falls 24 hours before the end, so 30 hours left
    // gives 6 and 20 would give -4. The "ended" entry comes ten minutes after the end, hence the
    // 10.0 / 60, and "started" comes with the next period, an hour after the end.
    const Case cases[] = {
        // Less than a day left: the last-day entry would lie in the past.
        {20, "ReadyToParticipate", {{"ended", 20 + 10.0 / 60}, {"started", 21}}},
        {30, "ReadyToParticipate", {{"last_day", 6}, {"ended", 30 + 10.0 / 60}, {"started", 31}}},
        // Exactly the minimum is not enough.
        {25, "ReadyToParticipate", {{"ended", 25 + 10.0 / 60}, {"started", 26}}},
        // A user whose team the server has not yet taken is not in.
        {30, "WaitingForGameData", {}},
    };
    for (const Case& c : cases) {
        configure(c.hoursLeft, c.status);
        handler.ShowNotifications();
        const auto delays = Delays(handler);
        // The sizes must agree before the loop, which indexes both lists by the same number.
        ASSERT_EQ(delays.size(), c.expected.size()) << c.hoursLeft << " " << c.status;
        for (size_t i = 0; i < delays.size(); ++i) {
            EXPECT_EQ(delays[i].first, c.expected[i].first);
            // The tolerance is 0.01 hours, or 36 seconds. It covers the time between setting the
            // periods and scheduling, yet is far below the ten minutes that set "ended" apart from
            // the end itself.
            EXPECT_NEAR(delays[i].second, c.expected[i].second, 0.01) << delays[i].first;
        }
    }

    // The last case left the user waiting and not taking part, so the competition is set up again
    // before the clock is tried.
    configure(30, "ReadyToParticipate");
    application->SetPaused(true);
    // The clock moves in three steps: to 6 hours 1 minute, past the last-day entry at 6 hours; to
    // 30 hours 11 minutes, past "ended" at 30 hours 10 but short of "started" at 31; and then an
    // hour more.
    Native::tolvaneSimulation_moveClock(6 * 3600 + 60);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("last_day"));
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("ended"));
    Native::tolvaneSimulation_moveClock(24 * 3600 + 10 * 60);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("ended"));
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("started"));
    Native::tolvaneSimulation_moveClock(3600);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("started"));
}

}  // namespace
