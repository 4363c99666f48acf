/*
 * Stages poke and body checks between the two centres and reads the outcome from possession, poses
 * and the reported reason for failure. Victim must be set up before Checker, which places its
 * player relative to the carrier. Chance is taken out by scripting the draws and the difficulty
 * settings, so a case depends on its own numbers. Further tests cover the trigger volume that
 * senses the puck, the held chase of a human player, and the thresholds by which a chaser decides
 * to check.
 */
#include "players/checking/check_decision_state.h"
#include "players/checking/check_triggers.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class CheckingTest : public PlayersTest {
protected:
    void SetUp() override {
        // One test below reads the position of the head bone, so the animator has to pose the
        // whole skeleton.
        Animator::SetPosesAllBones(true);
        Stage();
        // With no built-in chance of failing and these three rules off, neither a random miss nor
        // a whistle can end a check early.
        Us().teamDifficultySettings->pokeCheckFailPercentage = 0;
        rules->trippingRule = rules->chargingRule = rules->checkingFromBehindRule = false;
        // Keeps the latest reason from either kind of check. It is never cleared here, so a test
        // that makes several checks resets it between them.
        const auto note = [this](const CheckFailedInfo& info) { failure = info.Reason; };
        match->OnPokeCheckFailed.Add(nullptr, note);
        match->OnBodyCheckFailed.Add(nullptr, note);
    }

    /// Their centre, who keeps the puck and glides our way.
    Player& Victim(float speed) {
        Player& carrier = JoinWithPuck(Control(Their()), At(0, 0));
        carrier.Motion().SetCurrentForwardVelocity(speed);
        human->desiredCoast = true;
        return carrier;
    }
    /// Our centre, coming at the carrier from a bearing off the carrier's facing.
    Player& Checker(float bearing, float distance, float speed) {
        // Bearing 0 puts the checker straight ahead of the carrier and 180 puts him behind; adding
        // 180 to that heading turns him to face the carrier. For a bearing of 180 the two half
        // turns cancel out, so he skates the same way as the carrier, up from behind.
        const float from = Their().RinkForwardHeadingAngle() + bearing;
        Player& checker = Join(Our(), Their().RinkPosition() + RinkHeadingVector(from) * distance);
        RunFrames();
        checker.Motion().ForceCurrentState(from + 180, speed, 0, 0, Pose::Skate);
        return checker;
    }

    std::optional<CheckFailedInfo::FailedReason> failure;
};
INSTANTIATE_TEST_SUITE_P(Players, CheckingTest, kBothDirections);

TEST_P(CheckingTest, EverySkaterHasHisThreeReachesAndFeelsThePuckAheadOfHim) {
    for (const Team* side : {home.Get(), away.Get()}) {
        for (const Player* player : side->AllPlayers()) {
            // Goalies and extras are left out, so the three triggers are asked of the ordinary
            // skaters alone.
            if (player->IsGoalieOrExtra()) continue;
            const SceneObject& body = player->Object();
            EXPECT_TRUE(body.GetComponentInChildren<PokeCheckTrigger>(Inactive::Include));
            EXPECT_TRUE(body.GetComponentInChildren<BodyCheckTrigger>(Inactive::Include));
            EXPECT_TRUE(body.GetComponentInChildren<PlayerStealTrigger>(Inactive::Include));
        }
    }
    Player& skater = Our();
    Place(skater, At(0, 20));
    Launch(World(0, 0, 20.9f), {});
    RunFrames(2);
    EXPECT_TRUE(skater.stateManager->puckInStealRange);
}

