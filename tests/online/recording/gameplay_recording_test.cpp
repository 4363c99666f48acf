/*
 * Tests the recording of play from single numbers up to whole files. The writer turns entities
 * into a byte stream, the recorder samples entities and writes ten frames for each second of
 * recorded time, and the reader turns the finished bytes back into frames for comparison. The
 * recorder is stepped by hand here, so a test decides exactly which samples lie before a frame.
 * The last test drives the game's input events instead and follows them through the feed into the
 * recording.
 */
#include <gmock/gmock.h>

#include "controls/input/game_controls.h"
#include "controls/input/input_recorder_feed.h"
#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "online/recording/frame_data_writer.h"
#include "online/recording/gameplay_recorder.h"
#include "online/recording/recording_reader.h"
#include "support/application_test.h"

namespace {

using namespace WexmoorPackages::Analytics;
using testing::ElementsAre;
using WexmoorGameControls::GameControls;

constexpr float kFrame = 1.0f / 60;

TEST(FrameDataWriter, AKeyFrameOfOneStillEntityIsSixtyBytes) {
    FrameDataWriter writer(EntityPositionCaptureMode::PositionXZ,
                           EntityRotationCaptureMode::NoRotation);
    EXPECT_FALSE(writer.WriteFrame({}, {}, {}, {}, 0.1f, true)) << "no stream yet";
    ASSERT_TRUE(writer.OpenStream());
    EXPECT_FALSE(writer.OpenStream());
    const EntityData puck("Puck", 0, {1, 2, 3}, {}, false);
    ASSERT_TRUE(writer.WriteFrame({&puck, 1}, {}, {}, {}, 0.1f, true));
    // The bytes must be taken before the stream is closed, as there are none to get afterwards.
    // Byte 4 repeats the length of the whole frame, 60.
    const std::vector<uint8_t> bytes = writer.GetBytes().value();
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FRAM");
    EXPECT_EQ(bytes[4], 60);
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 24), "FP2K");
    EXPECT_TRUE(writer.CloseStream());
    EXPECT_EQ(writer.GetBytes(), std::nullopt);
}

// Deltas are stored in steps of 1/256: 1.5 becomes 1.5 * 256 = 384. The upper clamp is 127, not
// 127.996, so 127.9 becomes 127 * 256 = 32512, while -200 is held at -128 * 256 = -32768. Rounding
// goes down, which takes -0.001 to -1 but 0.001 to 0.
TEST(FrameDataWriter, DeltasAndFractionsAreClampedFixedPoint) {
    struct Case {
        float delta;
        int16_t written;
    };
    for (const Case& test : {Case{127.9f, 32512}, Case{-200, -32768}, Case{0.001f, 0},
                             Case{-0.001f, -1}, Case{1.5f, 384}})
        EXPECT_EQ(FixedPointDelta(test.delta), test.written) << test.delta;
    EXPECT_EQ(FixedPointFraction(0.5f), 128);
    // A fraction of one has to stop at the largest byte, where 256 would wrap round to 0.
    EXPECT_EQ(FixedPointFraction(1.0f), 255);
    EXPECT_EQ(FixedPointFraction(-0.2f), 0);
}

// An entity holds two samples, here x = 0 at time 0 and x = 10 at time 1. Times between them are
// interpolated, so 0.5 gives 5. A time past the newer sample is not extrapolated but answered with
// the older one, so 1.5 gives 0.
TEST(EntityData, ASampleTimeTakesTheNewerSampleAndALaterOneTheOlder) {
    EntityData skater("HumanCenter", 0, {0, 0, 0}, {}, false);
    skater.AddPositionAtTime(1, {10, 0, 0}, {}, true);
    EXPECT_EQ(skater.GetPositionAtTime(0.5f).x, 5);
    EXPECT_EQ(skater.GetPositionAtTime(1).x, 10);
    EXPECT_EQ(skater.GetPositionAtTime(1.5f).x, 0);
    EXPECT_TRUE(skater.IsUnderPlayerControl());
}

