/*
 * Stages short situations and checks the whistle, its reason, the man named and the faceoff spot,
 * as well as possession memory, goal credit and the goalie's refusal to save. Offside and icing
 * are in force unless a test turns them off, which it does when they would interrupt what it
 * measures. The stoppage check has to be called while the stop state is current, because it plays
 * that state out and goes on to the draw.
 */
#include "engine/core/random.h"
#include "fixtures/match_test.h"
#include "match/rink/rink_out_of_bounds.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/possession_keeping.h"
#include "players/brain/player_state_manager.h"
#include "players/goalie/goalie_state_manager.h"

namespace HockeyBase {
namespace {

using enum RinkFaceoffLocation;
using Reason = StopPlayInfo::Reason;

class RulesTest : public Testing::MatchTest {
protected:
    RulesTest() { StartStagedPlay(); }

    /// The whistle has just gone; plays on through the stoppage to the draw.
    void ExpectStoppage(Reason reason, const Player& offender, RinkFaceoffLocation spot) {
        ASSERT_EQ(State(), "Period.OutOfPlay.StopPlayNormal");
        EXPECT_EQ(stoppages.back().StopReason, reason);
        EXPECT_EQ(stoppages.back().TargetPlayer, &offender);
        // This call runs the match until the state changes and returns the time that took, so the
        // state has to be checked before it.
        EXPECT_NEAR(SecondsUntilStateChanges(), 2, 0.1f);
        ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
        // Spots are named from the home side's view whoever offended, so an away goalie's freeze
        // is drawn at an Offensive spot.
        EXPECT_LT(Engine::Distance(puck->RinkPosition(), GetPosition(spot, 1)), 0.01f);
    }

    void SendWingerInEarly() {
        GivePuck(Home(), {-5, 3});
        Place(Home(Position::RightWing), {6, 6});
        // The winger crosses the line at 7.64 while the puck stays at z 3 with the man who was
        // given it.
        Carry(Home(Position::RightWing), {6, 11});
    }

