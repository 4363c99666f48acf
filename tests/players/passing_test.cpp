/*
 * Sends passes and a one-timer through a staged match and checks where the puck goes, how fast,
 * and whose it then counts as. Most scenarios put the puck on the centre's stick with Passer,
 * start the pass through his state manager or through `human`, and call Release to run the game
 * until nobody has the puck. What follows depends on the puck having left, because the velocity
 * and the expected receiver are read at that moment. The last scenario sends nothing and questions
 * PassTargets directly.
 */
#include "players/on_puck/pass_targets.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class PassingTest : public PlayersTest {
protected:
    void SetUp() override { Stage(); }
    /// Our centre, who does only what he is told.
    Player& Passer(Vector2 position) {
        Perfect(Our());
        // Control also creates `human` on first use, so a test must come through here before it
        // calls human->StartPass.
        return JoinWithPuck(Control(Our()), position);
    }
    /// The puck's velocity as we see it, once it has left the stick.
    Vector2 Release() {
        // The puck stays on the stick for a while after a pass is started. A timeout is only
        // recorded, since a function that returns a value cannot use ASSERT, and the velocity is
        // then read regardless.
        EXPECT_TRUE(RunUntil([&] { return !match->PossessionPlayer(); }, 0.5f));
        return Seen(puck->GetRinkVelocity());
    }
};
INSTANTIATE_TEST_SUITE_P(Players, PassingTest, kBothDirections);

TEST_P(PassingTest, MeetsAMovingTeamMateAtEverySpeed) {
    Player& passer = Passer(At(0, -20));
    Player& mate = Our(Position::LeftWing);
    for (const auto [intensity, speed] : {std::pair{0.0f, 15}, {1.0f, 30}}) {
        JoinWithPuck(passer, At(4, -20));
        Join(mate, At(-7, -24));
        RunSeconds(0.6f);
        // A mate who stood still would make the test pass without any lead on the puck.
        ASSERT_GT(Length(mate.Velocity()), 4);

        passer.stateManager->StartPass(&mate, intensity);
        RunSeconds(0.1f);
        EXPECT_EQ(match->PossessionPlayer(), &passer) << "the puck waits for the stick";
        EXPECT_NEAR(Length(Release()), speed, 0.01f);
        EXPECT_TRUE(Us().teamAI->possession);
        EXPECT_EQ(Us().teamAI->ExpectedNextPossessionPlayer, &mate);
        EXPECT_TRUE(RunUntil([&] { return match->PossessionPlayer() == &mate; }, 1.5f));
    }
}

TEST_P(PassingTest, AReceiverWaitsOnSideAndGivesALatePassUp) {
    Passer(At(0, -10));
    Player& mate = Join(Our(Position::LeftWing), At(-6, 4));
    RunFrames(2);
    // The meeting point at y = 14 lies over the blue line while the puck is still at y = -10, so
    // he has to hold at about 6.64 instead of going there.
    mate.stateManager->StartReceivePass(At(-6, 14), Time::Now() + 3);
    RunSeconds(1.5f);
    EXPECT_NEAR(Where(mate).y, 6.64f, 0.25f);

    Place(Our(), At(0, 9));
    RunSeconds(1);
    EXPECT_GT(Where(mate).y, 9);
    // The pass was due 3 s after the call and 1.5 + 1 s have gone, which leaves 0.5 s; the team's
    // claim to the puck outlives the due time by another 0.2 s.
    EXPECT_NEAR(SecondsUntil([&] { return !Us().teamAI->possession; }, 2), 0.5f + 0.2f, 0.04f);
}

TEST_P(PassingTest, AHumansPassIsBentToAReceiverWithinTheMarginOnly) {
    Player& passer = Passer(At(0, -10));
    Player& mate = Our(Position::LeftWing);
    Us().teamDifficultySettings->passAimAngleErrorMargin = 20;
    Place(mate, At(0, 2));
    // This aim is atan(0.25), about 14 degrees, off the mate straight ahead and inside the margin
    // of 20. The later one is 45 degrees off, so it leaves exactly as aimed and is nobody's pass.
    human->StartPass(At(-0.25f, 1), 1, true);
    EXPECT_LT(Angle(Release(), Vector2(0, 1)), 4);
    EXPECT_TRUE(Us().teamAI->possession);

    RunSeconds(0.3f);
    JoinWithPuck(passer, At(0, -10));
    human->StartPass(At(-1, 1), 1, true);
    EXPECT_LT(Angle(Release(), Vector2(-1, 1)), 0.1f);
    EXPECT_FALSE(Us().teamAI->possession);
}

