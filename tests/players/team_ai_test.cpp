/*
 * Checks what a team's AI decides and what its players perceive: pulling the goalie, tactics, the
 * chaser, formations, pressure and attributes. Each test starts from staged play and sets score,
 * clock, puck and positions by hand. It then usually lets some frames pass, because most of these
 * values are worked out as the match updates, and reads them from TeamAI, playerAttitude or the
 * attributes. Difficulty settings that would shift the expected numbers are fixed first.
 */
#include "match/teams/economy_derived_match_data.h"
#include "players/player_attributes.h"
#include "players/player_condition.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class TeamAITest : public PlayersTest {
protected:
    void SetUp() override { Stage(); }
    TeamAI& Coach() const { return *Us().teamAI; }
    // Takes real seconds and converts them to the match clock: with a multiplier of 4, 19 seconds
    // would be 76 on the clock. The period is set as well, since the late decisions belong to the
    // last regular one.
    void LeaveSeconds(float seconds) {
        clock->currentPeriodNumber = rules->regulationPeriodCount;
        clock->remainingTime = seconds * clock->realtimeMultiplier;
    }
};
INSTANTIATE_TEST_SUITE_P(Players, TeamAITest, kBothDirections);

TEST_P(TeamAITest, PullsTheGoalieOnlyForALateComebackWithinReach) {
    struct Case {
        int deficit;
        float secondsLeft, puckY;
        bool isOurs, pulls;
    };
    Player& goalie = Join(Our(Position::Goalie), At(0, -26.6f));
    // Each of the first five rows breaks one condition: three goals are too many, none is no
    // deficit, 21 seconds is too early, the puck is too far back, or the opponents have it. The
    // row that pulls the goalie has to stay last, because the checks after the loop need him gone.
    for (const Case& c : {Case{3, 19, 3, true, false},
                          {0, 19, 3, true, false},
                          {1, 21, 3, true, false},
                          {1, 19, -5, true, false},
                          {1, 19, 3, false, false},
                          {2, 19, 3, true, true}}) {
        // The deficit is removed while the puck changes hands and restored afterwards, so no
        // mixture of the old row and the new one can pull the goalie.
        Them().score = 0;
        GivePuck(c.isOurs ? Our() : Their(), At(0, c.puckY));
        Them().score = c.deficit;
        LeaveSeconds(c.secondsLeft);
        RunFrames(3);
        ASSERT_EQ(Us().PullGoalie(), c.pulls);
    }
    EXPECT_EQ(Coach().ForwardPlayerCount(), 6);
    EXPECT_EQ(Coach().CurrentFormationName(), "6man_attack");
    const Player& extra = Our(Position::GoalieOrExtra);
    EXPECT_TRUE(RunUntil([&] { return !goalie.IsVisible(); }, 8));
    EXPECT_LT(Distance(extra.RinkPosition(),
                       Coach().GetBlendedFormationPosition(Position::GoalieOrExtra, true, false)),
              3);
}

TEST_P(TeamAITest, TacticsFollowTheScoreInTheLastMinute) {
    Us().teamDifficultySettings->defenceAggressionAdjustment = 0;
    Us().score = 1;
    LeaveSeconds(61);
    RunFrames();
    EXPECT_EQ(Coach().tactic, TeamAI::Tactic::Normal);
    // Takes the clock from 61 to 59.9 seconds, across the one-minute mark, while we lead by one.
    RunSeconds(1.1f);
    EXPECT_EQ(Coach().tactic, TeamAI::Tactic::FullDefense);
    EXPECT_EQ(Us().teamAttitude.defenseAggressionLevel, 0);
    Them().score = 2;
    RunFrames();
    EXPECT_EQ(Coach().tactic, TeamAI::Tactic::DesperateOffense);
    EXPECT_FLOAT_EQ(Us().teamAttitude.defenseAggressionLevel, 0.8f);
}

TEST_P(TeamAITest, AChaserKeepsHisJobUntilHeIsClearlyBeatenOrHisTimeIsUp) {
    Us().teamDifficultySettings->newChaserLoosePuckTimeout = 2;
    Us().teamDifficultySettings->newChaserDistanceLoosePuckThreshold = 4;
    Player& first = Our(Position::LeftWing);
    Player& second = Our(Position::RightWing);
    Place(first, At(0, -7));
    // Names the first chaser and starts his time. The runs of 1.9 and 0.2 seconds below then fall
    // on either side of the 2 second timeout.
    Coach().DecideChaser(true, 0);
    // From the centre spot he is about 5.1 away against 7 for the first. That lead of 1.9 is below
    // the threshold of 4, so only the timeout can hand him the job.
    Place(second, At(1, -5));
    RunSeconds(1.9f);
    EXPECT_EQ(Coach().CurrentChaser(), &first);
    RunSeconds(0.2f);
    EXPECT_EQ(Coach().CurrentChaser(), &second);

    // Now the first is 0.95 away against 5.1, a lead of 4.15, which beats the threshold of 4 and
    // switches without waiting.
    Place(first, At(0, -0.95f));
    RunFrames();
    EXPECT_EQ(Coach().CurrentChaser(), &first);
    GivePuck(Their(Position::Goalie), At(0, 25));
    // No frame is run in between, so possession alone has to end the chase at once.
    EXPECT_FALSE(Coach().CurrentChaser());
}

