/*
 * Drives a staged match with injected keys and finger drags, and checks what the user's controls
 * show and what they ask of the skater. A test sets the assists level, stages the puck, feeds
 * input and lets frames run, since input takes effect as the match is stepped. It then reads the
 * panels through Shows, the requested movement through Intent, or the skater's animation state
 * through IsIn. Several tests write to the rules, the clock or the generator directly to reach a
 * situation without playing up to it.
 */
#include "controls/human/human_match_test.h"
#include "controls/human/ice_aiming.h"
#include "controls/human/offscreen_marker.h"
#include "engine/animation/state_behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scenes.h"
#include "match/rink/stadium.h"
#include "players/brain/player_state_manager.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserStatsAccessor;
using WexmoorGameControls::HumanGameControls;
using WexmoorGameControls::IceAiming;
using WexmoorGameControls::OffscreenMarker;

namespace HockeyBase {
namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace Feed = Engine::InputFeed;

constexpr char kArenaWithCameras[] = "stadium_01";

class HumanGameControlsTest : public Testing::HumanMatchTest {
protected:
    HumanGameControlsTest() { UserStatsAccessor::MatchStarted(); }

    /// Nobody but the user's centre moves.
    void StartWithPuck(Level level, Vector2 position) {
        SetLevel(level);
        StartStagedPlay();
        Wake(Home());
        GivePuck(Home(), position);
    }
    // A full push is 90 pixels, so a stick of 0.25 drags the finger 22.5 pixels. The finger is not
    // lifted, so the push goes on through whatever frames the test runs next.
    void PushStick(Vector2 stick) {
        const Vector2 thumb(400, 400);
        Feed::PressFinger(0, thumb);
        Feed::MoveFinger(0, thumb + stick * 90.0f);
        RunFrames(2);
    }
    bool IsIn(const Player& player, Engine::HashedName state) {
        return player.stateManager->GetCurrentStateInfo().IsName(state);
    }
    IceAiming& Aiming() { return *Engine::Scenes::FindComponent<IceAiming>(); }
};

TEST_F(HumanGameControlsTest, PanelsFollowThePuckTheLevelAndThePeriod) {
    rules->offsideRule = false;
    StartWithPuck(Level::Standard, {0, -1});
    EXPECT_TRUE(Shows("PossessionClearance") && Shows("Strategy"));
    EXPECT_FALSE(Shows("PossessionShot") || Shows("Sprint"));

    SetLevel(Level::Advanced);
    GivePuck(Home(), {0, 1});
    EXPECT_TRUE(Shows("PossessionShot") && Shows("Sprint"));
    EXPECT_FALSE(Shows("PossessionClearance"));

    GivePuck(Away(), {5, 5});
    EXPECT_TRUE(Shows("NonPossession") && Shows("Ring"));
    EXPECT_FALSE(Shows("PossessionShot"));
    SetLevel(Level::Standard);
    RunFrames();
    EXPECT_TRUE(Shows("Chase") && !Shows("Ring"));
    SetLevel(Level::Simplified);
    RunFrames();
    EXPECT_FALSE(Shows("Movement"));

    // The period type is written straight to the clock. Press then runs five frames, three with
    // the key held and two after, in which the panels catch up.
    clock->currentPeriodType = Rulebook::PeriodType::Overtime;
    Press(Key::G);
    EXPECT_FALSE(Shows("Strategy"));
}

TEST_F(HumanGameControlsTest, ThePeriodsSummaryIsSkippedLikeEveryOtherPause) {
    StartStagedPlay();
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats", 10));
    RunFrames();
    EXPECT_TRUE(Shows("Flow"));
    EXPECT_EQ(Bridge().CurrentInputMode(), HumanGameControls::InputMode::MenuFlow);
    Press(Key::Return);
    // The skip goes under a screen transition.
    EXPECT_TRUE(RunUntil([this] { return State() != "Period.EndPeriodStats"; }, 2));
    EXPECT_FALSE(Shows("Flow"));
}

TEST_F(HumanGameControlsTest, UpAttacksInEveryPeriod) {
    // This has to be set before play is staged; the test reads the camera that belongs to the
    // stadium.
    generator->StadiumSceneName = kArenaWithCameras;
    SetLevel(Level::Advanced);
    Feed::SetKey(Key::W, true);
    for (int period = 1; period <= 3; ++period) {
        StartStagedPlay();
        ASSERT_EQ(clock->currentPeriodNumber, period);
        Wake(Home());
        // Multiplying by the forward direction puts the skater in his own half whichever way his
        // team attacks: with -1 the point becomes (0, 10). He starts at -10 in team terms, so
        // passing -7 means he gained more than three units up the rink while W stayed down.
        GivePuck(Home(), Vector2(0, -10) * home->forwardZValue);
        RunSeconds(1.5f);
        EXPECT_GT(Home().CurrentTeamZ(), -7);
        const Engine::Camera& camera = *match->GetStadium()->camera;
        EXPECT_GT(camera.Object().Forward().z * home->forwardZValue, 0);
        EndPeriod();
    }
}

TEST_F(HumanGameControlsTest, TheStickBecomesSpeedAndSprintByLevel) {
    struct Case {
        Level level;
        float push, speed, sprint;
    };
    StartWithPuck(Level::Standard, {0, -20});
    // At Standard a quarter push already asks for half speed, and three quarters for full speed
    // plus half a sprint. At Advanced a full push leaves the sprint at 0, because there it has its
    // own key, tried below. The pushes of 0.09 and 0.19 fall in the dead zone of their level and
    // count as coasting.
    for (const Case test : {Case{Level::Standard, 0.09f, 0, 0},
                            {Level::Standard, 0.25f, 0.5f, 0},
                            {Level::Standard, 0.75f, 1, 0.5f},
                            {Level::Advanced, 0.19f, 0, 0},
                            {Level::Advanced, 1, 1, 0}}) {
        SetLevel(test.level);
        PushStick({0, test.push});
        EXPECT_NEAR(Intent().desiredVelocityIntensity.y, test.speed, 1e-3f) << test.push;
        EXPECT_NEAR(Intent().desiredSprint, test.sprint, 1e-3f) << test.push;
        EXPECT_EQ(Intent().desiredCoast, test.speed == 0);
    }
    Feed::SetKey(Key::LeftShift, true);
    RunSeconds(1);
    EXPECT_EQ(Intent().desiredSprint, 1);
    // Shift is still held and the skater is moving fast up the rink, so a full pull back comes out
    // as about -0.1 and not -1.
    PushStick({0, -1});
    EXPECT_NEAR(Intent().desiredVelocityIntensity.y, -0.1f, 0.02f);
}

TEST_F(HumanGameControlsTest, OnlyAtSimplifiedDoesAnIdleSkaterPlayOnUntilTheUserTakesHimBack) {
    StartWithPuck(Level::Advanced, {0, -20});
    int changes = 0;
    // Counts both directions: one change when the autopilot takes over and one when the user takes
    // the skater back, hence the 2 below.
    Bridge().OnAutopilotActiveStateChange.Add(nullptr, [&changes] { ++changes; });
    RunSeconds(3);
    EXPECT_TRUE(Intent().active);
    EXPECT_NEAR(Home().RinkPosition().y, -20, 0.5f);

    SetLevel(Level::Simplified);
    RunSeconds(3);
    EXPECT_TRUE(Shows("MoveAssist") && !Intent().active);
    EXPECT_GT(Engine::Distance(Home().RinkPosition(), Vector2(0, -20)), 3);

    Press(Key::A);
    EXPECT_TRUE(!Shows("MoveAssist") && Intent().active);
    EXPECT_EQ(changes, 2);
    // One more second without input is enough for the autopilot to take over again.
    RunSeconds(1);
    EXPECT_FALSE(Intent().active);
    // No frame runs before the check, so the answer has to follow the period type at the moment of
    // asking.
    clock->currentPeriodType = Rulebook::PeriodType::Shootout;
    EXPECT_FALSE(Bridge().AutopilotActive());
}

TEST_F(HumanGameControlsTest, APassShowsWithinThreeFramesAndReachesWhomTheLinePointedAt) {
    rules->offsideRule = false;
    StartWithPuck(Level::Advanced, {0, -15});
    match->PuckGoesLoose();
    for (const auto& player : home->ActiveRinkPlayers()) Wake(*player);
    GivePuck(Home(), {0, -15});
    RunSeconds(3);
    // The passes form a chain: each starts from whoever received the one before, so the direction
    // is worked out anew from the current carrier.
    for (const auto position : {Position::LeftWing, Position::RightWing, Position::LeftDefend}) {
        const Player& passer = *match->PossessionPlayer();
        PushStick(Engine::Normalized(Home(position).RinkPosition() - passer.RinkPosition()));
        const Engine::LineRenderer& line = *Aiming().PassLineRenderer;
        const Vector3 end = line.Object().TransformPoint(line.Points.back());
        // The receiver is taken from where the line ends, not from the position aimed at, so the
        // test holds the pass to what the user was shown.
        const Player* receiver = *std::ranges::min_element(
            home->ActiveRinkPlayers(), {},
            [end](const Player* player) { return Engine::Distance(end, player->Position()); });
        EXPECT_LT(Engine::Distance(end, receiver->Position()), 0.1f);

        Feed::SetKey(Key::J, true);
        RunFrames(3);
        EXPECT_TRUE(IsIn(passer, "Pass"));
        Feed::SetKey(Key::J, false);
        ASSERT_TRUE(RunUntil([&] { return match->PossessionPlayer() == receiver; }, 3));
        RunFrames(20);
        EXPECT_EQ(Intent().ControlledPlayer(), receiver);
    }
}

TEST_F(HumanGameControlsTest, TheStickSweepsTheShotMarkerOverTheAimableGoal) {
    StartWithPuck(Level::Advanced, {0, 2});
    // The diagonal is normalized, so each axis gets about 0.707, and that must still reach the
    // corner of the aimable area. The height runs from 0 at the ice to 1.0275, not evenly around a
    // centre at 0.
    PushStick(Engine::Normalized(Vector2(1, 1)));
    const Vector3 topRight = Aiming().ShotMarker->Object().Position();
    PushStick(Engine::Normalized(Vector2(-1, -1)));
    const Vector3 bottomLeft = Aiming().ShotMarker->Object().Position();
    EXPECT_LT(Engine::Distance(topRight, Vector3(0.7f, 1.0275f, 27.165f)), 1e-3f);
    EXPECT_LT(Engine::Distance(bottomLeft, Vector3(-0.7f, 0, 27.165f)), 1e-3f);
}

TEST_F(HumanGameControlsTest, ChecksComeOnReleaseAndABodyCheckWaitsAThirdOfASecondForSomebody) {
    StartWithPuck(Level::Advanced, {0, -20});
    for (const auto& player : home->ActiveRinkPlayers()) Wake(*player);
    GivePuck(Away(), {-10, 5});
    RunSeconds(0.5f);
    Press(Key::K, 10);
    EXPECT_TRUE(IsIn(*Intent().ControlledPlayer(), "Poke Check"));
    RunSeconds(0.6f);

    GivePuck(Away(), {-10, 25});
    Press(Key::L);
    // Press ran two frames after the release, so this is frame 19 and the check below is frame 25.
    // At sixty frames a second the wait of a third of a second ends at frame 20, between the two.
    RunFrames(17);
    EXPECT_TRUE(Bridge().BodyCheckChaseState);
    RunFrames(6);
    EXPECT_TRUE(IsIn(*Intent().ControlledPlayer(), "Body Check"));

    RunSeconds(1);
    EXPECT_FALSE(Shows("PokeTip"));
    Press(Key::K);
    EXPECT_TRUE(Shows("PokeTip"));
}

TEST_F(HumanGameControlsTest, TheSecondUnaimedShotInARowBringsTheTipForAWhile) {
    StartWithPuck(Level::Advanced, {0, 2});
    // The aimed shot in the middle breaks the row, so the count stands at one after the third
    // shot. The shot with no aim value then makes two, which shows that a zero vector and an
    // absent aim both count as unaimed.
    for (const Vector2 aim : {Vector2(), Vector2(1, 0), Vector2()}) puck->OnShot(aim);
    EXPECT_FALSE(Shows("AimTip"));
    puck->OnShot(std::nullopt);
    EXPECT_TRUE(Shows("AimTip"));
    RunSeconds(2.6f);
    EXPECT_FALSE(Shows("AimTip"));
}

TEST_F(HumanGameControlsTest, ASkaterOutOfThePictureIsMarkedAtItsEdge) {
    generator->StadiumSceneName = kArenaWithCameras;
    StartWithPuck(Level::Advanced, {0, -20});
    // The puck goes to z 20 while the home skaters stand at -28, so they drop out below the
    // picture and the marker sits at viewport height 0.
    Launch({0, 0, 20}, {});
    for (const auto& player : home->ActiveRinkPlayers()) Place(*player, {6, -28});
    RunSeconds(2);
    const Engine::SceneObject* marker = Engine::Scenes::FindObject("offscreen_marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(match->GetStadium()->camera->WorldToViewportPoint(marker->Position()).y, 0, 0.01f);
    EXPECT_EQ(marker->LocalScale(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(OffscreenMarker::ScaleAt(3), 2);
    // 1.25 is half way between 2, the scale at 3, and 0.5, the scale the distant skater has above.
    EXPECT_NEAR(OffscreenMarker::ScaleAt(13.065f), 1.25f, 1e-4f);
}

TEST_F(HumanGameControlsTest, TheUserTakesHisShootoutAttemptsAndIsLeftAloneDuringTheOthers) {
    SetLevel(Level::Simplified);
    PlayToShootout();
    // Two attempts give each side a turn. Which side begins is not assumed but read from the
    // shooting team.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(RunToState("Shootout.InPlay"));
        RunSeconds(1);
        const bool isUsersTurn = match->ShootingTeam.Get() == home.Get();
        EXPECT_EQ(Shows("PossessionShootout"), isUsersTurn);
        EXPECT_EQ(Shows("Movement"), isUsersTurn);
        // The level is Simplified and a second has passed without input, which in open play could
        // bring the autopilot; in a shootout it stays off.
        EXPECT_FALSE(Shows("MoveAssist"));
        if (isUsersTurn) {
            Press(Key::K);
            EXPECT_TRUE(IsIn(*Intent().ControlledPlayer(), "Wrist Shot"));
        }
        ASSERT_TRUE(RunToState("Shootout.EndPlay"));
    }
}

TEST_F(HumanGameControlsTest, WithoutAHumanSideItShowsNothing) {
    // The fixture has already attached the controls, so Bridge still finds them and can report
    // that they take no input.
    generator->HomeTeamSetup.IsHuman = false;
    StartPlay();
    RunSeconds(1);
    EXPECT_EQ(Bridge().CurrentInputMode(), HumanGameControls::InputMode::None);
    EXPECT_FALSE(Shows("Movement"));
}

}  // namespace
}  // namespace HockeyBase
