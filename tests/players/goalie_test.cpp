/*
 * Shoots at a staged goalie, counts goals and saves through the match's events, and compares them
 * with the chances that his save state computes. Shoot is the common path: it lets him settle,
 * tells him of the shot, optionally fixes his two random draws, and runs until the puck has
 * arrived. The remaining tests follow what he does with a puck he holds, smothers or finds lying
 * on him.
 */
#include "engine/physics/rigid_body.h"
#include "match/rink/goal.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "players/goalie/goalie_player.h"
#include "players/goalie/goalie_save_states.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/on_puck/puck_flight.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

// The counters run through a whole test, so a test that shoots more than once compares them with
// their earlier values or allows for the sum.
class GoalieTest : public PlayersTest {
protected:
    void SetUp() override {
        Stage();
        Us().teamDifficultySettings->goalieSavePercentageAdjustment = 0;
        // The cast to a reference throws if the player in goal is not a GoaliePlayer, so a wrong
        // setup ends here and not in a null pointer later.
        goalie = &dynamic_cast<GoaliePlayer&>(Join(Our(Position::Goalie), At(0, -26.6f)));
        // Goals are counted here and not by the match, so that play goes on.
        manager->goalKeeping->SetEnabled(false);
        Us().CurrentTeamObjects().goal->onPuckEnteredGoal.Add(nullptr, [this] { ++goals; });
        match->OnShotSaved.Add(nullptr, [this] { ++saves; });
    }

    /// From ten metres, after he has had time to set himself. `dice` are his two draws.
    void Shoot(float x, float height, std::initializer_list<float> dice = {}) {
        // The puck first lies still at -17 while he takes his stance; without the wait the shot
        // would meet him halfway into position.
        Launch(World(0, 0, -17), {});
        RunSeconds(0.8f);
        // Aims at the goal line, y = -27.165, which is 10.165 m from the puck. At 40 m/s the
        // flight takes about 0.25 s, so the 0.35 s run below covers it.
        const Vector3 velocity = LobTo(Their(), At(x, -27.165f), height, 40);
        puck->SetVelocity(velocity);
        goalie->GetGoalieStateManager().StartSave(puck->Position(), velocity);
        // A low first draw makes the save and a low second one the catch: {0, 0} is caught, {0, 1}
        // is saved without a catch and {1, 1} is missed. With no dice given the draws stay random.
        Random::Script(dice);
        // The shot leaves the stick in the frame in which he hears of it.
        goalie->stateManager->Object().GetComponent<Animator>()->Advance(0);
        RunSeconds(0.35f);
    }
    bool HasPuck() const { return match->PossessionPlayer() == goalie; }

    GoaliePlayer* goalie = nullptr;
    int goals = 0;
    int saves = 0;
};
INSTANTIATE_TEST_SUITE_P(Players, GoalieTest, kBothDirections);

TEST_P(GoalieTest, GetsLowerAsThePuckComesAndComesOutWhenAlone) {
    struct Case {
        float puckY;
        Pose stance;
        float depth;  ///< from the goal line
    };
    // The nearer the puck, the lower and deeper he gets: about 3 m out and upright with the puck
    // at centre, half a metre out and in the butterfly with it at -20.
    for (const auto [puckY, stance, depth] : {Case{0, Pose::Skate, 3.02f},
                                              {-12, Pose::Crouch, 2.05f},
                                              {-17.5f, Pose::Crouch, 0.52f},
                                              {-20, Pose::Butterfly, 0.52f}}) {
        Launch(World(0, 0, puckY), {});
        RunSeconds(3);
        EXPECT_EQ(PoseOf(*goalie), stance) << puckY;
        EXPECT_NEAR(Where(*goalie).y + 27.165f, depth, 0.15f) << puckY;
    }
    // The puck is back at centre, but with an opponent near the goal he stays on his line: -26.645
    // is 0.52 m out, not the 3.02 m of the first case.
    Launch({}, {});
    Place(Their(), At(5, -22));
    RunSeconds(3);
    EXPECT_NEAR(Where(*goalie).y, -26.645f, 0.15f);
}

