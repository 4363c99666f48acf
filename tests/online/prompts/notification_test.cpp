/*
 * Tests which notifications get scheduled when the player leaves the game, with what delay, and
 * that coming back withdraws them. A test writes its entries into a small scene, loads it, and
 * reads back what the handler last scheduled. The first test also moves a simulated clock on, to
 * see which notifications have come up.
 */
#include "backend/api/simulation.h"
#include "engine/scene/scenes.h"
#include "online/online_test.h"
#include "online/prompts/notification_handler.h"

namespace {

namespace Native = Tolvane::Native;
using Seconds = NotificationHandler::Seconds;

class NotificationTest : public Testing::OnlineTest {
protected:
    // The entries are pasted below a key indented by eight spaces, so the indentation inside the
    // tests' raw strings is part of the YAML. Callers must use the handler returned last, since a
    // second call loads the scene again.
    NotificationHandler& Start(const std::string& entries) {
        WriteContent("trial/notifications.yaml",
                     "objects:\n  - name: Notifications\n    components:\n      "
                     "NotificationHandler:\n        Notifications:\n" +
                         entries);
        Engine::Scenes::LoadNow("trial/notifications");
        RunFrames();
        return *NotificationHandler::Instance();
    }
    static std::vector<std::pair<std::string, double>> Delays(const NotificationHandler& handler) {
        std::vector<std::pair<std::string, double>> delays;
        for (const auto& scheduled : handler.LastScheduled())
            delays.emplace_back(scheduled.id, scheduled.delay.count() / 3600);
        return delays;
    }
};

TEST_F(NotificationTest, LeavingTheGameSchedulesTheEntriesThatApplyAndComingBackCancelsThem) {
    // The entry named shortened asks for 48 hours but is expected at 2, which is the effect of
    // ShortenTime.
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
    // The clock stands one minute past two hours: late enough for shortened at 2 hours, too early
    // for soon at 3.
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("shortened"));
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("soon"));

    application->SetPaused(false);
    // One more hour makes 3:01 since leaving, when soon would be showing if the return had not
    // withdrawn it.
    Native::tolvaneSimulation_moveClock(3600);
    RunSeconds(1.5F);
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("soon"));  // cancelled on return
}

TEST_F(NotificationTest, AFromStartDelayCountsTheSessionAndATextNeedingAMissingRewardIsNotSent) {
    // A pointer, because it has to be set again after the second Start, which a reference does not
    // allow.
    NotificationHandler* handler = &Start(R"(
          - {Id: back, Type: Always, TimeInHours: 24, MinimumHours: 1, FromStartTime: true, Message: Notifications/ComeBack}
          - {Id: reward, Type: ShortTermRewardReady, TimeInHours: 4, Message: Notifications/ShortTermReward}
)");
    RunSeconds(60);
    handler->ShowNotifications();
    // Neither the club to name nor a short-term reward: no text goes out with a placeholder.
    EXPECT_TRUE(handler->LastScheduled().empty());

    handler = &Start(R"(
          - {Id: back, Type: Always, TimeInHours: 24, MinimumHours: 1, FromStartTime: true, Message: Notifications/EnergyFull}
)");
    RunSeconds(60);
    handler->ShowNotifications();
    ASSERT_EQ(handler->LastScheduled().size(), 1U);
    // FromStartTime counts the 24 hours from the start of the session, so the 60 seconds already
    // played come off: 86400 - 60 = 86340 seconds, with one second of tolerance.
    EXPECT_NEAR(handler->LastScheduled()[0].delay.count(), 24 * 3600 - 60, 1);
}

}  // namespace
