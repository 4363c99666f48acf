/*
 * Plays the intro and the goal celebrations of a generated match, and a small timeline of its own,
 * and checks where cameras, players and panels end up. The match tests generate or start a match,
 * let simulated time pass and then read the match state, the timelines and the players. The set of
 * shown panels is kept by handlers on the presenter's events, so it knows just what happened after
 * WatchPanels was called.
 */
#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "fixtures/match_test.h"
#include "match/rink/stadium.h"
#include "players/motion/hockey_player_motion.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/cameras/game_camera.h"
#include "presentation/cinematics/match_timelines.h"
#include "presentation/cinematics/timeline_control_celebration_goal.h"
#include "presentation/cinematics/timeline_control_intro.h"
#include "presentation/match_presenter.h"

namespace HockeyBase {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CinematicsTest : public Testing::MatchTest {
protected:
    MatchTimelines& Timelines() const { return *AtmosphereOf(*match).matchTimelines; }
    TimelineControlIntro& Intro() const { return *Timelines().Intro; }

    /// Keeps `shown` as the display would keep its panels.
    void WatchPanels() {
        MatchPresenter& presenter = PresenterOf(*match);
        for (const std::string name :
             {"TeamAtTeam", "Line1Players", "LineComparison", "HidePlayerDetails"}) {
            // The handlers outlive this turn of the loop, so each takes its own copy of the name.
            presenter.GetShowEvent(name).Add(nullptr, [this, name] { shown.insert(name); });
            presenter.GetHideEvent(name).Add(nullptr, [this, name] { shown.erase(name); });
        }
    }
    // The handlers write to `shown`, which is destroyed before the base class is. Shutting down
    // here ends the match while the set still exists.
    ~CinematicsTest() override { Shutdown(); }

    std::set<std::string> shown;
};

TEST_F(CinematicsTest, OneSkipEndsTheIntroWithTheLinesInPlaceAndNoPanelBehind) {
    Generate();
    WatchPanels();
    RunSeconds(1);
    EXPECT_THAT(shown, ElementsAre("TeamAtTeam"));
    Intro().SkipNext();
    RunFrames();
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_NEAR(Away(Position::LeftDefend).RinkPosition().y, 7, 0.1f);
    EXPECT_FALSE(match->HasIntroPuckLeft());
    EXPECT_TRUE(RunUntil([this] { return State() != "Intro"; }, 1));
}

TEST_F(CinematicsTest, TheIntroBindsOneCameraAndPlaysOutWithoutIntroPucks) {
    // Set before Generate, which builds the match from the generator's settings.
    generator->IntroPuckCount = 1;
    Generate();
    const Engine::TimelinePlayer& timeline = *Intro().Timeline();
    const auto isFilming = [&](const auto& track) {
        return timeline.BindingOf(*track) == Intro().Camera.Get();
    };
    EXPECT_EQ(std::ranges::count_if(timeline.asset->tracks, isFilming), 1);
    EXPECT_NEAR(SecondsUntilStateChanges(), timeline.Duration(), 1);
    EXPECT_EQ(home->score + away->score, 0);
}

TEST_F(CinematicsTest, TheScoringSideCelebratesInFrontOfTheCameraAtTheEndOfTheGoal) {
    StartStagedPlay();
    for (const bool homeScores : {false, true}) {
        Score(homeScores ? Home() : Away());
        ASSERT_TRUE(RunUntil(
            [this] { return State() == "Period.OutOfPlay.PostGoalTimelineCelebration"; }, 3));
        RunSeconds(1);
        const auto playing =
            std::ranges::find_if(Timelines().PostGoalCelebrations, &TimelineControlBase::Playing);
        const Engine::SceneObject& camera = (*playing)->Camera->Object();
        const Team& scorers = homeScores ? *home : *away;
        for (const Player* player : scorers.ActiveRinkPlayers()) {
            if (player->IsGoalieOrExtra()) continue;
            // Multiplying by the side's forward sign lets one check serve both ends: a player at y
            // = -25 whose side attacks towards -1 gives 25.
            EXPECT_GT(player->RinkPosition().y * scorers.forwardZValue, 20);
            EXPECT_EQ(player->Motion().CurrentAnimationState(), AnimationState::Celebrate);
            EXPECT_LT(Engine::Angle(camera.Forward(), player->Position() - camera.Position()), 30);
        }
        // The second goal needs open play again, since the first has left the match in its
        // celebration.
        StartStagedPlay();
    }
}

TEST_F(CinematicsTest, ACameraTrackFollowsItsCurveAndHoldsStillForAShotWithoutItsPlayer) {
    WriteContent("trial/shots.yaml", R"(
type: PlayableAsset
tracks:
  - type: CameraPlayableTrack
    clips:
      - {type: CameraPlayableDollyClip, duration: 4, StartLocation: From, EndLocation: To, Template: {StartFOV: 40, EndFOV: 80}}
      - {type: CameraPlayableDollyTrackInFrontOfPlayerClip, duration: 8}
)");
    // The restart comes after the file is written and before the asset is required, so that the
    // content is there to be loaded.
    Restart();
    Engine::SceneObject& root = Engine::SceneObject::Create("Shots");
    Engine::SceneObject::Create("From", &root);
    Engine::SceneObject::Create("To", &root).SetPosition({8, 0, 0});
    auto& camera = Engine::SceneObject::Create("Camera").AddComponent<PlayableGameCamera>();
    auto& timeline = root.AddComponent<Engine::TimelinePlayer>();
    timeline.asset = Engine::Resources::Require<Engine::PlayableAsset>("trial/shots");
    timeline.Bind(*timeline.asset->tracks.front(), &camera);
    timeline.Play();

    // Second 1 is a quarter of the 4 second dolly, so x = 8 / 4 = 2 and the field of view is 40 +
    // 40 / 4 = 50. Second 6 falls in the next clip, which has no player to film: the camera must
    // keep the values of the last shot applied, not jump to the dolly's end at 8 and 80.
    for (const double time : {1.0, 6.0}) {
        timeline.SetTime(time);
        RunFrames();
        EXPECT_EQ(camera.Position(), Engine::Vector3(2, 0, 0));
        EXPECT_EQ(camera.FOV, 50);
    }
}

}  // namespace
}  // namespace HockeyBase
