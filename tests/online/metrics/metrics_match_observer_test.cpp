/*
 * Plays matches through the real match scene and checks what the observer counts and which events
 * reach the analytics log. A test starts a match with Begin, causes goals, shots or rule calls by
 * hand, then runs PlayOut to get back to the menus before it reads the log. Saved statistics and
 * settings decide which events go out, so tests that change them do so before Begin. The zone test
 * stands apart and needs no match.
 */
#include "online/metrics/metrics_match_observer.h"

#include <gmock/gmock.h>

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "controls/human/human_game_controls.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "match/rink/goal.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettingsAccessor;

using Online::MetricsMatchObserver;

using Shell::UserStatsAccessor;

namespace {

using namespace HockeyBase;
using Location = MetricsMatchObserver::ShotLocationType;
using testing::HasSubstr;
using testing::Not;

TEST(MetricsMatchObserverZones, AShotsZoneIsSeenFromTheEndTheUserAttacks) {
    struct Case {
        Engine::Vector2 at;
        float heading;
        Location zone;
    };
    // With a heading of -1 the rink is turned half round before the zone is chosen. The point (5,
    // -20) then counts as (-5, 20), which is forward left, while (5, 20) with a heading of 1 is
    // forward right.
    const Case cases[] = {
        {{5, 20}, 1, Location::ForwardRight},   {{-5, 20}, 1, Location::ForwardLeft},
        {{5, -20}, -1, Location::ForwardLeft},  {{0, 27.2f}, 1, Location::BehindGoalLine},
        {{0, 17.928902f}, 1, Location::Center}, {{-4.42f, 0}, 1, Location::BackLeft},
        {{0, -5}, 1, Location::BackCenter},     {{0, 10}, 1, Location::Center},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MetricsMatchObserver::LocationOf(test.at, test.heading), test.zone)
            << test.at.x << ", " << test.at.y;
}

class MetricsMatchObserverTest : public Testing::FrontEndTest {
protected:
    Match& Begin() {
        Match& match = StartMatch();
        observer = match.FindObserver<MetricsMatchObserver>();
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the match.
        EXPECT_TRUE(observer);
        EXPECT_TRUE(RunUntil([&] { return State(match) == "Period.InPlay"; }, 60));
        return match;
    }
    static std::string State(const Match& match) {
        return match.StateManager->StateMachine.CurrentPath();
    }
    /// Plays each period out, skipping what waits, until the menus are back. A level match would
    /// go to a shootout.
    void PlayOut(Match& match) {
        // The condition does the work as well as the waiting: at each check it shortens or skips
        // whatever state the match is in. It looks for a Match in the scene first, because the
        // reference must not be used once the match has gone.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!Engine::Scenes::FindComponent<Match>()) return true;
                const std::string state = State(match);
                // Leaving a sliver of time lets the period end through the game's own clock, so
                // the usual end-of-period events are still reported.
                if (state == "Period.InPlay")
                    match.StateManager->timeKeeping->remainingTime = 0.001f;
                if (state == "Intro" || state.ends_with("Replay") || state.ends_with("Stats") ||
                    state.ends_with("MatchResults") || state == "PostMatch")
                    match.StateManager->Skip(true);
                return false;
            },
            120))
            << State(match);
        RunSeconds(1);
    }
    /// A shot by the user that the computer's goalie stops.
    static void SavedShot(Match& match) {
        // The order matters: the shooter must have the puck for the shot to be the user's, and the
        // shot must be under way when the puck meets the goalie for it to count as a save.
        Player& shooter = *match.HumanTeam()->GetActivePlayer(PlayerPosition::Center);
        match.SetPossessionPlayer(&shooter);
        match.GetPuck()->OnShot(std::nullopt);
        match.GetPuck()->OnHitPlayer(
            &match.AITeam()->GetActivePlayer(PlayerPosition::GoalieOrExtra)->Object());
    }
    /// Sends the puck into the computer's net.
    static void Goal(Match& match) {
        const Engine::Vector3 net = match.AITeam()->CurrentTeamObjects().goal->Object().Position();
        // The puck is placed 1.5 in front of the net and sent at it, whichever end that is. For a
        // net at z = 26 it starts at 24.5 with a speed of 12; for one at -26 it starts at -24.5
        // with -12.
        const float towards = net.z > 0 ? 1.0f : -1.0f;
        // Possession is given up first, so that no player holds the puck while it is moved.
        match.PuckGoesLoose();
        match.GetPuck()->ResetPuck({net.x, 0.3f, net.z - towards * 1.5f});
        match.GetPuck()->SetVelocity({0, 0, towards * 12});
    }
    // Null until Begin finds it in the match. It belongs to the match, so it must not be used
    // after PlayOut.
    MetricsMatchObserver* observer = nullptr;
};