// In the box his own test of the reach sleeps, and the flag is the stealing reach's alone: a box
// 3.6 m across, 1.8 m deep ahead of him and 0.5 m high, which the puck enters along its path or
// lies in at the end of a step.
TEST_P(CheckingTest, TheStealingReachFeelsThePuckAlongItsPath) {
    Player& skater = Our();
    Place(skater, At(0, 20));
    RunFrames();
    skater.sinBinned = true;
    // `afterAStep` and `afterTwo` are the flag expected after the first and the second frame. A
    // puck at rest keeps it set, while one that shoots across sets it for a single frame.
    struct Case {
        const char* what;
        Vector3 from, velocity;
        bool afterAStep, afterTwo;
    } cases[] = {
        {"lying ahead", World(0, 0, 20.9f), {}, true, true},
        {"lying in a corner of the box", World(1.75f, 0, 21.75f), {}, true, true},
        {"lying behind", World(0, 0, 19.7f), {}, false, false},
        {"lying beside", World(-2, 0, 20.9f), {}, false, false},
        {"lying beyond", World(0, 0, 21.95f), {}, false, false},
        {"across within a step", World(-2.2f, 0, 20.9f), World(300, 0, 0), true, false},
        {"across above it", World(-2.2f, 0.7f, 20.9f), World(300, 0, 0), false, false},
        {"out of it within a step", World(1, 0, 20.9f), World(0, 0, -150), false, false},
    };
    // The box reaches 1.8 m to either side, so 1.75 lies in it and -2 does not. The fast puck
    // starts 0.4 m outside and is through within one step. At a height of 0.7 it passes over the
    // 0.5 m box. The last case starts inside and ends behind him: leaving the box does not count
    // as being felt.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Parks the puck 20 m away and makes sure that the flag has dropped, or a value left by
        // the previous case could pass for this one.
        Launch(World(0, 0, 0), {});
        RunFrames(2);
        ASSERT_FALSE(skater.stateManager->puckInStealRange);
        Launch(test.from, test.velocity);
        RunFrames();
        EXPECT_EQ(skater.stateManager->puckInStealRange, test.afterAStep);
        RunFrames();
        EXPECT_EQ(skater.stateManager->puckInStealRange, test.afterTwo);
    }
    // Put across it, the puck has not passed through it.
    Launch(World(-2.2f, 0, 20.9f), {});
    RunFrames();
    // A reset moves the puck without a path, so a jump from one side to the other must not be
    // taken for a crossing.
    puck->ResetPuck(World(2.2f, 0, 20.9f));
    RunFrames();
    EXPECT_FALSE(skater.stateManager->puckInStealRange);
}

TEST_P(CheckingTest, APuckThatComesAndGoesWithinOneFrameIsFeltForThatFrame) {
    Player& skater = Our();
    Place(skater, At(0, 20));
    RunFrames();
    skater.sinBinned = true;
    Launch(World(0, 0, 0), {});
    RunFrames(2);
    // A slow frame takes two steps of the physics: one across the reach, one beyond it.
    Launch(World(-2.2f, 0, 20.9f), World(300, 0, 0));
    // A frame of two fixed steps feels the puck in the first and not in the second. The flag must
    // still be set when the frame ends, and the next frame clears it.
    application->RunFrame(2 * Engine::Time::FixedDelta());
    EXPECT_TRUE(skater.stateManager->puckInStealRange);
    RunFrames();
    EXPECT_FALSE(skater.stateManager->puckInStealRange);
}

