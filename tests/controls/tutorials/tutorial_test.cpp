/*
 * Drives the guided first match and the recurring faceoff lesson from the user's side: keys are
 * pressed, pucks placed and launched, and the cards on screen are read back. The tutorial tests
 * climb in steps, since the later drills are reached only by playing through the first period's
 * lessons in order, and many finish with one shared check that the third period is ordinary again.
 * That check relies on the carrier remembered when period two began. The recap tests play whole
 * faceoffs, in time or missed, and compare when the lesson, the key prompt and the draw itself
 * take effect.
 */
#include <gmock/gmock.h>

#include "club/franchise_team_manager.h"
#include "controls/human/human_match_test.h"
#include "controls/tutorials/tutorial_match.h"
#include "controls/tutorials/tutorial_recap.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "match/states/faceoff_states.h"
#include "players/brain/player_state_manager.h"
#include "presentation/hud/in_play.h"
#include "presentation/hud/match_hud_game.h"
#include "sdk/economy/key_values.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;

using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialProgressData;
using WexmoorGameControls::TutorialRecap;

namespace HockeyBase {
namespace {

using Engine::Vector2;

// The helpers use fatal assertions, which leave only the helper they fail in. A test that must not
// go on after such a failure wraps the call in ASSERT_NO_FATAL_FAILURE.
class TutorialTest : public Testing::HumanMatchTest {
protected:
    TutorialTest() { AddObserver("controls/tutorial_match"); }

    // True as soon as the hint is up, false if the time runs out first. The result may not be
    // dropped, so a card that never came can't pass unnoticed.
    [[nodiscard]] bool RunUntilShown(const char* hint, float mostSeconds) {
        return RunUntil([this, hint] { return Shows(hint); }, mostSeconds);
    }
    Player& Wing() const { return *home->GetActivePlayer(Position::RightWing); }
    Player& Carrier() const { return *away->GetActivePlayer(Position::RightWing); }
    // Goalies are left out, and so is a player who is on the active list but whose object is
    // switched off. Two full sides therefore count 10 between them.
    static int SkatersOnIce(const Team& team) {
        return std::ranges::count_if(team.ActiveRinkPlayers(), [](const Player* player) {
            return player->IsOutfield() && player->Object().IsActiveInHierarchy();
        });
    }
    /// Near enough for an attempt to begin, and no nearer.
    void KeepAway(const Player& carrier) {
        for (const auto& player : home->ActiveRinkPlayers()) {
            const Vector2 at = carrier.RinkPosition();
            // The offset goes towards the middle line and past it, not further out on the
            // carrier's side: a carrier at x = 5 puts the skaters at -4, one at x = -5 puts them
            // at 4. All of them land on the one spot, level with him.
            if (player->IsOutfield()) Place(*player, {at.x > 0 ? at.x - 9 : at.x + 9, at.y});
        }
    }
    void ScoreGoal() {
        GivePuck(Wing(), {0, 20});
        // Started at 27 up the rink and sent on at 30 a second, the puck needs no shot from a
        // player. That is what lets a test score without the user's shooting key.
        Launch({0.6f, 0.9f, 27}, {0, 0, 30});
        ASSERT_TRUE(RunUntil([this] { return !clock->inPlay; }, 1));
    }