    void IceThePuck(Player& firstToIt) {
        GivePuck(Home(), {5, -10});
        Launch({5, 0, -8}, {0, 0, 30});
        // From -8 to 28 is 36 units, at least 1.2 seconds at a speed of 30, so the limit of 2
        // leaves room for slowing down.
        ASSERT_TRUE(RunUntil([&] { return puck->Position().z > 28; }, 2));
        GivePuck(firstToIt, {5, 29});
    }
};

TEST_F(RulesTest, CarryingInBehindATeamMateIsOffside) {
    SendWingerInEarly();
    Carry(Home(), {-5, 9});
    // The man named is the one who brought the puck in, not the winger who was waiting ahead of
    // it.
    ExpectStoppage(Reason::Offside, Home(), NeutralOffensiveLeft);
}

TEST_F(RulesTest, ADumpInIsOffsideOnlyOnceAnAttackerPlaysItOrItGoesIn) {
    SendWingerInEarly();
    Launch({-5, 0, 5}, {0, 0, 10});
    RunSeconds(1);
    GivePuck(Away(), {-5, 16});
    // The attacker's touch comes after the defender's, which has already ended the delayed
    // offside.
    GivePuck(Home(Position::RightWing), {-5, 16});
    EXPECT_TRUE(clock->inPlay) << "a defender had played it first";

    // The puck is sent back out over the line so that the next dump-in is a fresh entry.
    Launch({-5, 0, 9}, {0, 0, -10});
    RunSeconds(0.5f);
    SendWingerInEarly();
    Launch({0, 0, 5}, {0, 0, 30});
    ASSERT_TRUE(RunUntil([&] { return !clock->inPlay; }, 2));
    // The shot goes into the net, but with the winger in early it brings the whistle and no goal.
    EXPECT_EQ(home->score, 0);
    ExpectStoppage(Reason::Offside, Home(), NeutralOffensiveLeft);
}

TEST_F(RulesTest, IcingIsCalledWhenAnOpposingSkaterTouchesItFirst) {
    rules->offsideRule = false;
    // Neither the opposing goalie nor a team mate of the shooter brings a call, so play must go on
    // through both before the third try is whistled.
    IceThePuck(Away(Position::Goalie));
    IceThePuck(Home(Position::LeftWing));
    EXPECT_TRUE(clock->inPlay);
    IceThePuck(Away());
    ExpectStoppage(Reason::Icing, Home(), DefensiveRight);
}

TEST_F(RulesTest, TheRuleBookSwitchesOffsideAndIcingOff) {
    rules->offsideRule = rules->icingRule = false;
    SendWingerInEarly();
    Carry(Home(), {-5, 9});
    IceThePuck(Away());
    EXPECT_TRUE(stoppages.empty());
}

TEST_F(RulesTest, AGoalieMayHoldThePuckForFiveSeconds) {
    Player& goalie = Away(Position::Goalie);
    GivePuck(goalie, {-1, 26});
    // Measuring the wait also plays it out, which leaves the match in the stop state that
    // ExpectStoppage requires.
    EXPECT_NEAR(SecondsUntilStateChanges(), 5, 0.1f);
    ExpectStoppage(Reason::FrozenPuck, goalie, OffensiveLeft);
}

TEST_F(RulesTest, AGoalieWhoSmothersItUnderPressureIsWhistledSoon) {
    Player& goalie = Home(Position::Goalie);
    // The opponent is about 1.64 from the goalie, and that pressure goes with a wait of about 0.55
    // seconds instead of the full 5.
    Place(Away(), {1.5f, -25});
    GivePuck(goalie, {0.5f, -26.3f});
    Wake(goalie);
    goalie.stateManager->SetPlayerPossession(true);
    dynamic_cast<GoalieStateManager&>(*goalie.stateManager).StartSmother();
    EXPECT_NEAR(SecondsUntilStateChanges(), 0.55f, 0.1f);
    ExpectStoppage(Reason::FrozenPuck, goalie, DefensiveRight);
}

TEST_F(RulesTest, APuckThatLeavesUntouchedIsDroppedInTheNeutralZone) {
    // With the memory of possession wiped there is no offender, and the draw goes to the neutral
    // spot on the side where the puck left.
    manager->possessionKeeping->ResetPersistentPossession();
    Launch({-9, 0, -20}, {-12, 12, 0});
    ASSERT_TRUE(RunToState("Period.OutOfPlay.StopPlayNormal", 1));
    EXPECT_EQ(manager->FaceoffLocation(), NeutralDefensiveLeft);
}

TEST_F(RulesTest, ASideKeepsPossessionThroughTheFirstSecondOfAPass) {
    GivePuck(Home(), {0, -3});
    match->SetPossessionPlayer(nullptr);
    RunSeconds(0.9f);
    EXPECT_EQ(manager->possessionKeeping->PossessionTeam(), home);
    EXPECT_EQ(manager->possessionKeeping->PreviousPossessionPlayer(), &Home());
    // This brings the total to 1.1 seconds, so the memory has to lapse between 0.9 and 1.1, and
    // the team and the player are forgotten together.
    RunSeconds(0.2f);
    EXPECT_EQ(manager->possessionKeeping->PossessionTeam(), nullptr);
    EXPECT_EQ(manager->possessionKeeping->PreviousPossessionPlayer(), nullptr);
}

TEST_F(RulesTest, GoalsAreCreditedFromWhoHadThePuck) {
    rules->offsideRule = rules->icingRule = false;
    ScoredGoalInfo goal;
    manager->goalKeeping->OnGoalScored.Add(nullptr,
                                           [&](const ScoredGoalInfo& info) { goal = info; });

    // Capitals are home skaters, in the order they had it; then the scorer and the assists.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ABCa", "CBA"}, {"BaC", "C--"}, {"AaBC", "CB-"}, {"ab", "a--"}, {"", "---"}};
    for (const auto& [holders, credits] : cases) {
        SCOPED_TRACE(holders);
        // A letter is an index into the positions: A is position 0 at home and a is position 0
        // away. Capitals sort before small letters, so one comparison picks the side.
        const auto named = [&](char letter) -> Player* {
            if (letter == '-') return nullptr;
            return letter < 'a' ? &Home(static_cast<Position>(letter - 'A'))
                                : &Away(static_cast<Position>(letter - 'a'));
        };
        // Without this, holders from the previous case could still earn an assist.
        manager->possessionKeeping->ResetPersistentPossession();
        for (const char holder : holders) match->SetPossessionPlayer(named(holder));
        Launch({0, 0, 25}, {0, 0, 20});
        ASSERT_TRUE(RunUntil([&] { return !clock->inPlay; }, 1));

        EXPECT_EQ(goal.ScoringPlayer, named(credits[0]));
        EXPECT_EQ(goal.AssistPlayer, named(credits[1]));
        EXPECT_EQ(goal.SecondAssistPlayer, named(credits[2]));
        EXPECT_EQ(goal.OwnGoal(), credits[0] == 'a');
        StartStagedPlay();
    }
    // Own goals and goals that nobody is credited with count for the home side too.
    EXPECT_EQ(home->score, 5);
    EXPECT_EQ(stats->GetWorstGoalDifference(away), -5);
}

TEST_F(RulesTest, TheComputersGoalieStopsSavingFromTheUsersSixthFruitlessShot) {
    home->humanControl = match->AIGoalieForceMissAssist = true;
    const auto& goalie = dynamic_cast<GoalieStateManager&>(*Away(Position::Goalie).stateManager);
    puck->OnShot(std::nullopt);  // nobody's
    for (int shot = 1; shot <= 6; ++shot) {
        // The check comes before the shot, so after five fruitless shots the goalie must still be
        // saving, and the sixth tips him.
        EXPECT_FALSE(goalie.IgnoreSaving()) << shot;
        GivePuck(Home(), {0, 0});
        puck->OnShot(std::nullopt);
        RunFrames();
    }
    EXPECT_TRUE(goalie.IgnoreSaving());
    // A goal by the user clears the run of fruitless shots, so the goalie saves again.
    Score(Home());
    StartPlay();
    RunFrames();
    EXPECT_FALSE(goalie.IgnoreSaving());
}

}  // namespace
}  // namespace HockeyBase