TEST_P(GoalieTest, ChancesFollowTimePlaceSkillAndScore) {
    struct Case {
        int low, high;
        float time;
        Vector2 spot;
        int deficit;
        float save, caught;
    };
    const auto& model = StateOf<GoalieStateSave>(*goalie);
    Perfect(*goalie);
    // `spot` runs from -1 to 1 each way, low to high in y, so its height decides whether SavingLow
    // or SavingHigh matters. The last two cases differ in the score alone: four goals behind
    // instead of two lifts the chance from 37.5 to 87.5.
    for (const Case& c : {Case{0, 0, 0.1f, {0, 0}, 0, 50, 52.63f},
                          {100, 100, 0.19f, {1, 1}, 0, 75, 0},
                          {100, 100, 0, {-1, -1}, 0, 65, 0},
                          {100, 100, 0.245f, {-0.5f, 1}, 0, 92.5f, 80},
                          {0, 100, 0.6f, {-1, 1}, 0, 100, 100},
                          {0, 100, 0.4f, {0, -1}, 0, 47.5f, 0},
                          {0, 0, 0.19f, {1, 1}, 2, 37.5f, 0},
                          {0, 0, 0.19f, {1, 1}, 4, 87.5f, 0}}) {
        goalie->playerData->SavingLow = c.low;
        goalie->playerData->SavingHigh = c.high;
        Them().score = c.deficit;
        const auto chances = model.ComputeSaveAndCatchPercentages(c.time, c.spot);
        EXPECT_NEAR(chances.savePercent, c.save, 0.01f);
        EXPECT_NEAR(chances.catchPercent, c.caught, 0.01f);
    }
}

TEST_P(GoalieTest, SavesAsOftenAsHisChancesSayAndOnlyWhatHeMissesScores) {
    constexpr int kShots = 150;
    const auto& model = StateOf<GoalieStateSave>(*goalie);
    float expected = 0;
    for (int shot = 0; shot < kShots; ++shot) {
        const int savesBefore = saves, goalsBefore = goals;
        const Vector2 aim(Random::Range(-0.8f, 0.8f), Random::Range(0.0f, 1.1f));
        Shoot(aim.x, aim.y);
        if (saves > savesBefore)
            EXPECT_EQ(goals, goalsBefore) << "a save let in " << aim.x << ", " << aim.y;

        // Where and when it crosses his plane, 1.32 m out.
        const float share = 1 - 1.32f / 10.165f;
        const Vector3 local(aim.x * share, aim.y * share + 0.04f, 0);
        // Adds up the chance of each shot; the sum is the number of saves to be expected over all
        // of them.
        expected +=
            model
                .ComputeSaveAndCatchPercentages(share * 10.165f / 40,
                                                goalie->GetNormalisedCalculatedSavePosition(local))
                .savePercent /
            100;
    }
    EXPECT_NEAR(saves, expected, 14);  // about three standard deviations
    EXPECT_GT(goals, 5);
}

TEST_P(GoalieTest, WhatHeMissesCanStillHitHimUnlessHeIsToldNotToSave) {
    // Both draws fail, yet the shot goes straight at his body and stops there, so it counts
    // neither as a save nor as a goal.
    Shoot(0.05f, 0.55f, {1, 1});
    EXPECT_EQ(saves + goals, 0);

    // Told to ignore shots he lets the same one through, which shows that it was his body that
    // stopped the first.
    goalie->GetGoalieStateManager().SetIgnoreSaving(true);
    Shoot(0.05f, 0.55f);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(goals, 1);
}

