/*
 * Plays the draw at a faceoff with a human home side, whose presses are made by the tests. The
 * fixture stops each test at the moment the faceoff state begins, and timing is counted from there
 * or from the puck's landing. The outcome is read from the collected messages, the state and who
 * has the puck. The last test covers the step before the draw, when players take their places.
 */
#include "engine/core/time.h"
#include "fixtures/match_test.h"
#include "match/states/faceoff_states.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr std::string_view kFaceoff = "Period.OutOfPlay.Faceoff";

class FaceoffTest : public Testing::MatchTest {
protected:
    FaceoffTest() {
        generator->HomeTeamSetup.IsHuman = true;
        generator->HomeTeamSetup.TeamDifficulty = std::make_shared<TeamDifficultySettings>();
        // The state machine belongs to the generated match, so the setups are filled in before
        // this and the handlers are added after it.
        Generate();
        faceoff = manager->StateMachine.GetState<MatchStateFaceoff>(kFaceoff);
        // Messages are appended, so an outcome reported twice, or both outcomes together, would
        // fail the comparisons.
        faceoff->OnFaceoffOutcomeTooEarly.Add(nullptr, [this] { message += "early"; });
        faceoff->OnFaceoffOutcomeTooLate.Add(nullptr, [this] { message += "late"; });
        EXPECT_TRUE(RunToState(kFaceoff));
    }

    void RunToLanding() {
        ASSERT_TRUE(RunUntil([this] { return faceoff->HitGround(); }, 2));
    }

    MatchStateFaceoff* faceoff;
    std::string message;
};

TEST_F(FaceoffTest, APressJustAfterThePuckLandsWinsAndItGoesBackToADefender) {
    home->OnFaceoffTakePuck();  // too soon even to count
    ASSERT_TRUE(RunUntil([&] { return puck->Position().y < 10; }, 1));
    EXPECT_NEAR(faceoff->ElapsedTime(), 0.5f, 0.04f);
    EXPECT_NEAR(puck->Position().y, 2.25f, 0.25f);

    RunToLanding();
    // 0.17 s after landing is still inside the window, which has closed by the 0.24 s used further
    // down.
    RunSeconds(0.17f);
    home->OnFaceoffTakePuck();
    EXPECT_EQ(State(), "Period.InPlay");
    EXPECT_EQ(message, "");
    EXPECT_EQ(match->PossessionPlayer(), &Home());
    EXPECT_EQ(away->teamAI->chaseDelay, 2);
    EXPECT_EQ(stats->CurrentPeriodTeamStats()[0].FaceoffWins, 1);
    EXPECT_TRUE(RunUntil(
        [&] {
            return match->PossessionPlayer() == &Home(Position::LeftDefend) ||
                   match->PossessionPlayer() == &Home(Position::RightDefend);
        },
        2));
}

TEST_F(FaceoffTest, APressBeforeItLandsLoses) {
    // The puck is in the air here: it appears at about 0.5 s and has not landed by 0.8 s.
    RunSeconds(0.8f);
    home->OnFaceoffTakePuck();
    RunToLanding();
    // This press comes at a good moment, but it can't undo the early one.
    home->OnFaceoffTakePuck();
    StartPlay();
    EXPECT_EQ(message, "early");
    EXPECT_EQ(match->PossessionPlayer(), &Away());
}

TEST_F(FaceoffTest, TheDrawIsLostAsSoonAsTheWindowHasPassed) {
    RunToLanding();
    RunSeconds(0.24f);
    EXPECT_EQ(message, "late");
    home->OnFaceoffTakePuck();
    // The late press changes nothing, and the state goes on until play starts by itself.
    EXPECT_EQ(State(), kFaceoff);
    StartPlay();
    EXPECT_EQ(match->PossessionPlayer(), &Away());
}

TEST_F(FaceoffTest, PlayersWhoAreNearTheirPlacesLineUpBeforeTheTimeoutAtEverySpot) {
    for (int spot = 0; spot < kRinkFaceoffLocationCount; ++spot) {
        StartPlay();
        manager->SetNextFaceoffLocation(static_cast<RinkFaceoffLocation>(spot));
        manager->StopPlayManual();
        ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
        const float start = Engine::Time::Now();
        // Scaling by 0.85 moves each player 15% of the way to the centre of the rink, so one due
        // at y = 20 starts at 17.
        for (Player* player : manager->ActiveRinkPlayers()) {
            Place(*player,
                  player->team->teamAI->GetSetupPositionForPlayer(player->linePosition, true) *
                      0.85f);
        }
        ASSERT_TRUE(RunUntil(&MatchStateMachine::IsChangePending, 6));
        // Arriving has to end the wait, so the change must be pending before 4.9 s are over.
        EXPECT_LT(Engine::Time::Now() - start, 4.9f) << kRinkFaceoffIds[spot];
    }
}

}  // namespace
}  // namespace HockeyBase
