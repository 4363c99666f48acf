/*
 * Takes matches into a shootout and checks the turn order, the moment it is decided, the
 * celebrations, and how the minigame changes and stops time. StartShootout comes first and plays
 * goalless periods up to the first attempt; each Attempt then finishes one turn, so a list of
 * results alternates home, away, home, away. A side run by a human is set on the generator before
 * StartShootout. Scenes after the last attempt are reached by letting the match run on.
 */
#include <algorithm>

#include "engine/animation/name_hash.h"
#include "engine/core/time.h"
#include "fixtures/match_test.h"
#include "match/match_stats.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr std::string_view kAttempt = "Shootout.InPlay";

class ShootoutTest : public Testing::MatchTest {
protected:
    void StartShootout() {
        rules->regulationPeriodCount = 1;
        // Two periods end without a goal: the single regulation one and the one that follows it,
        // which leads to the shootout.
        for (int period = 0; period < 2; ++period) {
            StartStagedPlay();
            EndPeriod();
        }
        ASSERT_TRUE(RunToState(kAttempt));
    }

    /// Takes the puck off the taker's stick without a shot, and leaves it in the net or wide.
    void Attempt(bool scores) {
        // Waiting for the next attempt here lets calls follow one another directly, even though
        // the previous one stopped in EndPlay.
        ASSERT_TRUE(RunToState(kAttempt));
        // The shooting side changes with each turn, and its sign puts the puck at the end that
        // side attacks.
        const float forward = match->ShootingTeam->forwardZValue;
        Launch({scores ? 0.6f : 8, 0.1f, 27.3f * forward}, {0, 0, forward});
        ASSERT_TRUE(RunToState("Shootout.EndPlay", 1));
    }
};

TEST_F(ShootoutTest, HomeGoesFirstAndItEndsAsSoonAsItIsDecided) {
    StartShootout();
    EXPECT_EQ(match->ShootingTeam, home);
    // After two turns each it is 2 to 0 with one turn left for the away side, which can't catch
    // up, so the third round isn't played.
    for (const bool scores : {true, false, true, false}) Attempt(scores);
    // Only the side effect matters here: the match runs on until it leaves the current state.
    SecondsUntilStateChanges();
    EXPECT_TRUE(State().ends_with("Celebrate")) << State();
    EXPECT_EQ(stats->GetShootoutStats(home).Score(), 2);
    EXPECT_EQ(stats->GetShootoutStats(away).TurnsTaken, 2);
    EXPECT_EQ(match->WinningTeamAtMatchComplete(), home);

    // The shootout score is kept apart from the match score, which stays level even though there
    // is a winner.
    AtEnd([&] { EXPECT_TRUE(match->IsMatchTied()); });
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(endReason, Match::MatchEndReason::ShootoutEnd);
}

TEST_F(ShootoutTest, WithoutACinematicEverybodyIdlesForTheScoresAreLevel) {
    StartShootout();
    for (const bool scores : {false, true, false, false}) Attempt(scores);
    ASSERT_TRUE(RunToState("Shootout.Celebrate"));
    ASSERT_EQ(match->WinningTeamAtMatchComplete(), away);
    RunSeconds(1.5f);
    // The winners are checked as well: with no goal deficit overcome during the match, they idle
    // like the losers.
    for (const Team* team : {home.Get(), away.Get()}) {
        for (const Player* player : team->ActiveRinkPlayers())
            EXPECT_EQ(player->stateManager->GetCurrentStateHash(), Engine::NameHash("Idle"));
    }
}

TEST_F(ShootoutTest, AComebackDecidedByASaveIsCheeredFirstByTheSkaterNearestThePuck) {
    StartShootout();
    stats->SetWorstGoalDifference(home, -2);  // they were two down before they drew level
    for (const bool scores : {true, false, true, false}) Attempt(scores);
    ASSERT_TRUE(RunToState("Shootout.Celebrate"));
    // He is picked before time runs on, since players may move during the celebration and someone
    // else could become the nearest.
    const Player* nearest = home->teamAI->NearestPlayerToPuck();
    RunSeconds(1);
    for (const Player* player : home->ActiveRinkPlayers()) {
        // Comparing two truth values tests both directions: the nearest skater must be
        // celebrating, and each other one must not be yet.
        EXPECT_EQ(player->stateManager->GetCurrentStateHash() == Engine::NameHash("Game Celebrate"),
                  player == nearest)
            << player->Object().Name();
    }
}

TEST_F(ShootoutTest, SuddenDeathGoesInPairsAndGetsHarderToSave) {
    generator->HomeTeamSetup.IsHuman = true;
    StartShootout();
    // Three misses each leave the scores level, so sudden death starts with the seventh turn.
    for (int turn = 0; turn < 6; ++turn) Attempt(false);
    Attempt(true);
    RunSeconds(1);
    // Home has scored, but the away side still has its reply, so the pair has to be finished
    // first.
    EXPECT_FALSE(match->IsShootoutComplete());
    EXPECT_FLOAT_EQ(match->ShootoutAIGoalieSavePercentAdjustment, 0.87f);
    Attempt(false);
    EXPECT_TRUE(match->IsShootoutComplete());
    // Two steps of 0.94 have built up by now, which shortens the minigame to about 0.884 of its
    // length.
    EXPECT_FLOAT_EQ(match->ShootoutMinigameDurationAdjustment, 0.94f * 0.94f);
}

TEST_F(ShootoutTest, AShotAtTheUsersGoalieStopsGameTimeForTheMinigame) {
    generator->AwayTeamSetup.IsHuman = true;
    // A fresh settings object fixes the tapping time at 0.5, which the total below depends on.
    generator->AwayTeamSetup.TeamDifficulty = std::make_shared<TeamDifficultySettings>();
    generator->AwayTeamSetup.TeamDifficulty->shootoutMinigameSavingTapDuration = 0.5f;
    StartShootout();
    float puckShownAt = 0;
    match->OnShootoutMinigameShowPuck.Add(nullptr,
                                          [&] { puckShownAt = Engine::Time::RealSinceStart(); });

    ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() == 0; }, 20));
    // Real time has to be used, because game time stands still while the scale is 0.
    const float start = Engine::Time::RealSinceStart();
    ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() == 1; }, 5));
    EXPECT_NEAR(puckShownAt - start, 1, 0.05f);
    // One second until the puck is shown and 0.5 for tapping make 1.5.
    EXPECT_NEAR(Engine::Time::RealSinceStart() - start, 1.5f, 0.05f);
    EXPECT_EQ(State(), "Shootout.EndPlay");
}

TEST_F(ShootoutTest, TwoComputerSidesPlayItOutByThemselves) {
    StartShootout();
    AtEnd([&] {
        // Either side may win when both play for themselves, so the test asks only that the scores
        // differ.
        EXPECT_NE(stats->GetShootoutStats(home).Score(), stats->GetShootoutStats(away).Score());
    });
    ASSERT_TRUE(RunToEnd(900));
}

}  // namespace
}  // namespace HockeyBase
