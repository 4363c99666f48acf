/*
 * Checks how players move, from top speed and braking to turning, steering and avoidance.
 * SkatingTest works in a staged match, either through the human's stick, where DriveFrom must come
 * before Push, or by giving orders to a player's movementAI or motion. ObstacleAvoidanceTest needs
 * no match: it builds an ObstacleAvoidance, runs one computation on it and reads the Result.
 */
#include "players/motion/obstacle_avoidance.h"
#include "players/motion/player_instructor.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class SkatingTest : public PlayersTest {
protected:
    void SetUp() override { Stage(); }
    Player& DriveFrom(Vector2 position) {
        Perfect(Our());
        return JoinWithPuck(Control(Our()), position);
    }
    // The stick is given as our side sees the rink and turned for the direction played. It stays
    // as set until the next Push, so one call drives him for as long as the test runs.
    void Push(Vector2 stick, float sprint) {
        human->desiredVelocityIntensity = Seen(stick);
        human->desiredSprint = sprint;
    }
    float Speed() const { return Length(Our().Velocity()); }
};
INSTANTIATE_TEST_SUITE_P(Players, SkatingTest, kBothDirections);

TEST_P(SkatingTest, SprintsAtElevenMetresASecondAndStopsInTwoMetres) {
    Player& skater = DriveFrom(At(0, -22));
    Push({0, 1}, 1);
    // Reaching 11 in 0.73 seconds means an average acceleration of about 15 metres per second
    // squared.
    EXPECT_NEAR(SecondsUntil([&] { return Speed() >= 11; }, 2), 0.73f, 0.05f);

    const float start = Where(skater).y;
    RunSeconds(1);
    EXPECT_NEAR(Where(skater).y - start, 11, 0.05f);

    const float braking = Where(skater).y;
    Push({}, 0);
    RunSeconds(1);
    // Exactly zero, so a skater who creeps on after braking fails.
    EXPECT_EQ(Speed(), 0);
    EXPECT_NEAR(Where(skater).y - braking, 2, 0.2f);

    Push({0, 1}, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Speed(), 8);
}

TEST_P(SkatingTest, SlidesAlongTheBoardsAndCanLeaveThem) {
    Player& skater = DriveFrom(At(-10, -18));
    Push(Normalized(Vector2(-1, 1)), 1);
    // Watched the whole way, because a short overshoot through the boards would not show at the
    // end. The next check then proves that he is against them.
    Watch(2.5f, [&] { EXPECT_GT(Where(skater).x, -12.85f); });
    EXPECT_LT(Where(skater).x, -12.4f);
    // From -18 to -8 in 2.5 seconds is at least 4 metres a second along the boards, so the contact
    // may take away only the part of his push that points into them.
    EXPECT_GT(Where(skater).y, -8);

    Push({1, 0}, 1);
    RunSeconds(1.5f);
    EXPECT_GT(Where(skater).x, -9);
}

TEST_P(SkatingTest, TurnsRoundToSkateBackwardsAndKeepsHisCourse) {
    Player& skater = Our();
    Place(skater, At(0, -20));
    bool hasTurned = false;
    Vector2 facing = At(0, 1);
    const auto skate = [&] {
        skater.movementAI->GoToVelocity2D(At(0, 6), facing, 1, AvoidanceOption::None, 1);
        // Latched, since the turning pose is over again before the test looks at the end.
        hasTurned |= PoseOf(skater) == Pose::Turn180;
    };
    Watch(1, skate);
    // The lambda holds facing by reference, so this changes the order it repeats while the course
    // stays the same.
    facing = -facing;
    Watch(1, [&] {
        skate();
        EXPECT_GT(Seen(skater.Velocity()).y, 5);
    });
    EXPECT_TRUE(hasTurned);
    EXPECT_EQ(PoseOf(skater), Pose::Skate);
    // Forward velocity is measured along his facing, so the unchanged course of 6 up the ice reads
    // as -6 once he skates backwards.
    EXPECT_NEAR(skater.Motion().CurrentForwardVelocity(), -6, 0.2f);
    EXPECT_LT(Seen(skater.RinkForward()).y, -0.99f);
}

TEST_P(SkatingTest, ComesOutOfTwoTurnsInARow) {
    Player& skater = Our();
    Place(skater, At(0, -20));
    HockeyPlayerMotion& motion = skater.Motion();
    const auto wantReverse = [&] {
        // Turning by 180 and negating the speed cancel out over the ice: 6 ahead becomes -6 on the
        // opposite heading, which is the same course.
        motion.desiredHeadingAngle = motion.CurrentHeadingAngle() + 180;
        motion.desiredForwardVelocity = -motion.CurrentForwardVelocity();
    };
    motion.SetCurrentForwardVelocity(6);
    wantReverse();
    RunFrames(3);
    // What he wants as the first turn ends is already the opposite again.
    motion.desiredHeadingAngle = motion.CurrentHeadingAngle();
    motion.desiredForwardVelocity = 6;
    RunSeconds(1.5f);
    EXPECT_NE(PoseOf(skater), Pose::Turn180);
}