TEST_P(CheckingTest, APokeTakesThePuckLoosensItOrFails) {
    using enum CheckFailedInfo::FailedReason;
    // One poke and its expected end. `holder` is who has the puck afterwards, null for a loose
    // puck; an empty `failure` means that no failure was reported.
    struct Case {
        const char* name;
        float distance;
        int checking;
        float attackDie, defenceDie;
        const Player* holder;
        std::optional<CheckFailedInfo::FailedReason> failure;
        Pose reaction;
    };
    Perfect(Their());
    for (const Case& c : {Case{"taken", 2.6f, 100, 1, 0, &Our(), {}, Pose::PokeCheckedLose},
                          {"loosened", 2.6f, 100, 0.5f, 0.5f, nullptr, {}, Pose::PokeCheckedLose},
                          {"resisted", 2.6f, 0, 0, 1, &Their(), Decision, Pose::PokeCheckedKeep},
                          {"too far", 5, 100, 1, 0, &Their(), OutOfRange, Pose::Skate}}) {
        SCOPED_TRACE(c.name);
        failure.reset();
        // Sends the puck away and waits, so that the players are done with the previous case
        // before they are placed again.
        Launch(World(8, 0, 20), {});
        RunSeconds(1.5f);
        Our().playerData->Checking = c.checking;
        const Player& carrier = Victim(2);
        Player& checker = Checker(10, c.distance, 0);
        // The draws are scripted at the very moment the poke comes into range, attacker's first
        // and defender's second. Scripted earlier, they could be used up by some other random
        // choice on the way.
        match->OnPokeCheckHitInRange.Add(&checker,
                                         [&] { Random::Script({c.attackDie, c.defenceDie}); });
        bool isHit = false;
        checker.stateManager->StartPokeCheck();
        checker.Motion().onHitEvent.Add(&checker, [&] { isHit = true; });
        ASSERT_TRUE(RunUntil([&] { return isHit; }, 0.4f));
        // The two handlers refer to variables of this pass of the loop, so they must go before the
        // pass ends.
        match->OnPokeCheckHitInRange.Remove(&checker);
        checker.Motion().onHitEvent.Remove(&checker);

        EXPECT_EQ(match->PossessionPlayer(), c.holder);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(PoseOf(carrier), c.reaction);
        // A loosened puck must really fly off, at between 10 and 15 m/s.
        if (!c.holder) EXPECT_NEAR(Length(puck->GetRinkVelocity()), 12.5f, 2.5f);
    }
    // Of the four pokes just the one he withstood counts as resisted; the one out of reach does
    // not.
    EXPECT_EQ(Them().teamAttitude.pokeCheckResistanceCount, 1);
}

TEST_P(CheckingTest, AFastBodyCheckFellsHimAwayFromTheHitAndHeGetsUp) {
    for (const float bearing : {0.0f, 70.0f, -70.0f, 180.0f}) {
        SCOPED_TRACE(bearing);
        const Player& carrier = Victim(0);
        Player& checker = Checker(bearing, 2.7f, 8);
        // The direction is read before the check begins, as the checker's heading may change
        // during it.
        const Vector2 push = checker.RinkForward();
        checker.stateManager->StartBodyCheck();
        ASSERT_TRUE(RunUntil([&] { return PoseOf(carrier) == Pose::BodyCheckedLose; }, 0.4f));
        EXPECT_FALSE(match->PossessionPlayer());
        EXPECT_LT(checker.Motion().CurrentActionDirection(), 0);
        Launch(World(8, 0, 20), {});

        const SceneObject& head = *carrier.Object().FindDescendant("Bip001 Head");
        ASSERT_TRUE(RunUntil([&] { return head.Position().y < 0.6f; }, 1));
        // The projection on the push direction must be positive: the head comes down on the far
        // side of him as seen from the hit, whichever side that was.
        EXPECT_GT(Dot(GetRinkPosition(head) - carrier.RinkPosition(), push), 0.2f);

        EXPECT_LT(SecondsUntil([&] { return !IsIn(carrier, "Depossess"); }, 4), 3);
        RunSeconds(0.5f);
        // A head above 1 m, after one that dropped below 0.6 m, shows that he stands again.
        EXPECT_GT(head.Position().y, 1);
        EXPECT_GT(Length(carrier.Velocity()), 1) << "he goes after the puck";
    }
}

