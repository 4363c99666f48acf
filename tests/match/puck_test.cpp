/*
 * Drives the puck through staged play and judges each case by its outcome: the score, the recorded
 * stoppages, or the puck's own position and velocity. A test puts the puck or a skater in place,
 * steps the simulation for a set number of frames or seconds, and then reads the result. Offside
 * and icing are switched off before play starts, so a puck launched straight into the far end
 * isn't whistled for those. The final test runs without a match: it loads a scene and moves the
 * puck through finger input.
 */
#include "engine/core/random.h"
#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "fixtures/match_test.h"
#include "match/rules/goal_keeping.h"

namespace HockeyBase {
namespace {

using Engine::Vector3;
using Reason = StopPlayInfo::Reason;

class PuckTest : public Testing::MatchTest {
protected:
    PuckTest() {
        rules->offsideRule = rules->icingRule = false;
        StartStagedPlay();
    }
};

TEST_F(PuckTest, AHardShotASlowRollAndACarryEachScoreOnce) {
    // The slow roll starts at z 26.8 and moves at 0.8, so in the 1.4 seconds allowed it gets no
    // further than 26.8 + 1.12 = 27.92.
    const std::function<void()> ways[] = {
        [&] { Launch({0.3f, 0, 18}, {0, 4, 48}); },
        [&] { Launch({-0.5f, 0, 26.8f}, {0, 0, 0.8f}); },
        [&] {
            GivePuck(Home(), {0, 23});
            Carry(Home(), {0, 26.6f});
        },
    };
    int goals = 0;
    for (const auto& putItIn : ways) {
        putItIn();
        RunSeconds(1.4f);
        // The score carries over from one staged play to the next, so it must read 1, 2, then 3. A
        // puck counted twice during its 1.4 seconds would fail here.
        EXPECT_EQ(home->score, ++goals);
        StartStagedPlay();
    }
    EXPECT_EQ(stats->GetGoalCountTotal(home), 3);
    EXPECT_EQ(away->score, 0);
}

TEST_F(PuckTest, AgainstTheNetItCountsInsideButNotOutside) {
    // One spot is beside the net and the other behind it, with the puck at rest, so only its
    // position can make it count.
    for (const Engine::Vector2 outside : {Engine::Vector2(0.95f, 27.7f), {0, 28.27f}}) {
        Launch({outside.x, 0, outside.y}, {});
        RunFrames(2);
    }
    EXPECT_EQ(home->score, 0);

    // A stick can take it from the crease to here between two frames.
    Launch({-0.909f, 0, 28.217f}, {});
    // This spot is 0.041 nearer the middle than the first outside one and 0.053 short of the
    // second, which pins the net's limits tightly.
    RunFrames(2);
    EXPECT_EQ(home->score, 1);
}

TEST_F(PuckTest, NobodyCarriesItIntoHisOwnNet) {
    GivePuck(Away(), {0, 25});
    puck->ResetPuck({0, 0, 26});
    // The puck is put a metre ahead of the skater and possession is named again after the reset,
    // so the carry begins with the puck nearer the line than he is.
    match->SetPossessionPlayer(&Away());
    Carry(Away(), {0, 26.6f});
    EXPECT_EQ(home->score, 0);
    EXPECT_LT(puck->Position().z, kGoalLineOffset);
}

TEST_F(PuckTest, ItRingsOffAPostAndDiesOnAPlayer) {
    int rings = 0;
    puck->OnHitFrame.Add(nullptr, [&] { ++rings; });
    Launch({0.945f, 0, 22}, {0, 0, 40});
    RunSeconds(0.25f);
    // The puck reaches the post in about an eighth of a second, so the rest of the quarter second
    // shows that the one contact isn't reported again.
    EXPECT_EQ(rings, 1);
    EXPECT_LT(puck->GetVelocity().z, -10);

    Place(Away(Position::LeftWing), {0, 5});
    Launch({0, 0.9f, 2}, {0, 0, 30});
    RunSeconds(0.2f);
    // He stands 3 units away, which the puck covers in 0.1 seconds. By 0.2 it must have lost about
    // nine tenths of its speed of 30.
    EXPECT_LT(Engine::Length(puck->GetRinkVelocity()), 3.1f);
}

TEST_F(PuckTest, NoShotGetsThroughTheBoardsOrIntoTheNetFromOutside) {
    // The seed is fixed, so a shot number printed by a failure means the same shot on the next
    // run.
    Engine::RandomSource random(7);
    for (int shot = 0; shot < 60; ++shot) {
        const float side = shot % 2 == 0 ? 1 : -1;
        const Vector3 from{side * random.Range(1.5f, 6.0f), 0, random.Range(27.6f, 29.8f)};
        const Vector3 onNet{random.Range(-0.8f, 0.8f), random.Range(0.0f, 1.0f), 27.6f};
        Launch(from, Engine::Normalized(onNet - from) * 48.0f);
        RunFrames(8);
        ASSERT_EQ(home->score, 0) << shot;

        const float heading = random.Range(0.0f, 2 * Engine::kPi);
        Launch({side * 8, 0, 24}, Vector3(std::sin(heading), 0.02f, std::cos(heading)) * 48.0f);
        RunFrames(10);
        // Taking absolute values folds the four corners into one, and clamping at zero makes the
        // straight boards part of the same test. A puck at (10, 5) gives (5.5, 0), so only its
        // sideways distance counts there.
        const Engine::Vector2 pastCornerCentre =
            glm::max(glm::abs(puck->RinkPosition()) - Engine::Vector2(4.5f, 22), 0.0f);
        ASSERT_LT(Engine::Length(pastCornerCentre), kRinkCornerRadius + 0.01f) << shot;
    }
    EXPECT_TRUE(stoppages.empty());
}

TEST_F(PuckTest, OverTheGlassStopsPlayAndGainsTheOffenderNoGround) {
    // Nobody touches the launched puck, so the offender named below comes from this earlier
    // possession.
    GivePuck(Home(), {5, 20});
    Launch({9, 0, 20}, {12, 12, 0});
    ASSERT_TRUE(RunToState("Period.OutOfPlay.StopPlayNormal", 1));
    EXPECT_EQ(stoppages.back().StopReason, Reason::PuckOutOfBounds);
    EXPECT_EQ(stoppages.back().TargetPlayer, &Home());
    EXPECT_EQ(manager->FaceoffLocation(), RinkFaceoffLocation::NeutralOffensiveRight);
}

TEST_F(PuckTest, LyingOnTheNetItIsWhistledAfterFiveSeconds) {
    Launch({0, 1.26f, 27.45f}, {});
    RunSeconds(4.9f);
    EXPECT_TRUE(clock->inPlay);
    ASSERT_TRUE(RunToState("Period.OutOfPlay.StopPlayNormal", 0.5f));
    EXPECT_EQ(stoppages.back().StopReason, Reason::FrozenPuck);
    EXPECT_NEAR(SecondsUntilStateChanges(), 2, 0.05f);
    EXPECT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
}

TEST_F(PuckTest, TheFormationGridMirrorsAndEndsAtTheBoards) {
    Launch({13, 0, 30.5f}, {});
    const Puck::GridStart attacking = puck->GetGridStart(1);
    // The puck lies past the grid's end, so the lookup stays at index 5 with a full interpolation
    // of 1. For the other side the same place mirrors to the very start, with indexes and
    // interpolation all 0.
    EXPECT_EQ(std::tuple(attacking.startXIndex, attacking.startYIndex, attacking.interpY),
              std::tuple(1, 5, 1.0f));
    EXPECT_NEAR(attacking.interpX, 0.999f, 1e-5f);
    const Puck::GridStart defending = puck->GetGridStart(-1);
    EXPECT_EQ(std::tuple(defending.startXIndex, defending.interpX, defending.startYIndex,
                         defending.interpY),
              std::tuple(0, 0.0f, 0, 0.0f));
}

using PuckSceneTest = Testing::ApplicationTest;

TEST_F(PuckSceneTest, ADraggedPuckFliesOnWhenLetGoAndTheCameraTurnsAfterIt) {
    Engine::Scenes::Load("PuckTest");
    RunFrames(10);
    const Puck& puck = *Engine::Scenes::FindComponent<Puck>();
    const Engine::Vector2 centre = Engine::Screen::Size() / 2.0f;
    Engine::InputFeed::PressFinger(1, centre);
    // A frame runs after each move, which spreads the drag over eleven frames and gives the puck a
    // speed to keep when the finger lifts.
    for (float pixels = 0; pixels <= 100; pixels += 10) {
        Engine::InputFeed::MoveFinger(1, centre + Engine::Vector2(pixels, 0));
        RunFrames();
    }
    const float letGoAt = puck.Position().x;
    EXPECT_GT(letGoAt, 0.3f);

    Engine::InputFeed::LiftFinger(1);
    RunSeconds(1);
    EXPECT_GT(puck.Position().x, letGoAt + 2);
    EXPECT_GT(Engine::Camera::Main()->Object().Forward().x, 0.1f);
}

}  // namespace
}  // namespace HockeyBase
