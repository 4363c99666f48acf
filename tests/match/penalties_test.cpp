/*
 * Takes penalties from the foul to the return of the player. A foul is first held as a delayed
 * penalty while play goes on, and is called once the offending side touches the puck. The offender
 * then sits in the sin bin until the time is up or a goal frees him. Skaters gives the strength of
 * both sides, home first and without goalies, and most tests compare it before and after an event.
 * Random draws are scripted where a foul depends on chance.
 */
#include "engine/core/random.h"
#include "fixtures/match_test.h"
#include "match/rink/stadium.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/teams/bench.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player_metrics.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

using Reason = StopPlayInfo::Reason;
using Advantage = Rulebook::AdvantageType;

class PenaltiesTest : public Testing::MatchTest {
protected:
    PenaltiesTest() {
        // Players and the puck are put down anywhere, which could otherwise stop play for offside.
        rules->offsideRule = false;
        StartStagedPlay();
    }

    SinBinKeeping& SinBin() const { return *manager->sinBinKeeping; }

    /// Returns with play running again.
    Player& Penalise(Player& offender, bool major = false) {
        SinBin().DelayPenalty(&offender, major, Reason::Charging);
        // The penalty is only pending until the offender gets the puck, so this touch is what has
        // it called.
        GivePuck(offender, {0, 0});
        StartStagedPlay();
        return offender;
    }

    std::pair<int, int> Skaters() const {
        return {home->teamAI->ForwardPlayerCount(), away->teamAI->ForwardPlayerCount()};
    }

    /// The away centre, close behind the home centre, who skates at this speed.
    void LineUpHit(float speed) {
        Place(Away(), {0, -4});
        Place(Home(), {0, -3});
        Home().Motion().SetCurrentForwardVelocity(speed);
    }

    void StartOvertime() {
        rules->regulationPeriodCount = 1;
        EndPeriod();
        StartStagedPlay();
    }
};

TEST_F(PenaltiesTest, ATripWaitsForTheOffendersTouchAndThenCostsTwoMinutes) {
    Player& offender = Away();
    GivePuck(Home(), {0, -3});
    // Three tries, of which only the last is a trip. Speed 5 is too slow even with the best draw,
    // 0.11 is too high a draw at speed 6, and 0.09 is low enough.
    for (const auto& [speed, draw] : {std::pair{5.0f, 0.0f}, {6.0f, 0.11f}, {6.0f, 0.09f}}) {
        EXPECT_EQ(SinBin().GetDelayPenalisedPlayerCount(away), 0);
        LineUpHit(speed);
        Engine::Random::Script({draw});
        match->OnPokeCheckHitInRange(&offender, &Home());
        // Ends the script, so the match goes on with ordinary draws.
        Engine::Random::Seed(1);
    }
    RunSeconds(1);
    EXPECT_TRUE(clock->inPlay);
    EXPECT_EQ(home->delayAdvantage(), Advantage::PowerPlay);
    EXPECT_TRUE(home->PullGoalie());

    // A team-mate's touch is enough to stop play; it needn't be the offender's.
    GivePuck(Away(Position::LeftWing), {0, 3});
    ASSERT_FALSE(clock->inPlay);
    EXPECT_TRUE(stoppages.back().Penalty && stoppages.back().StopReason == Reason::Tripping);
    StartPlay();
    const float timeAtRestart = clock->remainingTime;
    ClearTheIce();
    EXPECT_EQ(Skaters(), std::pair(5, 4));
    EXPECT_TRUE(Home(Position::Goalie).IsGoalieOrExtra());
    EXPECT_EQ(away->PermanentTeamObjects().sinBinBench->Players().front(), &offender);
    EXPECT_FALSE(offender.IsVisible());

    ASSERT_TRUE(RunUntil([&] { return !offender.sinBinned; }, 20));
    // Measured on the match clock from the restart, as a penalty doesn't run during the stoppage.
    EXPECT_NEAR(timeAtRestart - clock->remainingTime, 120, 0.5f);
    EXPECT_EQ(Skaters(), std::pair(5, 5));
    EXPECT_TRUE(offender.IsVisible());
    // The seat is emptied rather than removed.
    EXPECT_EQ(away->PermanentTeamObjects().sinBinBench->Players().front(), nullptr);
}