TEST_P(TeamAITest, FormationsMirrorAndRespectTheBlueLine) {
    const auto point = [&](Position slot, bool onSide = false) {
        return Seen(Coach().GetBlendedFormationPosition(slot, true, onSide));
    };
    GivePuck(Our(), At(-5, 7.5f));
    RunFrames(2);
    EXPECT_GE(point(Position::LeftDefend).y, 8.14f);
    EXPECT_LT(point(Position::LeftWing).x, point(Position::RightWing).x);

    // Read before the flip, because afterwards the left wing should stand on the exact mirror
    // image of this point.
    const Vector2 right = point(Position::RightWing);
    Coach().CurrentFormationXFlip = true;
    EXPECT_EQ(point(Position::LeftWing), right * Vector2(-1, 1));

    GivePuck(Our(), At(-5, 5));
    RunFrames(2);
    // Asked for an on-side place with the puck at 5, the winger is held just behind the puck.
    EXPECT_NEAR(point(Position::RightWing, true).y, 4.64f, 1e-4f);

    // An unknown setup name has to be reported, and the error must be announced before the call
    // that raises it.
    ExpectError("Set CurrentSetupPositionName: 9x");
    Coach().SetCurrentSetupPositionName("9x");
    EXPECT_EQ(Coach().CurrentSetupPositionName(), "5c");
}

TEST_P(TeamAITest, APlayerSeesPressureBlockersAndThePuckInReach) {
    Player& skater = Our();
    const PlayerAttitude& seen = skater.playerAttitude;
    Place(skater, At(0, 20));
    Place(Their(), At(0, 24));
    Launch(World(0, 0, 21.79f), {});
    RunFrames(2);
    EXPECT_EQ(seen.pressure, 0);
    EXPECT_EQ(seen.shotBlockCount, 1);
    EXPECT_TRUE(skater.stateManager->puckInStealRange);
    const float blockedShot = seen.shotOpportunity;

    // Level with him and 1.3 to the side, the opponent presses him and cuts him off from the puck
    // at 4, but no longer stands in his path or his shot.
    Place(Their(), At(1.3f, 20.01f));
    Launch(World(4, 0, 20), {});
    RunFrames(2);
    EXPECT_NEAR(seen.pressure, 0.55f, 0.01f);
    EXPECT_EQ(seen.runBlockCount, 0);
    EXPECT_TRUE(seen.puckBlockedByOpponent);
    EXPECT_FALSE(skater.stateManager->puckInStealRange);
    EXPECT_GT(seen.shotOpportunity, blockedShot);
}

TEST_P(TeamAITest, AttributesAnswerToPositionConditionAndDifficulty) {
    // Both are set to zero so that neither enters the product checked below.
    EconomyDerivedMatchData::Current() = {.DynamicDifficultyScalingFactor = 0,
                                          .HomeTeamAdvantage = 0};
    Player& skater = Our();
    skater.playerData->Speed = skater.playerData->Stamina = 50;
    skater.condition->SetCondition(0.8f);
    skater.linePosition = Position::RightDefend;
    Us().teamData->LineBoosts[0] = 5;
    Us().teamDifficultySettings->statScale = 1.2f;
    skater.attributes->Update();
    // The line boost of 5 adds 0.05, and his position and condition cost 0.1 each, so 0.5 * 0.85 *
    // 1.2 gives 0.51.
    EXPECT_FLOAT_EQ(skater.NormalisedSpeedAttribute(), 0.5f * (1 + 0.05f - 0.1f - 0.1f) * 1.2f);
    EXPECT_EQ(skater.NormalisedStaminaAttribute(), 0.5f);

    // Being moved by 10 metres counts as skating them, and the loss of condition is proportional
    // to that distance.
    Place(skater, skater.RinkPosition() + At(-10, 0));
    RunFrames();
    EXPECT_NEAR(0.8f - skater.Condition(), 10 * 0.0000215f * clock->realtimeMultiplier, 1e-6f);
}

}  // namespace
}  // namespace Testing
