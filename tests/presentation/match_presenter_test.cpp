#include "presentation/match_presenter.h"

#include <functional>
#include <span>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "fixtures/match_test.h"
#include "match/recorder_manager.h"
#include "match/states/goal_states.h"
#include "presentation/cameras/camera_faceoff.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/transition_canvas.h"

namespace HockeyBase {
namespace {

using Engine::Vector3;
using FollowType = MatchPresenter::FollowType;

class MatchPresenterTest : public Testing::MatchTest {
protected:
    MatchPresenterTest() {
        Generate();
        presenter = &PresenterOf(*match);
        presenter->Mixer->Camera =
            &Engine::SceneObject::Create("Output").AddComponent<Engine::Camera>();
    }

    GameCamera* OnScreen() const { return presenter->Mixer->Mixes().back().Camera; }
    Engine::SceneObject& Output() const { return presenter->Mixer->Camera->Object(); }

    /// Where a point is seen in a picture of that shape, the narrowest by default: across and
    /// down from the top left, 0 to 1 within the picture.
    Engine::Vector2 InPicture(Vector3 point, float aspect = 4.0f / 3) const {
        const Vector3 local = Output().InverseTransformPoint(point);
        const float halfHeight =
            local.z * std::tan(presenter->Mixer->Camera->FieldOfView / 2 * Engine::kDegToRad);
        return {0.5f + 0.5f * local.x / (halfHeight * aspect), 0.5f - 0.5f * local.y / halfHeight};
    }
    /// In a 4:3 picture, and in front of the camera.
    bool IsInPicture(Vector3 point) const {
        const Engine::Vector2 seen = InPicture(point);
        return Output().InverseTransformPoint(point).z > 0 && seen.x > 0 && seen.x < 1 &&
               seen.y > 0 && seen.y < 1;
    }

    /// Under each follow height in turn, gives the home carrier the puck at each spot, as his team
    /// sees the rink, and checks the picture two seconds on.
    void FollowTheCarrierAt(std::span<const Engine::Vector2> spots,
                            const std::function<void()>& check) {
        StartStagedPlay();
        const float forward = home->forwardZValue;
        for (const FollowType type : {FollowType::Medium, FollowType::Low, FollowType::High}) {
            presenter->SetFollowCamera(type);
            for (const Engine::Vector2 spot : spots) {
                SCOPED_TRACE(testing::Message() << "height " << static_cast<int>(type) << " at "
                                                << spot.x << ", " << spot.y);
                GivePuck(Home(), spot * forward);
                RunSeconds(2);
                check();
            }
        }
    }

    void ScoreAndWaitForReplay(Player& scorer) {
        RunSeconds(2);
        Score(scorer);
        ASSERT_TRUE(RunUntil([this] { return State() == "Period.OutOfPlay.Replay"; }, 10));
        RunFrames();
    }
    void SwitchReplayCamera() const {
        manager->StateMachine.GetState<MatchStateReplay>("Period.OutOfPlay.Replay")->SwitchCamera();
    }

