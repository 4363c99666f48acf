/*
 * Stages shots and clearances in a running match and checks when the puck leaves its carrier, how
 * fast and in which direction. Each test calls Stage first, then places players, then lets time
 * run until the puck is free or a pose or state appears. Positions go in through At or World and
 * come back through Seen, so one set of numbers serves both directions of play, with our own half
 * at negative y. Shooter leaves the decision to the player himself, while the tests of a human's
 * shot give the orders directly.
 */
#include "match/rules/poke_check_keeping.h"
#include "players/on_puck/possession_state.h"
#include "players/on_puck/puck_flight.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class ShootingTest : public PlayersTest {
protected:
    /// Thinks for himself, but goes nowhere and never passes.
    Player& Shooter(Vector2 position) {
        Player& shooter = JoinWithPuck(Our(), position);
        shooter.speedFactor = 0;
        // With passing forbidden, a puck that comes loose can be read as a shot, which the tests
        // using IsReleased rely on.
        shooter.stateManager->SetCanDecidePass(false);
        return shooter;
    }
    // True as soon as nobody possesses the puck, so by itself it cannot tell a shot from a lost
    // puck.
    bool IsReleased() const { return !match->PossessionPlayer(); }
    float PuckSpeed() const { return Length(puck->GetRinkVelocity()); }
};
INSTANTIATE_TEST_SUITE_P(Players, ShootingTest, kBothDirections);

TEST_P(ShootingTest, NeverShootsFromHisOwnHalf) {
    Stage();
    Us().teamAI->tactic = TeamAI::Tactic::DesperateOffense;
    for (const float y : {-28.0f, -15.0f, -1.0f}) {
        const Player& shooter = Shooter(At(5, y));
        // The threshold is checked beside the behaviour, because three quiet seconds could also
        // come from a player who had merely not decided yet.
        EXPECT_GE(StateOf<PlayerStatePlayerPossession>(shooter).ComputeThresholds().shot, 1);
        Watch(3, [&] { EXPECT_FALSE(IsReleased()); });
    }
}

TEST_P(ShootingTest, WindsUpASlapShotWhenFreeAndItMissesHim) {
    Stage();
    Perfect(Our());
    const Player& shooter = Shooter(At(0, 18));
    ASSERT_TRUE(RunUntil([&] { return IsIn(shooter, "Slap Shot"); }, 20));
    // Timed from the moment the wind-up was first seen, so this is the length of the wind-up and
    // not of his thinking.
    EXPECT_NEAR(SecondsUntil([&] { return IsIn(shooter, "Slap Shot Release"); }, 1), 0.3f, 0.02f);

    bool isHit = false;
    shooter.Motion().onHitEvent.Add(nullptr, [&] {
        isHit = true;
        EXPECT_LT(std::abs(shooter.Motion().CurrentActionDirection()), 0.5f) << "swung away";
    });
    puck->OnHitPlayer.Add(nullptr, [] { ADD_FAILURE() << "the puck hit a player"; });
    ASSERT_TRUE(RunUntil([&] { return isHit || IsReleased(); }, 1));
    // The run stops at whichever comes first, so finding both true means that the stick's contact
    // and the release fell together.
    EXPECT_TRUE(isHit && IsReleased());
    EXPECT_NEAR(PuckSpeed(), 44, 4);
    // From 18 to 26 is 8 metres, which takes about 0.2 seconds even at 40 metres a second, the
    // slowest speed accepted above.
    EXPECT_TRUE(RunUntil([&] { return Seen(puck->RinkPosition()).y > 26; }, 0.3f));
}

