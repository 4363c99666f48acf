/*
 * Runs one test for each of the game's own notifications. Each case pairs an id with a function
 * that brings a career into the state calling for that notification; the test then pauses the
 * application, which schedules what applies, and looks the id up in the handler's list. It moves
 * the simulated clock to just before the due time and then just past it, to see that the
 * notification appears when it should and not sooner.
 */
#include <fmt/format.h>

#include <functional>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "competitions/franchise/franchise_league_definition.h"
#include "competitions/objectives/objective_list.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/stages/league_team.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/scene/application.h"
#include "fixtures/career_test.h"
#include "online/notifications/notification_handler.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/economy/currency.h"

using Championship::ObjectiveManager;
using Club::EconomyController;
using Economy::Pack;
using Economy::RewardPackSlotsManager;
using Online::NotificationHandler;

using Club::Franchise;
using Club::FranchiseTeamManager;

namespace {

namespace Native = Tolvane::Native;
using Tolvane::Economy::CurrencyCollection;

// Declared early because Case holds a function that takes this fixture, while the fixture needs
// the whole of Case as its parameter type.
class NotificationListTest;

/// Each of the game's own notifications, from a club in the state that calls for it: the user
/// leaves the game, and the stand-in shows it once the clock reaches its time.
struct Case {
    // It also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* id;
    std::function<void(NotificationListTest&)> arrange;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Case. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Case& trial, std::ostream* out) {
    *out << trial.id;
}

class NotificationListTest : public Testing::CareerTest, public testing::WithParamInterface<Case> {
public:
    /// Plays all but the last two matches of the season, with this score each time.
    void PlayToTheLastTwo(int ours, int theirs) {
        const auto* table = League().GetLeague(0);
        // Each opponent is met TimesToPlay times. In a table of 8 rows with 2 meetings that makes
        // 7 * 2 = 14 matches, of which 12 are played here.
        const int matches = (table->GetNumberOfRows() - 1) * League().Definition().TimesToPlay;
        for (int match = 0; match < matches - 2; ++match) Play(ours, theirs);
    }
    /// One point short of the last promotion place.
    void JustBelowPromotion() {
        PlayToTheLastTwo(0, 2);
        const auto* table = League().GetLeague(0);
        // Rows count from zero, so with two promoted the last promotion place is row 1. If that
        // team has 20 points, the user's is given 19.
        const auto* edge = table->GetRow(League().Definition().NumberPromoted - 1);
        table->FindTeamById(League().GetUserTeamId())->TablePoints = edge->TablePoints - 1;
    }
};

/// The running period of the online league ends in 30 hours, and the next begins an hour later.
void OptIntoOnlineLeague(NotificationListTest&) {
    auto* client = WexmoorPackages::RecurringLeaderboardsAndLeagues::
        RecurringLeaderboardsAndLeaguesApi::instance();
    const int64_t now = WexmoorPackages::RecurringLeaderboardsAndLeagues::SecondsNow2001();
    // Counted in hours from now, the four periods run from -60 to -30, -30 to 30, 31 to 61 and 61
    // to 91. The second is the running one, and the hour between 30 and 31 belongs to none.
    const int64_t hour = 3600, end = now + 30 * hour;
    client->ProcessJson(
        "csrcrcompetitions", "getCompetitionsConfig",
        fmt::format(
            R"({{"Success": true, "Competitions": [{{"CompetitionUnqiueIdentifier": "online_league",
        "LastRefreshTime": {0}, "OptInStatus": "ReadyToParticipate",
        "TimePeriod0MD5": "p0", "TimePeriod0StartTime": {1}, "TimePeriod0EndTime": {2},
        "TimePeriod1MD5": "p1", "TimePeriod1StartTime": {2}, "TimePeriod1EndTime": {3},
        "TimePeriod2MD5": "p2", "TimePeriod2StartTime": {4}, "TimePeriod2EndTime": {5},
        "TimePeriod3MD5": "p3", "TimePeriod3StartTime": {5}, "TimePeriod3EndTime": {6}}}]}})",
            now, now - 60 * hour, now - 30 * hour, end, end + hour, end + 31 * hour,
            end + 61 * hour));
}

