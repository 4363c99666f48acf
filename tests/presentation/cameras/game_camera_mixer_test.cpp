/*
 * Checks how the mixer blends several game cameras into the position and field of view of one
 * output camera. The two stock cameras differ only in x and field of view, so the output's x shows
 * how far a blend has gone: 10 is all first, 20 all second.
 */
#include "presentation/cameras/game_camera_mixer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "presentation/cameras/game_camera.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

class GameCameraMixerTest : public Testing::ApplicationTest {
protected:
    GameCameraMixerTest() { mixer.Camera = &output; }

    static GameCamera* AddCamera(float x, float fieldOfView) {
        GameCamera& camera =
            Engine::SceneObject::Create("Game camera").AddComponent<PlayableGameCamera>();
        camera.Object().SetActive(false);
        camera.SetPosition({x, 0, 0});
        camera.FOV = fieldOfView;
        return &camera;
    }
    float OutputX() const { return output.Object().Position().x; }

    Engine::Camera& output = Engine::SceneObject::Create("Output").AddComponent<Engine::Camera>();
    GameCameraMixer& mixer = Engine::SceneObject::Create("Mixer").AddComponent<GameCameraMixer>();
    GameCamera* first = AddCamera(10, 40);
    GameCamera* second = AddCamera(20, 80);
};

TEST_F(GameCameraMixerTest, TheFirstCameraThatContributesCountsInFull) {
    float amount = 0;
    // The lambda holds amount by reference, so changing the variable later changes this camera's
    // weight without another call.
    mixer.MixCamera(first, [&] { return amount; });
    RunFrames();
    EXPECT_EQ(OutputX(), 0);

    amount = 0.1f;
    mixer.MixCamera(second, [] { return 0.25f; });
    RunFrames();
    // The first camera counts in full despite its weight of 0.1, then the second takes a quarter:
    // 10 + 0.25 * 10 = 12.5, and 40 + 0.25 * 40 = 50 for the field of view.
    EXPECT_FLOAT_EQ(OutputX(), 12.5f);
    EXPECT_FLOAT_EQ(output.FieldOfView, 50);
}

TEST_F(GameCameraMixerTest, OnlyARealTimeBlendGoesOnWhileTheGameIsPaused) {
    Engine::Time::SetScale(0);
    mixer.CutToCamera(first);
    mixer.LinearBlendToCamera(second, 0.35f, false);
    RunSeconds(1);
    EXPECT_EQ(OutputX(), 10);

    mixer.LinearBlendToCamera(second, 0.35f, true);
    // Seven frames are about 0.117 seconds, a third of the 0.35 second blend.
    RunFrames(7);
    EXPECT_NEAR(OutputX(), 10 + 10.0f / 3, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(OutputX(), 20);
    // Three calls leave two entries, so blending twice to one camera does not pile up mixes.
    EXPECT_EQ(mixer.Mixes().size(), 2u);
}

TEST_F(GameCameraMixerTest, ACutEndsABlendAndSwitchesTheOthersOff) {
    mixer.CutToCamera(first);
    mixer.EaseInOutBlendToCamera(second, 3, false);
    mixer.CutToCamera(AddCamera(30, 60));
    RunFrames();
    EXPECT_EQ(OutputX(), 30);
    EXPECT_FALSE(first->Object().IsActiveSelf());
    EXPECT_FALSE(second->Object().IsActiveSelf());
}

}  // namespace
}  // namespace HockeyBase