TEST_P(ShootingTest, TakesAWristShotUnderPressure) {
    Stage();
    Perfect(Our());
    Place(Their(), At(-1.3f, 22));
    Place(Their(Position::LeftWing), At(1.3f, 22));
    const Player& shooter = Shooter(At(0, 22));
    // One opponent on either side has to produce real pressure first, or the choice of a wrist
    // shot would prove nothing.
    ASSERT_GT(shooter.playerAttitude.pressure, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !shooter.stateManager->IsAnimationStateSafe(); }, 5));
    EXPECT_EQ(PoseOf(shooter), Pose::WristShot);
    // He faces the goal, so his swing goes straight at it.
    EXPECT_LT(std::abs(shooter.Motion().CurrentActionDirection()), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return IsReleased(); }, 0.3f));
    EXPECT_NEAR(PuckSpeed(), 34, 4);
}

TEST_P(ShootingTest, AHumansShotGoesWhereHeFirstAimed) {
    Stage();
    Us().teamDifficultySettings->shotErrorRangeScale = 0;
    JoinWithPuck(Control(Our()), At(-4, 17));
    human->desiredShotAim = {1, 1};
    human->StartWristShot(1);
    RunFrames(2);
    // The aim is reversed two frames after the shot began. The puck must still head for the corner
    // of the first aim, on the positive x side.
    human->desiredShotAim = {-1, -1};
    ASSERT_TRUE(RunUntil([&] { return Seen(puck->RinkPosition()).y > 26.2f; }, 1));
    EXPECT_LT(Angle(puck->GetVelocity(), World(0.7f, 1.0275f, 27.165f) - puck->Position()), 5);
    ASSERT_TRUE(RunUntil([&] { return !clock->inPlay; }, 1));
    EXPECT_EQ(Us().score, 1);
}

TEST_P(ShootingTest, AWindUpBlocksOtherActionsAndCanBeAbandoned) {
    Stage();
    Player& shooter = JoinWithPuck(Control(Our()), At(0, 15));
    human->StartSlapShot();
    RunSeconds(1);
    shooter.stateManager->StartPass(&Our(Position::LeftWing), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(PoseOf(shooter), Pose::SlapShot);

    shooter.stateManager->CancelSlapShot();
    RunSeconds(0.5f);
    EXPECT_EQ(PoseOf(shooter), Pose::Skate);
    EXPECT_EQ(match->PossessionPlayer(), &shooter);
}

TEST_P(ShootingTest, APuckOnTheAimPointGoesTheWayHeFaces) {
    Stage();
    // The target is the puck's own position, so the line between them has no length and gives no
    // direction. The expected velocity is the full 30 straight up the ice.
    EXPECT_LT(Distance(LobTo(Our(), puck->RinkPosition(), 1, 30), World(0, 0, 30)), 0.01f);
}

TEST_P(ShootingTest, AlwaysClearsFromDeepWhenShortHanded) {
    Stage();
    // The tripping call, the puck in our hands and the second Stage together leave us
    // short-handed, which is asserted before anything is measured.
    manager->pokeCheckKeeping->OnTripping({&Our(Position::LeftDefend), {}});
    GivePuck(Our(), At(0, 0));
    Stage();
    ASSERT_EQ(Us().currentAdvantage(), Rulebook::AdvantageType::PenaltyKill);
    Us().teamDifficultySettings->penaltyKillQuickBreakVersusClearRatio = 1;

    Player& defender = Our(Position::RightDefend);
    defender.speedFactor = 0;
    int clearances = 0;
    puck->OnClearance.Add(nullptr, [&] { ++clearances; });
    for (int attempt = 1; attempt <= 6; ++attempt) {
        JoinWithPuck(defender, At(-5, -18.1f));
        ASSERT_TRUE(RunUntil([&] { return IsReleased(); }, 0.8f));
        // The count has to equal the attempt number, so a clearance reported twice fails just like
        // a missing one.
        EXPECT_EQ(clearances, attempt);
        EXPECT_GT(Seen(puck->GetRinkVelocity()).y, 14);
        EXPECT_LT(Seen(puck->GetRinkVelocity()).x, 0);
        // Takes the puck back to the centre at rest before the next attempt.
        Launch({}, {});
        RunSeconds(0.5f);
    }
}

}  // namespace
}  // namespace Testing