TEST_P(NotificationListTest, LeavingTheGameLeavesItBehindAndTheClockBringsIt) {
    RunSeconds(2);
    GetParam().arrange(*this);
    // The change just made gets two frames to take effect before leaving the game fixes the
    // schedule.
    RunFrames(2);
    application->SetPaused(true);
    const NotificationHandler& handler = *NotificationHandler::Instance();
    // The list is searched by the id of each entry. Finding nothing ends the test at the next
    // check, before the result is dereferenced.
    const auto scheduled = std::ranges::find(handler.LastScheduled(), std::string(GetParam().id),
                                             &NotificationHandler::Scheduled::id);
    ASSERT_NE(scheduled, handler.LastScheduled().end());
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_EQ(scheduled->body.find('{'), std::string::npos) << scheduled->body;

    const auto seconds = static_cast<int64_t>(scheduled->delay.count());
    // The clock stops a minute short of the due time, then moves two minutes on. For a delay of
    // 3600 seconds that is 3540, when nothing may show, and then 3660, when it must. The minute's
    // margin covers the time that the test itself takes.
    Native::tolvaneSimulation_moveClock(seconds - 60);
    RunSeconds(1.5F);
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification(GetParam().id));
    Native::tolvaneSimulation_moveClock(120);
    RunSeconds(1.5F);
    EXPECT_TRUE(Native::tolvaneSimulation_openNotification(GetParam().id));
}

// For notifications that need no change to the career as the fixture starts it.
void Nothing(NotificationListTest&) {}

INSTANTIATE_TEST_SUITE_P(
    EveryTrigger, NotificationListTest,
    testing::Values(
        Case{"pack_ready",
             [](NotificationListTest&) {
                 // Both steps are asserted, so a refused slot or unlock is reported here and not
                 // just as a missing notification later.
                 const auto slot = RewardPackSlotsManager::AddPack(Pack::PackType::Silver, 0);
                 ASSERT_TRUE(slot);
                 ASSERT_TRUE(RewardPackSlotsManager::UnlockItemInSlot(*slot));
             }},
        Case{"daily_pack",
             [](NotificationListTest&) {
                 // Uses up one free reward, so that there is a next one to wait for.
                 EconomyController::Instance()->GetFreeRewardsAvailableCurrency()->DeductCurrency(
                     "test", 1);
             }},
        Case{"daily_goals_left", Nothing},
        Case{"daily_goals_new",
             [](NotificationListTest&) {
                 // Goals that are not in progress are left as they are. With the rest completed,
                 // what remains to announce is the next set.
                 for (const auto& objective : *ObjectiveManager::Instance()->Data->Daily)
                     if (objective->IsInProgress()) objective->SetCompleted();
             }},
        Case{"close_to_promotion", [](NotificationListTest& t) { t.JustBelowPromotion(); }},
        Case{"close_to_title", [](NotificationListTest& t) { t.PlayToTheLastTwo(3, 1); }},
        Case{"relegation_fight", [](NotificationListTest& t) { t.PlayToTheLastTwo(0, 2); }},
        Case{"new_season", Nothing}, Case{"free_reward", Nothing},
        Case{"arena_built",
             [](NotificationListTest&) {
                 // The currency is awarded before the purchase so that the purchase can succeed.
                 // The bought arena is then set as the one being built, and the club is saved.
                 CurrencyCollection::GetCurrency("Blueprints")->AwardCurrency("test", 20);
                 ASSERT_TRUE(EconomyController::Instance()->BuyItem("stadium_02"));
                 Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
                 club.StadiumInfo().SetBuildItem("stadium_02");
                 club.Save();
             }},
        Case{"arena_idle", Nothing},
        Case{"energy_full",
             [](NotificationListTest&) {
                 // Energy has to be below full for there to be a moment when it is full again.
                 CurrencyCollection::GetCurrency("Energy")->DeductCurrency("test", 3);
             }},
        Case{"online_last_day", OptIntoOnlineLeague}, Case{"online_ended", OptIntoOnlineLeague},
        Case{"online_started", OptIntoOnlineLeague}, Case{"come_back", Nothing}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.id); });

}  // namespace