TEST_P(PassingTest, IsCutShortOfTheBlueLineForAReceiverButNotForEmptyIce) {
    Player& passer = Passer(At(0, -5));
    Player& mate = Our(Position::LeftWing);
    Us().teamDifficultySettings->passAimAngleErrorMargin = 30;
    human->StartPass(At(-8, 13), 0, true);
    Place(mate, At(-8, 4));
    // At a steady 15 m/s the puck would meet a man going up the ice at 6 m/s from y = 4 after
    // about 1.2 s, near y = 11. That is over the line, so the meeting point has to be pulled back.
    mate.Motion().ForceCurrentState(mate.RinkForwardHeadingAngle(), 6, 0, 0, Pose::Skate);
    const Vector2 velocity = Release();
    const float flight = Us().teamAI->ExpectedNextPossessionPlayerTime - Time::Now();
    EXPECT_NEAR(Seen(puck->RinkPosition()).y + velocity.y * flight, 6.64f, 0.05f);

    Place(mate, At(11, -4));
    RunSeconds(0.3f);
    JoinWithPuck(passer, At(0, -5));
    // The mate is now almost opposite to the aim, far outside the margin of 30 degrees, so the
    // puck keeps the plain direction at the speed for intensity 0.
    human->StartPass(At(-1, 0), 0, true);
    EXPECT_LT(Distance(Release(), Vector2(-15, 0)), 0.01f);
}

TEST_P(PassingTest, GoesStraightAheadWhenItCouldNeverCatchTheReceiver) {
    Player& passer = Passer(At(0, -20));
    Player& mate = Our(Position::LeftWing);
    Place(mate, At(-6, -15));
    // He leaves at 20 m/s and the puck at 15, so no meeting time exists.
    mate.Motion().ForceCurrentState(mate.RinkForwardHeadingAngle(), 20, 0, 0, Pose::Skate);
    passer.stateManager->StartPass(&mate, 0);
    EXPECT_LT(Distance(Release(), Vector2(0, 15)), 0.01f);
    EXPECT_FALSE(Us().teamAI->possession);
}

TEST_P(PassingTest, AOneTimerIsShotAsItArrives) {
    Player& passer = Passer(At(-8, 20));
    Player& shooter = Join(Our(Position::RightWing), At(4, 20));
    const Player* shotBy = nullptr;
    puck->OnShot.Add(nullptr, [&] { shotBy = match->PossessionPlayer(); });
    passer.stateManager->StartPass(&shooter, 0.5f);
    // Only the wait matters here: the puck must be on its way before control passes to the shooter
    // and the shot is asked for.
    Release();
    Control(shooter);
    human->StartOneTimerShot(1);
    ASSERT_TRUE(RunUntil([&] { return shotBy != nullptr; }, 1));
    EXPECT_EQ(shotBy, &shooter);
    EXPECT_GT(Seen(puck->GetRinkVelocity()).y, 20);
}

TEST_P(PassingTest, ChoosesReceiversByDirectionDistanceAndLane) {
    const Player& passer = Passer(At(-3, -20));
    // Built once, before anybody is placed, so each choice below has to come from where the
    // players are when it is asked.
    const PassTargets targets(passer);
    Player& ahead = Our(Position::LeftWing);
    Player& nearer = Our(Position::RightWing);
    const auto place = [&](Player& player, float bearing, float distance) {
        // Only the offset is turned to our view; the passer's position is already in rink
        // coordinates.
        Place(player, passer.RinkPosition() + Seen(RinkHeadingVector(bearing)) * distance);
        RunFrames(2);
    };
    place(ahead, -5, 11);
    place(nearer, 17, 6);
    // For a short pass 11 m at 5 degrees beats 6 m at 17, but not 6 m at 12. The long pass still
    // prefers the farther man.
    EXPECT_EQ(targets.ChooseBestShortPassPlayerDirectional({}), &ahead);
    place(nearer, 12, 6);
    EXPECT_EQ(targets.ChooseBestShortPassPlayerDirectional({}), &nearer);
    EXPECT_EQ(targets.ChooseBestLongPassPlayerDirectional({}), &ahead);

    // On the same bearing and 3 m short of the mate, he stands in the lane.
    place(Their(), -5, 8);
    EXPECT_NE(targets.ChooseBestLongPassPlayerDirectional({}), &ahead);
}

}  // namespace
}  // namespace Testing
