/*
 * Checks that recorders play back what stood in the scene at a given time, using movers whose x is
 * a frame number, so a position read in playback says which frame is shown. The fixture builds one
 * manager, hangs movers below it and adds their recorders to its list by hand. A test sets the
 * buffer length, runs frames to record, switches the mode to Play and then picks a time. At 60
 * frames a second, x divided by 60 gives the seconds.
 */
#include "engine/scene/scene_object.h"
#include "match/recorder_manager.h"
#include "presentation/replay/object_active_state_recorder.h"
#include "presentation/replay/transform_recorder.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::SceneObject;

class RecorderTest : public Testing::ApplicationTest {
protected:
    /// Something that stands at x = the number of frames that `Record` has run.
    TransformRecorder& AddMover() {
        SceneObject& object = SceneObject::Create("Mover", &manager.Object());
        object.AddComponent<Engine::RigidBody>().useGravity = false;
        TransformRecorder& recorder = object.AddComponent<TransformRecorder>();
        manager.Recorders.emplace_back(&recorder);
        return recorder;
    }

    void Record(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            for (SceneObject* mover : manager.Object().Children())
                mover->SetPosition({frame, 0, 0});
            RunFrames();
        }
    }

    RecorderManager& manager = SceneObject::Create("Match").AddComponent<RecorderManager>();
    int frame = 0;
};

// 601 samples span 600 steps, so 10 seconds. After 700 frames the buffer holds x from 100 to 700:
// 0.025 s is 1.5 steps in, hence 101.5, and times outside the record clamp to 100 or 700. The 20
// frames run while stopped move the mover on to 720 but must not enter the record.
TEST_F(RecorderTest, PlaysTheLastSamplesBackBlendedAndHoldsAtBothEnds) {
    const SceneObject& mover = AddMover().Object();
    manager.SetBufferFrameCount(601);
    Record(700);
    manager.SetRecordMode(Mode::Stop);
    Record(20);
    manager.SetRecordMode(Mode::Play);
    EXPECT_NEAR(manager.Duration(), 10, 1e-3f);

    for (const auto& [seconds, x] :
         {std::pair{-1.0f, 100.0f}, {0.025f, 101.5f}, {5.0f, 400.0f}, {11.0f, 700.0f}}) {
        manager.SetPlaybackTime(seconds);
        EXPECT_NEAR(mover.Position().x, x, 0.01f) << seconds;
    }
}

TEST_F(RecorderTest, PutsEverythingBackAfterPlayback) {
    TransformRecorder& recorder = AddMover();
    Engine::RigidBody& body = *recorder.Object().GetComponent<Engine::RigidBody>();
    recorder.AdditionalBehaviours = {nullptr, &body};
    manager.SetBufferFrameCount(60);
    Record(30);

    // Entering Play a second time must not save the playback state, kinematic and disabled, as the
    // state to put back.
    for (const Mode mode : {Mode::Play, Mode::Stop, Mode::Play}) manager.SetRecordMode(mode);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(body.IsEnabled());
    EXPECT_EQ(body.Position().x, 0);

    manager.SetRecordMode(Mode::Record);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_EQ(body.collisionDetectionMode, Engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(recorder.Object().Parent(), &manager.Object());
    EXPECT_EQ(body.Position().x, 30);
    EXPECT_EQ(manager.Duration(), 0);
}

// The late mover has only 2 of the 4 seconds. Second 3 must be 1 second into its own samples, 120
// + 60 = 180; counted from its own start, it would be past the end.
TEST_F(RecorderTest, OneWhoCameOnLateIsShownInStepWithTheOthers) {
    SceneObject& late = AddMover().Object();
    const SceneObject& early = AddMover().Object();
    manager.SetBufferFrameCount(600);
    late.SetActive(false);
    Record(120);
    late.SetActive(true);
    Record(120);

    manager.SetRecordMode(Mode::Play);
    manager.SetPlaybackTime(3);
    EXPECT_NEAR(early.Position().x, 180, 0.01f);
    EXPECT_NEAR(late.Position().x, 180, 0.01f);
    EXPECT_NEAR(manager.PlaybackTime(), 3, 1e-4f);
}

TEST_F(RecorderTest, ShowsALampAsItWas) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.SetActive(false);
    // The recorder sits on another object, so it stays active while the lamp is off.
    auto& recorder = SceneObject::Create("Goal").AddComponent<ObjectActiveStateRecorder>();
    recorder.Target = &lamp;
    manager.Recorders.emplace_back(&recorder);
    manager.SetBufferFrameCount(600);
    RunSeconds(1);
    lamp.SetActive(true);
    RunSeconds(1);

    manager.SetRecordMode(Mode::Play);
    for (const float seconds : {0.9f, 1.1f}) {
        manager.SetPlaybackTime(seconds);
        RunFrames();
        EXPECT_EQ(lamp.IsActiveSelf(), seconds > 1);
    }
}

TEST_F(RecorderTest, WithNothingActiveThereIsNoRecord) {
    AddMover().Object().SetActive(false);
    // Announced before the call to Duration, which reports the error and returns minus infinity,
    // distinct from the 0 of an empty record.
    ExpectError("Couldn't find an active recorder!");
    EXPECT_EQ(manager.Duration(), -Engine::kInfinity);
    EXPECT_EQ(manager.RecordMode(), Mode::Record);
}

}  // namespace
}  // namespace HockeyBase