    // Each step waits for its own card before it acts, because a key pressed ahead of its lesson
    // would not answer it. The order is movement, pass, moving up, shot, then a second goal.
    void PlayPeriodOne() {
        StartPlay();
        ASSERT_TRUE(RunUntilShown("MovementTutorial", 3));
        Press(Key::D, 70);
        ASSERT_TRUE(RunUntilShown("PassingTutorial", 3));
        Press(Key::J);
        ASSERT_TRUE(RunUntilShown("MoveUpTutorial", 10));
        GivePuck(Wing(), {0, 9});
        ASSERT_TRUE(RunUntilShown("ShootingTutorial", 1));
        Press(Key::K);
        RunSeconds(0.5f);
        // The user's shot may go in or not. A goal is added only if it missed, so that the next
        // card finds the home side with a goal either way.
        if (home->score == 0) ScoreGoal();
        ASSERT_TRUE(RunUntilShown("ScoreAgainTutorial", 15));
        ScoreGoal();
    }
    // Leaves the match in play in period two, with the drill's carrier remembered for the check of
    // the third period. The level is set before play starts.
    void StartPeriodTwo(Level level) {
        SetLevel(level);
        ASSERT_NO_FATAL_FAILURE(PlayPeriodOne());
        ASSERT_TRUE(
            RunUntil([this] { return clock->currentPeriodNumber == 2 && clock->inPlay; }, 15));
        RunFrames(2);
        drillCarrier = &Carrier();
        // The drill slows the carrier to 0.6 of his speed; the third period must find him back at
        // 1.
        EXPECT_EQ(drillCarrier->speedFactor, 0.6f);
    }
    // Call it only after StartPeriodTwo, which sets the carrier read at the end. The period before
    // it may have ended in whatever way the test is about.
    void ExpectAnOrdinaryThirdPeriod() {
        ASSERT_TRUE(RunUntilShown("PeriodThreeTutorial", 8));
        ASSERT_TRUE(RunUntilShown("FaceoffTutorial", 20));
        Press(Key::Space);
        EXPECT_EQ(State(), "Period.OutOfPlay.Faceoff") << "Skipping the card takes no draw.";
        // The first press only closed the card. This second one takes the draw and starts play.
        Press(Key::Space);
        EXPECT_EQ(State(), "Period.InPlay");
        EXPECT_EQ(Engine::Time::Scale(), 1);
        // Five skaters a side, where the first period began with three against none.
        EXPECT_EQ(SkatersOnIce(*home) + SkatersOnIce(*away), 10);
        // Looks once a second for five seconds, so that a drill's button panel that comes up late
        // is caught too.
        for (int second = 0; second < 5; ++second) {
            RunSeconds(1);
            EXPECT_FALSE(Shows("NonPossessionBlank") || Shows("NonPossessionPokeOnly") ||
                         Shows("NonPossessionBodyOnly"));
        }
        EXPECT_EQ(clock->currentPeriodNumber, 3);
        EXPECT_GT(clock->remainingTime, 600);
        EXPECT_EQ(drillCarrier->speedFactor, 1);
    }