TEST_F(PenaltiesTest, AHitFromBehindAfterARunUpIsAMajorUnlessThatRuleIsOff) {
    std::vector<PlayerPenaltyTimer> calls;
    SinBin().onPlayerDelayPenalty.Add(
        nullptr, [&](const PlayerPenaltyTimer& call) { calls.push_back(call); });
    const auto hit = [&](float victimSpeed) {
        LineUpHit(victimSpeed);
        Away().Motion().SetCurrentForwardVelocity(8);
        // The lowest draws, so chance can't prevent a call.
        Engine::Random::Script({0, 0});
        match->OnBodyCheckHitInRange(&Away(), &Home());
        // Clears the penalty but not the collected calls, so each hit is judged without the one
        // before it.
        SinBin().ResetPenalties();
    };
    hit(8);
    EXPECT_TRUE(calls.empty()) << "there was no run-up";

    // A run-up is built from the speeds seen over many updates, so setting the speed just before
    // the hit wasn't enough above. The metrics are updated by hand, without running the match.
    for (int frame = 0; frame < 120; ++frame) {
        Away().Motion().SetCurrentForwardVelocity(8);
        Away().metrics->Update();
    }
    hit(0);
    hit(8);
    rules->checkingFromBehindRule = false;
    hit(8);
    // Three hits give two calls: a major of 300 s, and a minor of 120 s for charging.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::pair(calls[0].penaltyType, calls[0].remainingTime),
              std::pair(Reason::CheckFromBehind, 300.0f));
    EXPECT_EQ(std::pair(calls[1].penaltyType, calls[1].remainingTime),
              std::pair(Reason::Charging, 120.0f));
}

TEST_F(PenaltiesTest, APowerPlayGoalFreesAMinorButNotAMajor) {
    const Player& major = Penalise(Away(Position::LeftDefend), true);
    const Player& minor = Penalise(Away(Position::RightDefend));
    EXPECT_EQ(Skaters(), std::pair(5, 3));
    // With two players already off, no further foul is given against this side.
    EXPECT_FALSE(SinBin().IsFoulPossible(away));

    // The first goal frees the minor. The second finds only the major, which stays, so the sides
    // are 5 against 4 both times.
    for (int goal = 0; goal < 2; ++goal) {
        Score(Home());
        EXPECT_FALSE(minor.sinBinned);
        EXPECT_TRUE(major.sinBinned);
        StartStagedPlay();
        EXPECT_EQ(Skaters(), std::pair(5, 4));
    }
    EXPECT_EQ(stats->GetGoalCountPowerplay(home, 1, Rulebook::PeriodType::Regulation), 2);
}

TEST_F(PenaltiesTest, AfterAPowerPlayGoalBothSidesLineUpAtFullStrength) {
    Penalise(Away());
    Score(Home());
    // Five skaters and a goalie are ready straight after the goal, before the next faceoff.
    EXPECT_EQ(away->PreparedLinePlayers().size(), 6u);
    StartPlay();
    EXPECT_EQ(Skaters(), std::pair(5, 5));
}

TEST_F(PenaltiesTest, DuringADelayedPenaltyOnlyTheFouledSideCanScore) {
    SinBin().DelayPenalty(&Away(), false, Reason::Tripping);
    Score(Home());
    StartStagedPlay();
    EXPECT_EQ(Skaters(), std::pair(5, 5)) << "the goal cancels a minor";

    SinBin().DelayPenalty(&Away(), false, Reason::Tripping);
    // The puck is sent at the home goal while the away side has the penalty coming. The goal
    // doesn't count, and the penalty is called instead.
    Launch({0, 0, -25}, {0, 0, -20});
    RunSeconds(0.5f);
    EXPECT_EQ(away->score, 0);
    EXPECT_EQ(SinBin().GetPenalisedPlayerCount(away), 1);
}

TEST_F(PenaltiesTest, InOvertimeAPenaltyAddsASkaterToTheOtherSide) {
    const Player& carriedOver = Penalise(Away());
    StartOvertime();
    EXPECT_FALSE(carriedOver.sinBinned);
    // The offender is back on the ice, but his penalty now counts as a fourth home skater against
    // three.
    EXPECT_EQ(Skaters(), std::pair(4, 3));
    Penalise(Away(Position::RightWing));
    EXPECT_EQ(Skaters(), std::pair(5, 3));
}

TEST_F(PenaltiesTest, AnAdvantageNeverMakesMoreThanFiveSkaters) {
    rules->overtimeMode = Rulebook::OvertimeMode::SuddenDeath5Vs5;
    StartOvertime();
    Penalise(Away());
    // Home already has five, so it gains nobody, and in overtime the offending side doesn't lose a
    // skater either.
    EXPECT_EQ(Skaters(), std::pair(5, 5));
}

}  // namespace
}  // namespace HockeyBase