TEST_P(SkatingTest, FollowsAnInstructorRoundTheNet) {
    Player& skater = Our();
    Place(skater, At(-6, 27.9f));
    auto& instructor = SceneObject::Create("Instructor").AddComponent<PlayerInstructor>();
    instructor.player = skater.movementAI;
    instructor.target = &SceneObject::Create("Target");
    // It is not moved after creation, and the last check expects him to face the centre of the
    // rink from wherever he ends up.
    instructor.heading = &SceneObject::Create("Heading");
    instructor.target->SetPosition(World(6, 0, 27.9f));
    RunSeconds(6);
    EXPECT_LT(Distance(Where(skater), Vector2(6, 27.9f)), 0.6f);
    EXPECT_LT(Angle(skater.RinkForward(), -skater.RinkPosition()), 6);
}

TEST_P(SkatingTest, SurvivesSharingAPointAndAPause) {
    // Both stand on one point that is also their target, so the distances between them are zero
    // and a direction taken from one could become NaN.
    for (Player* player : {&Our(), &Their()}) {
        Place(*player, {12.22f, 0});
        player->movementAI->GoToTarget2D({12.22f, 0}, 3, 8, 1, AvoidanceOption::AllNormal, 0.1f, 1);
        player->movementAI->GoToVelocity1D(5, 0.0f, 1, AvoidanceOption::AllNormal, 1);
    }
    RunFrames(5);
    // A scale of zero gives frames without duration, where a rate such as acceleration would be
    // divided by zero.
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    RunFrames(5);
    const Player& skater = Our();
    const float shown = skater.Object().GetComponent<Animator>()->GetFloat("Acceleration");
    // NaN or infinity carries through the sum, so this one check covers position, facing and the
    // animated value.
    EXPECT_TRUE(std::isfinite(Length(skater.Position() + skater.Forward()) + shown));
}

TEST(ObstacleAvoidanceTest, OnlyTheFasterGivesWayAndNeverSpeedsUp) {
    const auto bend = [](Vector2 own, Vector2 obstacle, Vector2 obstacleVelocity) {
        ObstacleAvoidance avoidance({}, own, 1);
        avoidance.ComputeAvoidance(obstacle, obstacleVelocity, 1, 2);
        return avoidance.Result();
    };
    const AvoidanceResult faster = bend({0, 6}, {0.3f, 5}, {0, -2});
    // The obstacle is 0.3 to the right and slower, so he swerves left, and the next check holds
    // him to his own speed of 6.
    EXPECT_LT(faster.targetVelocity.x, -0.5f);
    EXPECT_NEAR(Length(faster.targetVelocity), 6, 1e-4f);
    // Here the obstacle is the faster, 6 against 2, so he keeps his course.
    EXPECT_FALSE(bend({0, 2}, {0.3f, 5}, {0, -6}).IsObstructed());
    // At equal velocities the gap between them does not close, so there is nothing to avoid.
    EXPECT_FALSE(bend({0, 6}, {0.3f, 5}, {0, 6}).IsObstructed());
    // An obstacle dead ahead favours neither side, and the velocity comes back unchanged.
    EXPECT_EQ(bend({0, 6}, {0, 5}, {}).targetVelocity, Vector2(0, 6));
    // With the obstacle right beside him he is turned directly away from it, still at speed 6.
    EXPECT_EQ(bend({0, 6}, {0.5f, 0}, {}).targetVelocity, Vector2(-6, 0));
}

TEST(ObstacleAvoidanceTest, MeetsTheBoardsSoonerInACorner) {
    const auto distanceToBoards = [](Vector2 from) {
        ObstacleAvoidance avoidance(from, {10, 0}, 2);
        avoidance.ComputePlayerToRinkWallAvoidance();
        return avoidance.Result().closestDistance;
    };
    EXPECT_NEAR(distanceToBoards({5, 0}), 9.5f, 0.01f);
    // Near the end of the rink the boards already curve inwards, so the same heading meets them
    // 0.42 sooner than at the middle.
    EXPECT_NEAR(distanceToBoards({5, 25}), 9.08f, 0.01f);
}

}  // namespace
}  // namespace Testing