    // Kept from period two on, so that the speed is checked on the very player who was slowed,
    // whoever plays right wing by then.
    Engine::Ref<Player> drillCarrier;
};

TEST_F(TutorialTest, BeginsWithThreeSkatersAgainstAGoalieAndWaitsForTheUser) {
    StartPlay();
    RunFrames();
    EXPECT_EQ(SkatersOnIce(*home), 3);
    EXPECT_EQ(SkatersOnIce(*away), 0);
    EXPECT_LT(Engine::Distance(puck->RinkPosition(), Vector2(0, -20)), 0.5f);
    // Fifteen seconds go by without a key, and the match clock must not have moved at all.
    const float remaining = clock->remainingTime;
    RunSeconds(15);
    EXPECT_TRUE(Shows("MovementTutorial") && Shows("PossessionPassOnly"));
    EXPECT_EQ(clock->remainingTime, remaining);

    // Takes the puck well away from its starting place, so that finding it at (0, -20) after the
    // whistle shows that the restart put it there.
    Launch({0, 0, 10}, {});
    manager->StopPlayManual();
    ASSERT_TRUE(RunToState("Period.InPlay", 10));
    EXPECT_LT(Engine::Distance(puck->RinkPosition(), Vector2(0, -20)), 0.5f);
    EXPECT_EQ(SkatersOnIce(*away), 0);
}

TEST_F(TutorialTest, ThePassingAndShootingLessonsWaitForTheUsersOwnPassAndShot) {
    StartPlay();
    ASSERT_TRUE(RunUntilShown("MovementTutorial", 3));
    Press(Key::D, 70);
    ASSERT_TRUE(RunUntilShown("PassingTutorial", 3));
    // A whistle takes the card away; it comes back with the puck, and the lesson waits on.
    manager->StopPlayManual();
    ASSERT_TRUE(RunToState("Period.InPlay", 10));
    ASSERT_TRUE(RunUntilShown("PassingTutorial", 5));
    // Time alone must not move the lesson on: two seconds without a pass leave the next card
    // unshown.
    RunSeconds(2);
    EXPECT_FALSE(Shows("MoveUpTutorial"));
    Press(Key::J);
    ASSERT_TRUE(RunUntilShown("MoveUpTutorial", 10));

    GivePuck(Wing(), {0, 9});
    ASSERT_TRUE(RunUntilShown("ShootingTutorial", 1));
    // A team-mate's goal is not the user's shot.
    ScoreGoal();
    ASSERT_TRUE(RunToState("Period.InPlay", 20));
    ASSERT_TRUE(RunUntilShown("ShootingTutorial", 10));
    RunSeconds(2);
    EXPECT_FALSE(Shows("ScoreAgainTutorial"));
    Press(Key::K);
    RunFrames(2);
    EXPECT_FALSE(Shows("ShootingTutorial"));
}

// Each test of this fixture runs once for each assist level, which it reads with GetParam.
class TutorialLevelTest : public TutorialTest,
                          public testing::WithParamInterface<UserSettings::AssistsLevelType> {};

TEST_P(TutorialLevelTest, AUserWhoDoesAsHeIsToldPassesBothDrills) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(GetParam()));
    const bool isAdvanced = GetParam() == Level::Advanced;
    // W is held at the Standard level only, where the chase is the user's to make with a button.
    // Nothing in the test lets it go, so it serves both drills.
    Engine::InputFeed::SetKey(Key::W, GetParam() == Level::Standard);
    // Advanced has no chase card. Its first card is the check itself, which therefore gets the
    // long wait of 15 seconds, while at the other levels the check follows the chase within 5.
    if (!isAdvanced) {
        ASSERT_TRUE(RunUntilShown(
            GetParam() == Level::Standard ? "ButtonChaseTutorial" : "AutoChaseTutorial", 15));
        EXPECT_TRUE(Shows("NonPossessionBlank"));
    }
    ASSERT_TRUE(RunUntilShown(isAdvanced ? "PokeCheckTutorial" : "PokeCheckCloseTutorial",
                              isAdvanced ? 15 : 5));
    EXPECT_EQ(Intent().ControlledPlayer(), &Wing());
    Press(Key::K);
    EXPECT_TRUE(Shows("PokeCheckSuccessTutorial"));
    ASSERT_TRUE(RunUntilShown(isAdvanced ? "BodyCheckTutorial" : "BodyCheckCloseTutorial", 20));
    Press(Key::L);
    EXPECT_TRUE(Shows("BodyCheckSuccessTutorial"));
    ExpectAnOrdinaryThirdPeriod();
}

TEST_P(TutorialLevelTest, AUserWhoNeverGetsNearHasThreeAttemptsAtEachWithinThePeriod) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(GetParam()));
    // Forgets the whistles of the first period, so that the count below is of period two alone.
    stoppages.clear();
    float lastOnClock = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Player* carrier = match->PossessionPlayer();
            // Nobody may have the puck at a given moment, and then there is no one to keep away
            // from.
            if (carrier) KeepAway(*carrier);
            if (clock->remainingTime > 0) lastOnClock = clock->remainingTime;
            return clock->remainingTime <= 0;
        },
        200));
    // Three attempts at each of two checks make six, with five whistles between them; the last
    // attempt ends the period instead.
    EXPECT_EQ(stoppages.size(), 5u);
    // The last reading before zero is still above 100, so the period was cut short when the drills
    // were done and did not run out.
    EXPECT_GT(lastOnClock, 100);
    EXPECT_EQ(away->score, 0);
    ExpectAnOrdinaryThirdPeriod();
}