    MatchPresenter* presenter;
};

TEST_F(MatchPresenterTest, AFaceoffIsFilmedWideThenCloseAndPlayFromBehindTheTeam) {
    StartStagedPlay();
    manager->SetNextFaceoffLocation(RinkFaceoffLocation::OffensiveRight);
    manager->StopPlayManual();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
    const Engine::Vector2 spot = GetPosition(manager->GetNextFaceoffLocation(), 1);
    RunFrames();
    EXPECT_EQ(OnScreen(), presenter->FaceoffCamera.Get());
    EXPECT_TRUE(IsInPicture({spot.x, 0, spot.y}));

    // Chosen during a stoppage, a height waits for play.
    presenter->SetFollowCamera(FollowType::High);
    EXPECT_EQ(OnScreen(), presenter->FaceoffCamera.Get());

    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    RunFrames(26);
    EXPECT_EQ(Output().Position(), presenter->FaceoffCloseupEndCamera->Position());
    EXPECT_TRUE(IsInPicture({spot.x, 0, spot.y}));
    EXPECT_TRUE(IsInPicture({spot.x, 2.5f, spot.y}));

    ASSERT_TRUE(RunToState("Period.InPlay"));
    EXPECT_EQ(OnScreen(), presenter->ExtraFollowCamera2.Get());
    RunFrames();
    EXPECT_LT(Output().Position().z, spot.y);

    ClearTheIce();
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    ASSERT_TRUE(RunToState("Period.InPlay"));
    RunFrames();
    EXPECT_GT(Output().Position().z, 10);
}

TEST_F(MatchPresenterTest, TheHeightBlendsWhileTheGameIsPaused) {
    StartStagedPlay();
    Engine::Time::SetScale(0);
    const float medium = Output().Position().y;
    presenter->PreviousFollowCamera();
    ASSERT_EQ(presenter->CameraFollowType, FollowType::High);
    RunFrames(7);
    const float high = OnScreen()->Position().y;
    EXPECT_NEAR(Output().Position().y, Engine::Lerp(medium, high, 1 / 3.0f), 0.1f);
    RunFrames(15);
    EXPECT_NEAR(Output().Position().y, high, 1e-3f);
}

TEST_F(MatchPresenterTest, EveryFollowCameraKeepsThePuckInThePicture) {
    StartPlay();
    for (const FollowType type : {FollowType::Medium, FollowType::Low, FollowType::High}) {
        presenter->SetFollowCamera(type);
        int lost = 0;
        constexpr int kFrames = 3000;
        for (int frame = 0; frame < kFrames; ++frame) {
            ASSERT_TRUE(RunToState("Period.InPlay"));
            RunFrames();
            lost += State() == "Period.InPlay" && !IsInPicture(puck->Position());
        }
        EXPECT_LT(lost, kFrames / 50) << static_cast<int>(type);
    }
}

// Where the carrier must stay on every screen shape: below the scoreboard, above the stick and
// buttons in the bottom corners, and seen over the near boards rather than through them.
TEST_F(MatchPresenterTest, EveryFollowHeightKeepsTheCarrierWellInsideThePicture) {
    constexpr float kAspects[] = {4.0f / 3, 16.0f / 9, 20.0f / 9};
    constexpr float kHighest = 0.12f, kLowest = 0.7f;  // fractions of the height from the top
    constexpr float kSideMargin = 0.15f;               // fraction of the width
    constexpr float kBoardHeight = 1.0f, kHeadHeight = 1.9f;
    // As the user's team sees the rink: across, then along.
    const Engine::Vector2 spots[] = {{0, -29.5f},  {4, -30}, {-9, -28},   {3, -27}, {3, -24},
                                     {12.5f, -20}, {0, 0},   {-12.5f, 5}, {6, 22},  {0, 29}};
    FollowTheCarrierAt(spots, [&] {
        const Vector3 feet = Home().Object().Position();
        const Vector3 eye = Output().Position();
        for (const float height : {0.0f, kHeadHeight}) {
            const Vector3 point = feet + Vector3(0, height, 0);
            const float fromTop = InPicture(point).y;
            EXPECT_GT(fromTop, kHighest);
            EXPECT_LT(fromTop, kLowest);
            for (const float aspect : kAspects) {
                const float across = InPicture(point, aspect).x;
                EXPECT_GT(across, kSideMargin) << aspect;
                EXPECT_LT(across, 1 - kSideMargin) << aspect;
            }
        }
        // Where the sight line to his skates crosses the end boards behind him.
        const float boardsZ = -kHalfRinkLength * home->forwardZValue;
        if (std::abs(eye.z) > kHalfRinkLength) {
            const float share = (boardsZ - eye.z) / (feet.z - eye.z);
            EXPECT_GT(Engine::Lerp(eye, feet, share).y, kBoardHeight);
        }
    });
}

// Behind the goal that the user attacks, the carrier stays near the middle of the picture, with
// the net beside him, rather than at its top edge with the empty corner in front of him; and
// against either side board, in both ends and between, the camera comes far enough his way.
TEST_F(MatchPresenterTest,
       BehindTheGoalAndOnTheBoardsEveryFollowHeightKeepsTheCarrierNearTheMiddle) {
    const Engine::Vector2 spots[] = {{-7.5f, 28.8f}, {-5, 29.8f},  {0, 29.8f},    {5, 29.8f},
                                     {7.5f, 28.8f},  {10, 27.5f},  {-12.8f, -20}, {-12.8f, 0},
                                     {-12.8f, 20},   {12.8f, -20}, {12.8f, 0},    {12.8f, 20}};
    FollowTheCarrierAt(spots, [&] {
        const Engine::Vector2 seen = InPicture(Home().Object().Position());
        EXPECT_GT(seen.y, 0.35f);
        EXPECT_LT(seen.y, 0.65f);
        EXPECT_GT(seen.x, 0.2f);
        EXPECT_LT(seen.x, 0.8f);
    });
}

// Skating the length of a side board, either way, the carrier outruns the camera's easing; the
// puck on his stick still keeps well clear of the picture's sides.
TEST_F(MatchPresenterTest, AlongTheBoardsEveryFollowHeightKeepsASkatingCarriersPuckOffTheSides) {
    StartStagedPlay();
    const float forward = home->forwardZValue;
    constexpr float kMetresPerFrame = 0.15f;
    for (const FollowType type : {FollowType::Medium, FollowType::Low, FollowType::High}) {
        presenter->SetFollowCamera(type);
        for (const Engine::Vector2 from :
             {Engine::Vector2(-12.8f, -22), Engine::Vector2(-12.8f, 22),
              Engine::Vector2(12.8f, -22), Engine::Vector2(12.8f, 22)}) {
            SCOPED_TRACE(testing::Message() << "height " << static_cast<int>(type) << " from "
                                            << from.x << ", " << from.y);
            const Engine::Vector2 to(from.x, -from.y);
            GivePuck(Home(), from * forward);
            RunSeconds(1.5f);
            for (Engine::Vector2 at = from; at != to;) {
                ASSERT_TRUE(clock->inPlay);
                at = Engine::MoveTowards(at, to, kMetresPerFrame);
                Place(Home(), at * forward);
                RunFrames();
                const float across = InPicture(puck->Position()).x;
                EXPECT_GT(across, 0.25f);
                EXPECT_LT(across, 0.75f);
                if (across <= 0.25f || across >= 0.75f) break;
            }
        }
    }
}

TEST_F(MatchPresenterTest, AReplayShowsSkatersAndTheirLimbsAsTheyWere) {
    StartPlay();
    const Player& skater = Away(Position::LeftWing);
    const auto bladeOf = [&skater] { return skater.PuckBone()->LocalPosition(); };
    RunSeconds(2);
    const Vector3 place = skater.Object().Position(), blade = bladeOf();
    const float seenAt = match->GetRecorderManager()->Duration();
    ClearTheIce();
    ScoreAndWaitForReplay(Home());

    match->GetRecorderManager()->SetPlaybackTime(seenAt);
    EXPECT_NEAR(Engine::Distance(skater.Object().Position(), place), 0, 0.01f);
    EXPECT_NEAR(Engine::Distance(bladeOf(), blade), 0, 0.005f);

    ASSERT_TRUE(RunToState("Period.InPlay"));
    EXPECT_TRUE(Engine::Physics::AutoSimulation());
    EXPECT_EQ(skater.Object().Parent(), &away->Object());
}

TEST_F(MatchPresenterTest, ReplayCamerasTakeTurnsAtTheEndOfTheGoal) {
    StartStagedPlay();
    ScoreAndWaitForReplay(Away());
    const GameCamera* first = OnScreen();
    std::set<const GameCamera*> seen;
    do {
        EXPECT_LT(OnScreen()->Position().z, 0);
        seen.insert(OnScreen());
        SwitchReplayCamera();
    } while (OnScreen() != first && seen.size() < 10);
    EXPECT_EQ(seen.size(), 3u);

    std::erase_if(presenter->ReplayCameras,
                  [](const GameCamera* camera) { return camera->Position().z < 0; });
    SwitchReplayCamera();
    EXPECT_EQ(OnScreen(), first);
    presenter->ReplayCameras.clear();
    SwitchReplayCamera();
    EXPECT_EQ(OnScreen(), first);
}

TEST_F(MatchPresenterTest, ATransitionRunsOneActionAndCanFollowAnotherAtOnce) {
    TransitionCanvas& transition = *presenter->GetTransitionCanvas();
    std::string ran;
    for (const char* name : {"a", "b"}) {
        transition.DoTransition([&] { ran += name; });
        transition.DoTransition([&] { ran += "dropped"; });
        ASSERT_TRUE(RunUntil([&] { return !transition.TransitionActive(); }, 1));
    }
    EXPECT_EQ(ran, "ab");
}

}  // namespace
}  // namespace HockeyBase