class GameplayRecorderTest : public Testing::ApplicationTest {
protected:
    Engine::SceneObject& puck = Engine::SceneObject::Create("Puck");
    GameplayRecorder& recorder =
        Engine::SceneObject::Create("Recorder").AddComponent<GameplayRecorder>();

    /// Samples the puck at each of `frames` engine frames.
    void Play(int frames, const std::function<void(int)>& eachFrame = {}) {
        for (int i = 0; i < frames; ++i) {
            // The callback runs first so that a position it sets is sampled in the same round. The
            // sample must precede the step, because it is the step that writes a frame once its
            // time is reached.
            if (eachFrame) eachFrame(i);
            recorder.RecordEntityPosition("Puck", puck, false);
            recorder.StepTimeForward(kFrame);
        }
    }
    GameplayRecording Stop() {
        // The recording has to be stopped before its finished bytes can be read. Missing or
        // unreadable bytes end the test with an exception from value().
        EXPECT_TRUE(recorder.StopRecording());
        return GameplayRecording::Read(recorder.FinishedBytes().value()).value();
    }
    static std::vector<bool> KeyFrames(const GameplayRecording& recording) {
        std::vector<bool> keys;
        for (const auto& frame : recording.frames) keys.push_back(frame.keyFrame);
        return keys;
    }
};

TEST_F(GameplayRecorderTest, AQuarterSecondHoldsTwoFramesTheFirstAKeyFrame) {
    ASSERT_TRUE(recorder.StartRecording(0));
    EXPECT_FALSE(recorder.StartRecording(0));
    // Fifteen steps of 1/60 make 0.25 seconds, which reaches the frame times 0.1 and 0.2 but not
    // 0.3.
    Play(15);
    const GameplayRecording recording = Stop();
    ASSERT_EQ(recording.frames.size(), 2u);
    EXPECT_FLOAT_EQ(recording.frames[0].time, 0.1f);
    EXPECT_FLOAT_EQ(recording.frames[1].time, 0.2f);
    EXPECT_THAT(KeyFrames(recording), ElementsAre(true, false));
    EXPECT_THAT(recording.entities, ElementsAre("Puck"));
    EXPECT_EQ(recording.version, 1);
    EXPECT_EQ(recording.platform, "Linux");
}

TEST_F(GameplayRecorderTest, KeyFramesComeEveryTenthFrameAndWhenSomethingChanges) {
    Engine::SceneObject& skater = Engine::SceneObject::Create("Skater");
    recorder.StartRecording(0);
    // A frame is due every sixth step, so 130 steps give 21. The skater appears at step 18, just
    // after frame 2 was written, and makes frame 3 a key frame; the jump at step 90 does the same
    // for frame 15. These extra key frames do not restart the count of ten, so 10 and 20 stay key
    // frames.
    Play(130, [&](int frame) {
        if (frame >= 18) recorder.RecordEntityPosition("AICenter", skater, false);
        if (frame == 90) puck.SetPosition({0, 130, 0});  // far up: a delta cannot hold it
    });
    const auto keys = KeyFrames(Stop());
    ASSERT_EQ(keys.size(), 21u);
    std::vector<int> keyFrames;
    for (int i = 0; i < std::ssize(keys); ++i)
        if (keys[i]) keyFrames.push_back(i);
    EXPECT_THAT(keyFrames, ElementsAre(0, 3, 10, 15, 20));
}