TEST_P(GoalieTest, ReachesForTheShotWithTheNearerHand) {
    const auto reach = [&](const char* hand, float x) {
        // Stays infinite if no save is reported, so a missed shot fails the comparison below.
        float nearest = kInfinity;
        const SceneObject& bone = *goalie->Object().FindDescendant(hand);
        // Measured at the instant of the save, against the point where the shot crosses his plane:
        // 0.87 of the way across and about 1.32 m out from the goal line. The handler is filed
        // under the goalie, so removing it leaves the fixture's counter in place.
        match->OnShotSaved.Add(
            goalie, [&] { nearest = Distance(bone.Position(), World(x * 0.87f, 0.9f, -25.85f)); });
        Shoot(x, 1, {0, 1});
        match->OnShotSaved.Remove(goalie);
        return nearest;
    };
    EXPECT_LT(reach("Bip001 L Hand", -0.6f), 0.35f);
    EXPECT_LT(reach("Bip001 R Hand", 0.6f), 0.35f);
}

TEST_P(GoalieTest, HoldsACatchWhileCrowdedAndThenPlaysItOut) {
    // The opponent beside him is what makes him hold on; once that man is moved away he may play
    // the puck.
    Place(Their(), At(1.6f, -25.6f));
    Shoot(-0.4f, 0.9f, {0, 0});
    ASSERT_TRUE(RunUntil([&] { return IsIn(*goalie, "HoldToChest"); }, 0.5f));
    RunSeconds(2);
    EXPECT_TRUE(HasPuck());
    EXPECT_EQ(PoseOf(*goalie), Pose::GoalieHoldToChest);
    EXPECT_EQ(goalie->stateManager->playerIK->desiredLeftHandWeight, 0);

    Place(Their(), At(8, -20));
    for (Player* mate : Us().ActiveRinkPlayers()) {
        if (mate != goalie) Join(*mate, mate->RinkPosition());
    }
    // Losing the puck is not enough: another player must have it. The save count then shows that
    // his own pass was not taken for a shot.
    const auto isPlayedOut = [&] { return match->PossessionPlayer() && !HasPuck(); };
    EXPECT_TRUE(RunUntil(isPlayedOut, 4));
    EXPECT_EQ(saves, 1) << "he saved his own pass";
}

TEST_P(GoalieTest, ACatchOfAShotThatHeMissedTimesOut) {
    // The save draw fails and the catch draw succeeds, so he goes for a catch that never comes.
    // With the puck gone he must give it up within a second and return to marking.
    Shoot(-0.8f, 1.1f, {1, 0});
    Launch({}, {});
    RunSeconds(1);
    EXPECT_TRUE(IsIn(*goalie, "Mark"));
}

TEST_P(GoalieTest, ASmotherIsWhistledOnlyIfHeIsKeptDown) {
    Launch(World(0, 0, -25.5f), {});
    ASSERT_TRUE(RunUntil([&] { return IsIn(*goalie, "Smother"); }, 1));
    // Left alone, he has the puck on his stick in under half a second and play goes on. With an
    // opponent close by he stays down, and the whistle comes after about half a second.
    EXPECT_LT(SecondsUntil([&] { return IsIn(*goalie, "On Stick"); }, 1), 0.5f);
    EXPECT_TRUE(clock->inPlay);

    Launch(World(0, 0, -25.5f), {});
    Place(Their(), At(1.5f, -25.6f));
    ASSERT_TRUE(RunUntil([&] { return IsIn(*goalie, "Smother"); }, 1));
    EXPECT_NEAR(SecondsUntil([&] { return !clock->inPlay; }, 1), 0.5f, 0.05f);
    ASSERT_EQ(stoppages.size(), 1u);
    EXPECT_EQ(stoppages[0].StopReason, StopPlayInfo::Reason::FrozenPuck);
}

TEST_P(GoalieTest, SmothersAPuckThatLiesOnHim) {
    // Puts the puck back on him as long as he has not taken it. Gravity is off, so that it does
    // not drop away between tries.
    const auto lodge = [&] {
        if (!HasPuck()) puck->ResetPuck(World(-0.5f, 0.7f, -26.8f));
        return HasPuck();
    };
    puck->Object().GetComponent<RigidBody>()->useGravity = false;
    EXPECT_TRUE(RunUntil(lodge, 1));
}

}  // namespace
}  // namespace Testing