INSTANTIATE_TEST_SUITE_P(, TutorialLevelTest,
                         testing::Values(UserSettings::AssistsLevelType::Simplified,
                                         UserSettings::AssistsLevelType::Standard,
                                         UserSettings::AssistsLevelType::Advanced));

using CheckHintNamesTest = Testing::ApplicationTest;

TEST_F(CheckHintNamesTest, FollowTheAssistLevelAndNameNoneForOneThatIsNotALevel) {
    using WexmoorGameControls::TutorialMatch;
    using Level = UserSettings::AssistsLevelType;
    // Advanced has a single card for each check, so asking for its second is an error and yields
    // an empty name. The values 3 and -1 are no level at all and yield empty names for both.
    ExpectError("Shouldn't show second message for Advanced controls!");
    ExpectError("Assist level not found!");
    const struct {
        Level level;
        bool poke;
        const char* first;
        const char* second;
    } cases[] = {
        {Level::Simplified, true, "AutoChaseTutorial", "PokeCheckCloseTutorial"},
        {Level::Standard, false, "ButtonChaseTutorial", "BodyCheckCloseTutorial"},
        {Level::Advanced, true, "PokeCheckTutorial", ""},
        {Level::Advanced, false, "BodyCheckTutorial", ""},
        {static_cast<Level>(3), true, "", ""},
        {static_cast<Level>(-1), false, "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.level));
        EXPECT_EQ(TutorialMatch::GetInitialCheckTutorialTriggerEventName(test.poke, test.level),
                  test.first);
        EXPECT_EQ(TutorialMatch::GetSecondCheckTutorialTriggerEventName(test.poke, test.level),
                  test.second);
    }
}

TEST_F(TutorialTest, ChasesThatRunOutOfTimeLeaveTheCarrierHisOwnSpeed) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(Level::Simplified));
    // Three chases for each of the two checks. The third and the sixth are the last of their drill
    // and bring no failure card, hence the remainder by 3 below.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        ASSERT_TRUE(RunUntilShown("AutoChaseTutorial", 20)) << attempt;
        const float start = Engine::Time::Now();
        ASSERT_TRUE(RunUntil(
            [this] {
                KeepAway(Carrier());
                return !Shows("AutoChaseTutorial");
            },
            6));
        // The chase is given five seconds; the limit of 6 above only stops a chase that never
        // ends.
        EXPECT_NEAR(Engine::Time::Now() - start, 5, 0.05f);
        RunFrames(2);
        EXPECT_EQ(Shows("ChaseFailureTutorial"), attempt % 3 != 0);
    }
    ExpectAnOrdinaryThirdPeriod();
}

TEST_F(TutorialTest, NeitherAGoalNorADrillSurvivesTheEndOfPeriodTwo) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(Level::Advanced));
    // One goal at either end: the sign turns both the starting place and the direction, from 25 at
    // speed 30 to -25 at speed -30.
    for (const float end : {1.0f, -1.0f}) {
        for (Player* player : manager->ActiveRinkPlayers()) {
            // Moved 8 to the side, the goalies can't stop the launched puck.
            if (player->IsGoalieOrExtra()) Place(*player, {8, player->RinkPosition().y});
        }
        Launch({0.6f, 0.9f, 25 * end}, {0, 0, 30 * end});
        RunSeconds(0.5f);
    }
    EXPECT_EQ(home->score + away->score, 2);
    GivePuck(Carrier(), {0, 0});
    ASSERT_TRUE(RunUntilShown("PokeCheckTutorial", 15));
    // The period ends while the check's card is still up, which is the drill that must not carry
    // over.
    EndPeriod();
    ExpectAnOrdinaryThirdPeriod();
}

