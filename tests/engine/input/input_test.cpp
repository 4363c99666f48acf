/*
 * Feeds key, pad, mouse and finger events into InputFeed, runs frames and checks what Input and
 * the touch library then report. Events take effect at a frame, so the tests depend on the order
 * of feeding, running and reading, and on how many frames lie between. The touch library has its
 * own setup call and its own fetch, and is checked apart from Input's touches.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "engine/input/touch_library.h"
#include "support/application_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public Testing::ApplicationTest {
protected:
    // The library hands out a pointer and a count; the records are copied at once, so the tests
    // don't depend on how long its memory stays as it is.
    static std::vector<TouchRecord> Fetch() {
        std::uint32_t count = 0;
        const auto* records = static_cast<const TouchRecord*>(WexmoorTouch_GetTouchUpdates(&count));
        return {records, records + count};
    }
    static std::vector<int> FetchPhases() {
        std::vector<int> phases;
        for (const TouchRecord& record : Fetch()) phases.push_back(record.Phase);
        return phases;
    }
};

// Both edges arrive before the first frame. That frame still shows the button down and held, the
// second shows it going up, and the third shows nothing.
TEST_F(InputTest, APressShorterThanAFrameIsHeldForOne) {
    InputFeed::SetKey(Key::J, true);
    InputFeed::SetKey(Key::J, false);
    RunFrames();
    EXPECT_TRUE(Input::ButtonDown("Pass") && Input::Button("Pass"));
    EXPECT_EQ(Input::Axis("Pass"), 1.0f);
    RunFrames();
    EXPECT_TRUE(Input::ButtonUp("Pass"));
    RunFrames();
    EXPECT_FALSE(Input::ButtonUp("Pass") || Input::Button("Pass"));
    EXPECT_THROW(Input::Button("Pas"), std::invalid_argument);
}

// J and Z both work the button. Z goes down in the same frame in which J goes up, so the button
// stays held throughout and neither edge may be reported.
TEST_F(InputTest, ASecondKeyOfAHeldButtonMakesNoEdge) {
    InputFeed::SetKey(Key::J, true);
    RunFrames();
    InputFeed::SetKey(Key::Z, true);
    InputFeed::SetKey(Key::J, false);
    RunFrames();
    EXPECT_TRUE(Input::Button("Pass"));
    EXPECT_FALSE(Input::ButtonDown("Pass") || Input::ButtonUp("Pass"));
}

TEST_F(InputTest, KeysEaseAnAxisToExactlyZeroWhileTimeStands) {
    // With the time scale at zero, the axis can move only if its easing runs on unscaled time.
    Time::SetScale(0);
    InputFeed::SetKey(Key::A, true);
    RunFrames(2);
    EXPECT_EQ(Input::RawAxis("Horizontal"), -1.0f);
    // Two frames bring the eased value about a third of the way, while the raw one is at -1
    // already.
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.33f, 0.01f);
    Input::ResetAxes();
    // The reset clears the eased value although A is still held, so the axis then climbs to -1
    // again.
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
    RunFrames(10);
    EXPECT_EQ(Input::Axis("Horizontal"), -1.0f);
    InputFeed::SetKey(Key::A, false);
    RunFrames(10);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
}

TEST_F(InputTest, APadRestsAtExactlyZeroAndLetsGoWhenUnplugged) {
    InputFeed::ConnectPad(4, "PS4 Controller");
    // Both values are small enough to count as rest, and must read as exactly zero, not as a small
    // remainder.
    InputFeed::SetPadAxis(PadAxis::LeftX, 0.1f);
    InputFeed::SetPadAxis(PadAxis::RightTrigger, 0.05f);
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::Axis("PadRightTrigger"), 0.0f);

    InputFeed::SetPadAxis(PadAxis::LeftX, 0.0f);
    InputFeed::SetPadAxis(PadAxis::LeftY, -1.0f);
    InputFeed::SetKey(Key::PadBack, true);
    RunFrames();
    // The stick gives -1 when pushed up. The game axis turns the sign round, while the pad's own
    // axis keeps it.
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
    EXPECT_EQ(Input::Axis("PadLeftY"), -1.0f);
    EXPECT_TRUE(Input::KeyDown(Key::Escape));

    // The stick and the Back button are still held when the pad goes, so the pad's removal itself
    // has to release both.
    InputFeed::DisconnectPad(4);
    RunFrames();
    EXPECT_TRUE(Input::JoystickNames().empty());
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f);
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, TheMouseIsANewFingerAtEachPressAndNoneBetween) {
    WexmoorTouch_Setup();
    for (int click = 0; click < 2; ++click) {
        InputFeed::MoveMouse({10.0f * click, 20.0f});
        InputFeed::SetMouseButton(true);
        InputFeed::SetMouseButton(false);
    }
    RunFrames();
    const auto records = Fetch();
    // Two clicks give down and up each. The moves between them add no records, because no button
    // is held then.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].PointerID, records[1].PointerID);
    EXPECT_NE(records[0].PointerID, records[2].PointerID);
    EXPECT_LT(records[0].Time, records[3].Time);
    EXPECT_EQ(Vector2(records[2].X, records[2].Y), Vector2(10, 20));
}

TEST_F(InputTest, TouchesThatNobodyFetchedAreDroppedButAReportedFingerEnds) {
    WexmoorTouch_Setup();
    InputFeed::PressFinger(1, {5, 5});
    RunFrames();
    EXPECT_THAT(FetchPhases(), ElementsAre(TouchRecord::kDown));

    InputFeed::PressFinger(2, {9, 9});
    InputFeed::MoveFinger(1, {6, 6});
    InputFeed::LiftFinger(1);
    RunFrames(100);
    // Finger 1's press was fetched, so its lift must survive the 100 frames without a fetch;
    // otherwise the reader would hold a finger that never ends. Finger 2's press had not been
    // fetched and is dropped.
    EXPECT_THAT(FetchPhases(), ElementsAre(TouchRecord::kUp));

    InputFeed::MoveFinger(2, {20, 20});
    RunFrames();
    // The reader never heard of finger 2, so its later moves are kept back.
    EXPECT_THAT(FetchPhases(), IsEmpty());

    InputFeed::PressFinger(3, {1, 1});
    InputFeed::LoseFocus();
    RunFrames();
    // Losing focus cancels finger 3, whose press is still waiting, and sends nothing for finger 2.
    EXPECT_THAT(FetchPhases(), ElementsAre(TouchRecord::kDown, TouchRecord::kCancel));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheTouchLibrarySeesASecondFinger) {
    WexmoorTouch_Setup();
    Input::SetMultiTouchEnabled(false);
    InputFeed::PressFinger(1, {5, 5});
    InputFeed::PressFinger(2, {9, 9});
    InputFeed::MoveFinger(2, {10, 10});
    RunFrames();
    EXPECT_EQ(Input::TouchEvents().size(), 1u);
    // The library gets two presses and a move, while Input reports just the press of the first
    // finger.
    EXPECT_EQ(Fetch().size(), 3u);
}

TEST_F(InputTest, TheLastDeviceIsTheOneThatLastWentDown) {
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::None);
    InputFeed::ConnectPad(1, "Pad");
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::None) << "plugging in is not using";

    InputFeed::SetKey(Key::W, true);
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Keyboard);
    // A deflection of 0.3 does not count as use, while -0.9 does.
    InputFeed::SetPadAxis(PadAxis::LeftX, 0.3f);
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Keyboard) << "a stick that drifts";
    InputFeed::SetPadAxis(PadAxis::LeftX, -0.9f);
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Pad);
    InputFeed::SetPadAxis(PadAxis::LeftX, 0.0f);
    // W has been held since the keyboard step. Only going down counts, so it must not win the
    // device back once the stick rests.
    RunFrames(3);
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Pad) << "a key held on does not call it back";

    InputFeed::MoveMouse({10, 10});
    InputFeed::SetMouseButton(true);
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Pointer);
    InputFeed::SetMouseButton(false);
    InputFeed::SetKey(Key::PadBack, true);
    RunFrames();
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Pad) << "Back is also Escape, but not a key";
    InputFeed::SetKey(Key::PadBack, false);
    InputFeed::SetKey(Key::Escape, true);
    RunFrames(2);
    EXPECT_EQ(Input::LastUsedDevice(), InputDevice::Keyboard);
}

}  // namespace
}  // namespace Engine