TEST_F(GameplayRecorderTest, ThePositionsReadBackAsTheyWerePlayed) {
    recorder.StartRecording(0);
    Play(60, [&](int frame) { puck.SetPosition({frame * 0.25f, 0, -frame * 0.5f}); });
    const GameplayRecording recording = Stop();
    ASSERT_EQ(recording.frames.size(), 9u);
    for (const auto& frame : recording.frames) {
        // A frame is written in the step that reaches its time, after the newest sample, and so
        // shows one of the two before it.
        const float sample = static_cast<float>(Engine::RoundToInt(frame.time / kFrame)) - 1.5f;
        // For the frame at 0.1 seconds, 0.1 * 60 - 1.5 = 4.5 lies midway between samples 4 and 5.
        // Either is half a sample away, which is 0.125 in x and 0.25 in z; the tolerances are
        // these plus a little for rounding.
        ASSERT_EQ(frame.positions.size(), 1u);
        EXPECT_NEAR(frame.positions[0].x, sample * 0.25f, 0.126f) << frame.time;
        EXPECT_NEAR(frame.positions[0].z, -sample * 0.5f, 0.251f) << frame.time;
    }
}

TEST_F(GameplayRecorderTest, BlocksCountWithinACoreLoop) {
    // The three recordings of loop 2 are its blocks 0, 1 and 2. Changing to loop 3 starts again at
    // block 0, and the next recording of loop 3 becomes block 1.
    for (const int loop : {2, 2, 2, 3}) {
        recorder.StartRecording(loop);
        recorder.StopRecording();
    }
    EXPECT_EQ(recorder.CoreLoopNumber(), 3);
    EXPECT_EQ(recorder.BlockNumber(), 0);
    recorder.StartRecording(3);
    EXPECT_EQ(recorder.BlockNumber(), 1);
}

TEST_F(GameplayRecorderTest, PausedTimeIsNotRecorded) {
    recorder.StartRecording(0);
    EXPECT_FALSE(recorder.ResumeRecording());
    EXPECT_TRUE(recorder.PauseRecording());
    EXPECT_FALSE(recorder.PauseRecording());
    Play(60);
    EXPECT_TRUE(recorder.ResumeRecording());
    // Seven steps are about 0.117 seconds, enough for one frame. Had the sixty paused steps
    // counted, there would be ten or so more.
    Play(7);
    EXPECT_EQ(Stop().frames.size(), 1u);
}

TEST_F(GameplayRecorderTest, InputOfTheControlsIsRecordedThroughTheFeedBesideTheRecorder) {
    recorder.Object().AddComponent<WexmoorGameControls::InputRecorderFeed>();
    recorder.StartRecording(0);
    // On this screen the touch at (500, 500) is halfway across and at the full height, so the
    // fractions 0.5 and 1 are stored as 128 and 255.
    Engine::Screen::SetSize(1000, 500);
    const auto touch = [](int phase, float x, float y) {
        GameControls::TouchUpdateAction()({.Phase = phase, .X = x, .Y = y});
    };
    touch(WexmoorTouch::kTouchMove, 10, 10);
    // Two touches more than the 48 one frame holds; the surplus is dropped. The move before them
    // leaves no entry, as the first one recorded is already a touch at (500, 500).
    for (int i = 0; i < 50; ++i) touch(WexmoorTouch::kTouchDown, 500, 500);
    GameControls::ActionsTriggeredAction()({"Shoot", "Pass", "Shoot"});
    GameControls::JoypadValueAction()(1, "Other", {1, 1});
    GameControls::JoypadValueAction()(0, "Joypad", {0.5f, -0.25f});
    Play(6);
    const GameplayRecording recording = Stop();
    ASSERT_EQ(recording.frames.size(), 1u);
    const auto& frame = recording.frames[0];
    EXPECT_EQ(frame.touches.size(), 48u);
    EXPECT_EQ(frame.touches[0], std::make_pair(uint8_t{128}, uint8_t{255}));
    // Button names are listed once, in the order of first use, and the actions of a frame are
    // grouped in that same order.
    EXPECT_THAT(recording.buttons, ElementsAre("Shoot", "Pass"));
    EXPECT_THAT(frame.buttonActions,
                ElementsAre(ElementsAre(0, 0), ElementsAre(0)));  // Down, twice for Shoot
    EXPECT_EQ(frame.joypad, Engine::Vector2(0.5f, -0.25f));
}

}  // namespace