TEST_F(TutorialTest, AKeyboardCheckThatNeverReachedThePuckIsForgottenWithItsAttempt) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(Level::Advanced));
    ASSERT_TRUE(RunUntilShown("PokeCheckTutorial", 15));
    Press(Key::K);
    ASSERT_TRUE(RunUntil(
        [this] {
            // Put back here on every look until the whistle, the wing stays far from the puck, so
            // the check already asked for can't reach it.
            Place(Wing(), {-11, -24});
            return !clock->inPlay;
        },
        3));
    int pokeChecks = 0;
    match->OnPokeCheckSucceeded.Add(nullptr, [&pokeChecks] { ++pokeChecks; });
    ASSERT_TRUE(RunUntilShown("BodyCheckTutorial", 15));
    // Brings the puck within range by hand. A check still pending from the first attempt would now
    // succeed and be counted.
    Wing().stateManager->puckInPokeCheckRange = true;
    RunFrames(2);
    EXPECT_EQ(pokeChecks, 0);
}

TEST_F(TutorialTest, ATieStandsAndTheResultsLastSixSeconds) {
    ASSERT_NO_FATAL_FAILURE(StartPeriodTwo(Level::Simplified));
    EndPeriod();
    ASSERT_NO_FATAL_FAILURE(ExpectAnOrdinaryThirdPeriod());
    ASSERT_TRUE(RunToState("Period.InPlay"));
    // Levels the score just before the end. The match must still finish as regulation time, with
    // no further period to settle it.
    away->score = home->score;
    EndPeriod();
    ASSERT_TRUE(RunUntilShown("MatchCompleteTutorial", 15));
    const float start = Engine::Time::Now();
    ASSERT_TRUE(RunUntil([this] { return endReason.has_value(); }, 7));
    EXPECT_NEAR(Engine::Time::Now() - start, 6, 0.1f);
    EXPECT_EQ(endReason, Match::MatchEndReason::RegulationTimeEnd);
}

TEST_F(TutorialTest, QuittingCountsAsPlayedAndSeenHintsStaySeenAfterARestart) {
    Engine::Instantiate("club/team_manager");
    StartPlay();
    ASSERT_TRUE(RunUntilShown("MovementTutorial", 3));
    Bridge().GetGameControls()->EnableButtonPanel("PossessionClearance");
    EXPECT_TRUE(Shows("ClearanceTip"));
    // A match that is quit is logged as played all the same, after the two hints that were seen.
    generator->EndMatch(Match::MatchEndReason::Quit, true);
    RunSeconds(1);

    Restart();
    Engine::Instantiate("club/team_manager");
    const TutorialProgressData& log = FranchiseTeamManager::Instance()->GetFranchise().Tutorials();
    // The match is exact in order and number, so a hint logged twice would fail here.
    EXPECT_THAT(log.EventLog,
                testing::ElementsAre("matchMovementTutorial", "matchClearanceTip", "matchPlayed"));
    // The restart leaves nothing of the first match, so the generator and the user's seat are set
    // up again before play.
    MakeGenerator();
    SeatUser();
    StartPlay();
    Bridge().GetGameControls()->EnableButtonPanel("PossessionClearance");
    EXPECT_FALSE(Shows("ClearanceTip"));
}

