/*
 * Follows matches through their states, from the first faceoff to the reason they ended. Most
 * tests choose the rules and the score first, stage play, and then force the event of interest
 * with Score or EndPeriod. Handlers on the clock, the states and the match collect what happens on
 * the way, and the expectations are compared afterwards or inside the handlers. Rules are read as
 * the match goes along, so a test may change them between periods.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "fixtures/match_test.h"
#include "match/recorder_manager.h"
#include "match/rink/goal.h"
#include "match/rink/goal_light.h"
#include "match/rink/stadium.h"
#include "match/states/match_state_paths.h"
#include "match/teams/bench.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

using enum Match::MatchEndReason;

/// From the start of the screen transition until it covers the change, at most.
constexpr float kWipeSeconds = 0.6f;

class MatchFlowTest : public Testing::MatchTest {
protected:
    // The score goes into the setups before play is staged, so the match opens with it.
    void StartAt(int homeScore, int awayScore) {
        generator->HomeTeamSetup.Score = homeScore;
        generator->AwayTeamSetup.Score = awayScore;
        StartStagedPlay();
    }

    // Measuring the time runs the match on into the next state, so calls can be chained, each
    // naming the state the last one led to. With 1.5 the change may come between 1.5 and 2.1 s, as
    // the transition takes up to 0.6 s.
    void ExpectStateToLast(std::string_view path, float secondsBeforeWipe) {
        EXPECT_EQ(State(), path);
        EXPECT_NEAR(SecondsUntilStateChanges(), secondsBeforeWipe + kWipeSeconds / 2,
                    kWipeSeconds / 2);
    }
};

TEST_F(MatchFlowTest, AWholeMatchSwapsEndsKeepsItsBenchesAndAddsUp) {
    // With ties allowed, the match ends after regulation whatever the score.
    rules->canTieMatchInRegulation = true;
    generator->TimeProfile = std::make_shared<TimeProfile>();
    // The duration is in minutes, which is why each period's statistics reach 240 seconds.
    generator->TimeProfile->RegulationPeriodRealtimeDuration = 4;
    Generate();
    // Nobody has had the puck yet, and the share must still come out even.
    EXPECT_EQ(stats->GetMatchPossessionPercentage(home), 50);

    std::vector<float> directions;
    const Bench* homeBench = home->PermanentTeamObjects().regularBench;
    clock->onEndPeriod.Add(nullptr, [&] {
        // Noted as the period ends, before the sides change over, so three periods give 1, -1, 1.
        directions.push_back(home->forwardZValue);
        EXPECT_EQ(away->forwardZValue, -home->forwardZValue);
        EXPECT_EQ(home->PermanentTeamObjects().regularBench, homeBench);
        EXPECT_NEAR(stats->CurrentPeriodStats().Elapsed, 240, 0.5f);
    });
    std::set<int> linesUsed;
    manager->State("Period.InPlay").OnEnterState.Add(nullptr, [&] {
        linesUsed.insert(home->CurrentLineIndex());
        for (const Player* player : home->AllPlayers()) {
            const bool onIce = std::ranges::count(home->ActiveRinkPlayers(), player) > 0;
            EXPECT_EQ(player->IsVisible(), onIce);
            // The count is compared with a truth value: exactly one seat for a player who is
            // neither on the ice nor penalised, and none for the others. A player seated twice
            // fails too.
            EXPECT_EQ(std::ranges::count(homeBench->Players(), player),
                      !onIce && !player->sinBinned);
        }
    });

    AtEnd([&] {
        for (const Team* team : {home, away})
            EXPECT_EQ(stats->GetGoalCountTotal(team), team->score);
        // The two shares are rounded separately and could otherwise add up to 99 or 101.
        EXPECT_EQ(
            stats->GetMatchPossessionPercentage(home) + stats->GetMatchPossessionPercentage(away),
            100);
    });
    ASSERT_TRUE(RunToEnd(3000));
    EXPECT_EQ(endReason, RegulationTimeEnd);
    EXPECT_THAT(directions, testing::ElementsAre(1, -1, 1));
    EXPECT_EQ(linesUsed.size(), 4u);
}

TEST_F(MatchFlowTest, ACloseGoalGetsLampCinematicAndALoopingReplay) {
    StartAt(1, 1);
    Goal& goal = *away->CurrentTeamObjects().goal;
    goal.redLight = &goal.Object().AddComponent<GoalLight>();
    // A spot away from the centre is set on purpose. The goal has to override it, as the puck's
    // place at the end shows.
    manager->SetNextFaceoffLocation(RinkFaceoffLocation::OffensiveLeft);
    // Longer than the 10 s the recording holds, so it is full when the goal comes.
    RunSeconds(12);
    Score(Home());
    EXPECT_TRUE(goal.redLight->IsOn());
    ExpectStateToLast("Period.OutOfPlay.StopPlayGoal", 1.5f);
    ExpectStateToLast("Period.OutOfPlay.PostGoalTimelineCelebration", 4.5f);

    ASSERT_EQ(State(), kReplayState);
    const RecorderManager& recording = *match->GetRecorderManager();
    EXPECT_NEAR(recording.Duration(), 10, 0.05f);
    int loops = 0;
    // The first replay has already begun, so the count reaches 2 after two whole playings.
    manager->State(kReplayState).OnEnterState.Add(nullptr, [&] { ++loops; });
    const float start = Engine::Time::Now();
    ASSERT_TRUE(RunUntil([&] { return puck->Object().Position().z > kGoalLineOffset; }, 12));
    // The recording runs on for about 0.66 s after the puck crosses the line.
    EXPECT_NEAR(recording.Duration() - recording.PlaybackTime(), 0.66f, 0.06f);
    ASSERT_TRUE(RunUntil([&] { return loops == 2; }, 20));
    // Playback is at 0.9 of full speed, so two rounds of 10 s take 2 * 10 / 0.9, about 22.2 s.
    EXPECT_NEAR(Engine::Time::Now() - start, 2 * 10 / 0.9f, 0.2f);

    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    EXPECT_FALSE(goal.redLight->IsOn());
    EXPECT_EQ(puck->RinkPosition(), Engine::Vector2(0));
}

TEST_F(MatchFlowTest, ARoutGetsNoCinematicAndAnInstantGoalNoReplay) {
    StartAt(3, 1);
    RunSeconds(2);
    // At 4-1 the celebration cinematic is left out and the replay follows directly.
    Score(Home());
    // Called only to run on to the next state; the time itself doesn't matter here.
    SecondsUntilStateChanges();
    EXPECT_EQ(State(), kReplayState);

    StartStagedPlay();
    // The goal comes right after play starts, with next to nothing recorded to show.
    Score(Home());
    SecondsUntilStateChanges();
    EXPECT_EQ(State(), "Period.OutOfPlay.PrepareFaceoff");
}

TEST_F(MatchFlowTest, ATieGoesToThreeOnThreeAndTheNextGoalEndsIt) {
    // The end must not depend on a replay being there to lead to it.
    for (const bool replays : {true, false}) {
        rules->regulationPeriodCount = 1;
        generator->ReplayEnabled = replays;
        StartAt(2, 2);
        EndPeriod();
        StartPlay();
        EXPECT_TRUE(clock->IsOvertime());
        EXPECT_NEAR(clock->remainingTime, 300, 0.2f);
        EXPECT_EQ(away->teamAI->ForwardPlayerCount(), 3);

        ClearTheIce();
        RunSeconds(2);
        Score(Away(Position::RightWing));
        // Added while the clock is already running, so only a restart after the goal can set it
        // off.
        clock->onStartTimer.Add(nullptr, [] { ADD_FAILURE() << "play went on"; });
        AtEnd([&] {
            EXPECT_EQ(stats->GetGoalCountTotal(away, 1, Rulebook::PeriodType::Overtime), 1);
        });
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(endReason, OvertimeEnd);
        // The next pass needs a generator that hasn't built a match.
        MakeGenerator();
    }
}

TEST_F(MatchFlowTest, TheRuleBookDecidesWhatFollowsATiedOvertime) {
    rules->regulationPeriodCount = 1;
    rules->hasPenaltyShootout = false;
    StartAt(0, 0);
    // The first pass ends regulation and the second ends the first overtime, so the second
    // overtime is being played after the loop.
    for (int overtime = 1; overtime <= 2; ++overtime) {
        EndPeriod();
        StartStagedPlay();
        EXPECT_EQ(clock->currentPeriodNumber, overtime);
    }
    // The total grows with each overtime: 1200 s of regulation and twice 300 s make 1800.
    EXPECT_FLOAT_EQ(clock->RemainingMatchTime() + clock->ElapsedMatchTime(), 1200 + 2 * 300);
    EXPECT_EQ(clock->CurrentPeriodName(), "OT");

    // Changed during the second overtime, and it decides what follows that same period.
    rules->canTieMatchInOvertime = true;
    EndPeriod();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(endReason, OvertimeEnd);
}

TEST_F(MatchFlowTest, SkippingThroughABigWinsCinematicStillEndsTheMatch) {
    rules->regulationPeriodCount = 1;
    StartAt(3, 0);
    int cinematics = 0;
    match->OnPostMatchCelebrationStart.Add(nullptr, [&] { ++cinematics; });
    EndPeriod();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Skipping at every 23rd frame hits the states at many different moments, including
            // while they change.
            if (Engine::Time::FrameCount() % 23 == 0) manager->Skip(true);
            return endReason.has_value();
        },
        60));
    EXPECT_EQ(cinematics, 1);
}

TEST_F(MatchFlowTest, WithoutAPresentationEveryCinematicIsOverAndEveryCutCoveredAtOnce) {
    rules->regulationPeriodCount = 1;
    generator->HomeTeamSetup.Score = 2;
    Generate();
    // The match has to exist before its presentation can be taken away, hence Generate ahead of
    // the staging.
    match->SetPresentation(nullptr);
    int cinematics = 0;
    match->OnPostMatchCelebrationStart.Add(nullptr, [&] { ++cinematics; });

    StartStagedPlay();
    Score(Home());
    ASSERT_TRUE(RunToState(kFaceoffState, 30));
    EndPeriod();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(endReason, RegulationTimeEnd);
    // The celebration is still announced once, though nothing is there to play it.
    EXPECT_EQ(cinematics, 1);
}

}  // namespace
}  // namespace HockeyBase