TEST_P(CheckingTest, AnImmuneCarrierKeepsThePuck) {
    Player& carrier = Victim(0);
    carrier.immuneToChecks = true;
    Checker(0, 2.7f, 8).stateManager->StartBodyCheck();
    RunSeconds(0.3f);
    // Immunity saves the puck and his balance but not his strength: no failure is reported, yet
    // his condition falls below full.
    EXPECT_EQ(match->PossessionPlayer(), &carrier);
    EXPECT_EQ(PoseOf(carrier), Pose::Skate);
    EXPECT_FALSE(failure);
    EXPECT_LT(carrier.Condition(), 1);
}

TEST_P(CheckingTest, AHumanWhoLetsGoOfAHeldChaseMakesOneCheck) {
    int pokes = 0;
    match->OnPokeCheckStarted.Add(nullptr, [&] { ++pokes; });
    GivePuck(Their(), At(0, 15));
    Control(Join(Our(), At(0, -15)));
    RunFrames(2);
    // Released first and then pressed, so that the control sees a fresh press. While it is held he
    // closes in from -15 without poking, and letting go brings exactly one poke.
    human->SetPokeCheckChaseState(false);
    human->SetPokeCheckChaseState(true);
    RunSeconds(1);
    EXPECT_EQ(pokes, 0);
    EXPECT_GT(Where(Our()).y, -12) << "he homes in";
    human->SetPokeCheckChaseState(false);
    RunSeconds(1);
    EXPECT_EQ(pokes, 1);
}

TEST_P(CheckingTest, TheChaserRunsACarrierDownAndRobsHim) {
    Victim(0);
    Join(Our(), At(3, -12));
    // A loose puck passes as well as a stolen one; the carrier merely has to have lost it within
    // eight seconds.
    EXPECT_TRUE(RunUntil([&] { return match->PossessionPlayer() != &Their(); }, 8));
}

TEST_P(CheckingTest, ThresholdsHeedGraceDistanceAndTheBoards) {
    TeamDifficultySettings& difficulty = *Us().teamDifficultySettings;
    // Clears every setting, including those from SetUp, so that just the three values below shape
    // the results.
    difficulty = {};
    difficulty.checkThresholdBaseValue = 0.9f;
    difficulty.checkGracePeriodPlayerMinimum = 0.5f;
    difficulty.checkGracePeriodPlayerMaximum = 4;
    const auto& decider = StateOf<PlayerStateChasePlayerDecideAction>(Our());
    // Places the two players anew and returns the body check threshold as x and the poke check
    // threshold as y.
    const auto thresholds = [&](Vector2 carrier, Vector2 chaser, float aggression) {
        Place(Their(), Seen(carrier));
        Place(Our(), Seen(chaser));
        const auto result = decider.ComputeThresholds(Their(), aggression);
        return Vector2(result.bodyCheck, result.pokeCheck);
    };
    const auto expectNear = [](Vector2 actual, Vector2 expected) {
        EXPECT_LT(Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y;
    };
    // Taking the puck starts the grace period. Asked at once, both thresholds are 1 even at full
    // aggression; a second later, past the minimum of 0.5, the base value of 0.9 applies.
    GivePuck(Their(), At(0, 0));
    expectNear(thresholds({0, 0}, {0, -4}, 1), {1, 1});
    RunSeconds(1);
    expectNear(thresholds({0, 0}, {0, -4}, 0), {0.9f, 0.9f});
    expectNear(thresholds({0, 0}, {0, -6}, 1), {1, 0.5f});
    expectNear(thresholds({0, -15}, {0, -11}, 0), {0.77f, 0.7f});
    // Beside the boards the body check threshold falls to a tenth of its base, 0.09, while that of
    // the poke stays at 0.9.
    expectNear(thresholds({-11, 0}, {-8, -1}, 0), {0.09f, 0.9f});
    // Giving him the puck again restarts the time he has held it. After the maximum of four
    // seconds both thresholds reach 0.
    GivePuck(Their(), At(0, 0));
    RunSeconds(4);
    expectNear(thresholds({0, 0}, {0, -4}, 0), {0, 0});
}

}  // namespace
}  // namespace Testing