TEST_F(TutorialTest, HoweverItEndsItLeavesTheLiveRuleDefaultsAndEveryOnlineRule) {
    Engine::Instantiate("economy/economy_controller");
    using Tolvane::Economy::KeyValues;
    KeyValues::SetForTesting("RulesSinglePeriodDefault", 1);
    KeyValues::SetForTesting("RulesPenaltiesDefault", 0);
    KeyValues::SetForTesting("RulesOffsideDefault", 1);
    KeyValues::SetForTesting("RulesIcingDefault", 0);
    Shell::UserSettingsAccessor& settings = Shell::UserSettingsAccessor::Instance();
    // The opposite of the expected result in all four rules, so that each one has to be rewritten
    // from its default. The period rule is reversed on the way: a single-period default of 1 gives
    // ThreePeriods false.
    settings.SetFranchiseRules({true, true, false, true});
    settings.SetOnlineRules({});
    StartPlay();
    generator->EndMatch(Match::MatchEndReason::Quit, true);
    RunSeconds(1);
    EXPECT_EQ(
        settings.FranchiseRules(),
        (UserSettings::RulesSettings{
            .ThreePeriods = false, .PenaltiesOn = false, .OffSidesOn = true, .IcingOn = false}));
    EXPECT_EQ(settings.OnlineRules(), (UserSettings::RulesSettings{true, true, true, true}));
}

class TutorialRecapTest : public Testing::HumanMatchTest {
protected:
    TutorialRecapTest() { AddObserver("controls/tutorial_recap"); }

    /// Plays the next faceoff; true if it came with the lesson.
    bool TakeFaceoff(bool inTime) {
        // Only a stopped game comes to a faceoff. On the first call play has not begun, and there
        // is nothing to stop.
        if (clock->inPlay) manager->StopPlayManual();
        EXPECT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
        const auto* faceoff =
            manager->StateMachine.GetState<MatchStateFaceoff>("Period.OutOfPlay.Faceoff");
        EXPECT_TRUE(RunUntil([faceoff] { return faceoff->HitGround(); }, 5));
        RunFrames(2);
        const bool wasTaught = Shows("FaceoffTutorial");
        // Unequal means that exactly one of the two is up: both would repeat the advice, and
        // neither would leave the user without any.
        EXPECT_NE(Shows("KeyPrompt"), wasTaught) << "The lesson and the prompt say it twice.";
        if (wasTaught) SkipCard(*faceoff);
        if (inTime) Press(Key::Space);
        EXPECT_TRUE(RunToState("Period.InPlay"));
        // A press in time wins the draw for the user's side; without one the other side takes it.
        EXPECT_EQ(faceoff->FaceoffWinningTeam->humanControl, inTime);
        return wasTaught;
    }

    /// The press that skips the lesson's card lets the game go on, and takes no draw.
    void SkipCard(const MatchStateFaceoff& faceoff) {
        // The card holds the game at a time scale of 0, so the draw can't run on behind it.
        EXPECT_EQ(Engine::Time::Scale(), 0.0f);
        Press(Key::Space);
        EXPECT_FALSE(Shows("FaceoffTutorial"));
        EXPECT_EQ(faceoff.FaceoffWinningTeam, nullptr);
        EXPECT_GT(Engine::Time::Scale(), 0.0f);
    }
};

TEST_F(TutorialRecapTest, APressThatSkipsTheLessonsCardIsNoFaceoffPress) {
    UserStatsAccessor::MatchStarted();
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    ASSERT_TRUE(RunUntil([this] { return Shows("FaceoffTutorial"); }, 5));
    // Held on past the card, the same press is still not taken as one.
    Engine::InputFeed::SetKey(Key::Space, true);
    RunFrames(6);
    EXPECT_FALSE(Shows("FaceoffTutorial"));
    const auto* faceoff =
        manager->StateMachine.GetState<MatchStateFaceoff>("Period.OutOfPlay.Faceoff");
    EXPECT_EQ(faceoff->FaceoffWinningTeam, nullptr);
    // The key has to be seen released before the next press can count as a new one.
    Engine::InputFeed::SetKey(Key::Space, false);
    RunFrames(2);
    Press(Key::Space);
    EXPECT_TRUE(RunToState("Period.InPlay"));
    EXPECT_TRUE(faceoff->FaceoffWinningTeam->humanControl);
}