TEST_F(MetricsMatchObserverTest, AFirstMatchReportsItsPeriodsGoalsAndCountsInOrder) {
    Match& match = Begin();
    // A club promoted twice since.
    Championship::ChampionshipManager::Active<Championship::FranchiseLeague>()->SaveData->Level = 2;
    Goal(match);
    ASSERT_TRUE(RunUntil([&] { return match.HumanTeam()->score == 1; }, 5));
    // A goal interrupts play, so the test waits for it to resume before it causes the events to be
    // counted.
    ASSERT_TRUE(RunUntil([&] { return State(match) == "Period.InPlay"; }, 60)) << State(match);
    MatchStateManager& states = *match.StateManager;
    Player& user = *match.HumanTeam()->GetActivePlayer(PlayerPosition::LeftWing);
    Player& computer = *match.AITeam()->GetActivePlayer(PlayerPosition::Center);
    for (int i = 0; i < 2; ++i) states.icingKeeping->OnIcing({&user});
    states.offsideKeeping->OnOffside({&computer});
    // The user starts three checks and lands one, giving a total of 3 and a success count of 1.
    // The computer's own check must leave the user's total at 3.
    for (int i = 0; i < 3; ++i) match.OnBodyCheckStarted(&user);
    match.OnBodyCheckSucceeded(&user, &computer);
    match.OnBodyCheckStarted(&computer);
    SavedShot(match);
    SavedShot(match);
    EXPECT_EQ(observer->UserShotOutcomeCount(MetricsMatchObserver::ShotOutcomeType::Save), 2);
    // The presses come from the controls, a quick one and one held.
    auto& controls = *match.FindObserver<WexmoorGameControls::HumanGameControls>();
    // The counts so far are subtracted, so that only the presses made here are compared. The first
    // press ends at once and the second lasts half a second, which makes two presses and one hold.
    const int presses = observer->UserPokeCheckPresses, holds = observer->UserPokeCheckHolds;
    controls.OnActionTriggeredPokeCheckChaseStart();
    controls.OnActionTriggeredPokeCheckChaseEnd();
    controls.OnActionTriggeredPokeCheckChaseStart();
    RunSeconds(0.5f);
    controls.OnActionTriggeredPokeCheckChaseEnd();
    EXPECT_EQ(observer->UserPokeCheckPresses - presses, 2);
    EXPECT_EQ(observer->UserPokeCheckHolds - holds, 1);
    PlayOut(match);

    const std::string log = AnalyticsLog();
    size_t at = 0;
    for (const char* event : {"START_GAME", "GOAL_SCORED", "FTF_CompletePeriod", "PERIOD_END",
                              "FTF_CompleteMatch", "PLAYED_GAME", "FTF_End"}) {
        // Each search starts where the previous event was found, so an event that occurs only
        // earlier in the log counts as missing.
        const size_t found = log.find(event, at);
        ASSERT_NE(found, std::string::npos) << event << " is missing or out of order in\n" << log;
        at = found;
    }
    // The puck went in with no scorer: the side that attacks that net scored.
    const std::string goal = log.substr(log.find("GOAL_SCORED"));
    // The text is cut at the line's end, so a later event cannot supply the attribute.
    EXPECT_THAT(goal.substr(0, goal.find('\n')), HasSubstr("userscored=1"));
    const std::string played = log.substr(log.find("PLAYED_GAME"));
    // The space after each value keeps "=1 " from matching a longer number such as 12, and the
    // space before leaguelevel keeps it from matching the tail of a longer name.
    for (const char* count :
         {"usericingcount=2 ", "aioffsidecount=1 ", "userbodychecktotal=3 ",
          "userbodychecksuccess=1 ", "usershotoutcomesave=2 ", "userscore=1 ", " leaguelevel=2 "})
        EXPECT_THAT(played, HasSubstr(count)) << played;
    const std::string period = log.substr(log.find("PERIOD_END"));
    // Cutting the line off at its end may remove what follows the last attribute, so a space is
    // added to let that one match too.
    EXPECT_THAT(period.substr(0, period.find('\n')) + " ", HasSubstr(" leaguelevel=2 "));
}

TEST_F(MetricsMatchObserverTest, AfterThreeMatchesNoGoalOrPeriodIsReported) {
    // The matches are counted as completed before Begin, so the match played here is the fourth.
    for (int i = 0; i < 3; ++i) UserStatsAccessor::MatchCompleted();
    Match& match = Begin();
    Goal(match);
    ASSERT_TRUE(RunUntil([&] { return match.HumanTeam()->score == 1; }, 5));
    PlayOut(match);
    const std::string log = AnalyticsLog();
    EXPECT_THAT(log, HasSubstr("PLAYED_GAME"));
    for (const char* event : {"GOAL_SCORED", "PERIOD_END", "FTF_CompletePeriod", "CompleteMatch"})
        EXPECT_THAT(log, Not(HasSubstr(event)));
}

TEST_F(MetricsMatchObserverTest, OptedOutOnlyUsageGoalsGoOut) {
    // The setting must change before the match begins, since START_GAME would otherwise already be
    // in the log.
    UserSettingsAccessor::Instance().SetSendStats(false);
    Match& match = Begin();
    Goal(match);
    ASSERT_TRUE(RunUntil([&] { return match.HumanTeam()->score == 1; }, 5));
    PlayOut(match);
    const std::string log = AnalyticsLog();
    EXPECT_THAT(log, HasSubstr("FTF_CompleteMatch"));
    for (const char* event : {"START_GAME", "PERIOD_END", "PLAYED_GAME"})
        EXPECT_THAT(log, Not(HasSubstr(event)));
}

}  // namespace