TEST_F(TutorialRecapTest, TheTapCueStaysHiddenThroughADrawThatTheLessonStarted) {
    AddObserver("hud/match_hud");
    UserStatsAccessor::MatchStarted();
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    ASSERT_TRUE(RunUntil([this] { return Shows("FaceoffTutorial"); }, 5));
    Press(Key::Space);
    ASSERT_FALSE(Shows("FaceoffTutorial"));
    const auto* faceoff =
        manager->StateMachine.GetState<MatchStateFaceoff>("Period.OutOfPlay.Faceoff");
    const Engine::SceneObject& cue = *match->FindObserver<MatchHUDGame>()->InPlay->FaceOffTapTip;
    // The draw goes on to its end untaken, through the moment that a press would count.
    bool wasTheMoment = false, wasCued = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Records that the moment for a press really came. Without it, a draw that ended early
            // would let the hidden cue pass for nothing.
            wasTheMoment |= faceoff->HitGround() && !faceoff->FaceoffWinningTeam;
            wasCued |= cue.IsActiveInHierarchy();
            return State() != "Period.OutOfPlay.Faceoff";
        },
        10));
    EXPECT_TRUE(wasTheMoment);
    EXPECT_FALSE(wasCued);
}

TEST_F(TutorialRecapTest, TeachesTheFirstFaceoffOfTheFirstMatchAndAfterThreeMistimedInARow) {
    UserStatsAccessor::MatchStarted();
    Generate();
    int repeats = 0;
    match->FindObserver<TutorialRecap>()->OnTutorialRecapTriggeredFaceoff.Add(
        nullptr, [&repeats] { ++repeats; });
    EXPECT_TRUE(TakeFaceoff(true));
    // Two misses are followed by a good draw, which starts the count afresh; only the three misses
    // after it bring the lesson back on the next faceoff.
    for (const bool inTime : {false, false, true, false, false, false})
        EXPECT_FALSE(TakeFaceoff(inTime));
    EXPECT_TRUE(TakeFaceoff(true));
    // The hook was in place before the first faceoff, yet counts one: the opening lesson does not
    // raise this event, only the repeat does.
    EXPECT_EQ(repeats, 1);
}

TEST_F(TutorialRecapTest, ALessonLeftToRunOutHandsTheFaceoffBackToItsPrompts) {
    UserStatsAccessor::MatchStarted();
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    ASSERT_TRUE(RunUntil([this] { return Shows("FaceoffTutorial"); }, 5));
    EXPECT_FALSE(Shows("KeyPrompt"));
    ASSERT_TRUE(RunUntil([this] { return !Shows("FaceoffTutorial"); }, 10));
    // The prompt comes back a frame after the card has gone, not in the same one.
    RunFrames();
    EXPECT_TRUE(Shows("KeyPrompt"));
    EXPECT_TRUE(RunToState("Period.InPlay"));
    EXPECT_FALSE(Shows("KeyPrompt"));
}

TEST_F(TutorialRecapTest, AMatchQuitBeforeThePuckIsDownTakesTheLessonWithIt) {
    UserStatsAccessor::MatchStarted();
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    RunFrames(3);
    const auto* faceoff =
        manager->StateMachine.GetState<MatchStateFaceoff>("Period.OutOfPlay.Faceoff");
    // Makes sure that the quit falls in the stretch being tested, with input still ignored and the
    // puck not yet down.
    ASSERT_TRUE(faceoff->IgnoreInput && !faceoff->HitGround());
    generator->EndMatch(Match::MatchEndReason::Quit, false);
    RunSeconds(1);
    EXPECT_FALSE(match);
}

TEST_F(TutorialRecapTest, LeavesAClubAboveTheLowestTierAlone) {
    Engine::Instantiate("club/team_manager");
    FranchiseTeamManager::Instance()->GetFranchise().Data->Tier = 1;
    Generate();
    // Four misses cover both occasions for the lesson: the first faceoff, and the one that follows
    // three misses in a row.
    for (int faceoff = 0; faceoff < 4; ++faceoff) EXPECT_FALSE(TakeFaceoff(false));
}

}  // namespace
}  // namespace HockeyBase
