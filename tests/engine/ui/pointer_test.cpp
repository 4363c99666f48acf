/*
 * Drives simulated fingers, mouse, wheel and typing through InputFeed and checks what reaches the
 * widgets of small screens built from YAML. A test shows its layout, hooks a counter or recorder
 * to the named control, feeds input and compares what was reported. Fed input waits for a frame,
 * so a gesture queued whole is played out by a single RunFrames. Expected positions follow from
 * the layout's own sizes, so changing a size there changes the numbers below it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

// Writes down the calls it gets in order, so one string comparison checks both which events came
// and their sequence.
struct Witness : Component, PressHandler, DragHandler, DropHandler {
    void OnPointerPress(const PointerEvent&) override { seen += "press "; }
    void OnPointerRelease(const PointerEvent&) override { seen += "release "; }
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    void OnBeginDrag(const PointerEvent&) override { seen += "begin "; }
    void OnDrag(const PointerEvent&) override { seen += "drag "; }
    // No trailing space, as this is the last event of a full gesture.
    void OnEndDrag(const PointerEvent&) override { seen += "end"; }
    void OnDrop(const PointerEvent&) override { seen += "drop "; }

    std::string seen;
};

class PointerTest : public InterfaceTest {
protected:
    void CountClicks(const char* name) {
        Get<Button>(name).OnClick.Add(nullptr, [this] { ++clicks; });
    }

    // Shared by all buttons given to CountClicks, so a test that taps repeatedly sets it back to
    // zero in between.
    int clicks = 0;
};

TEST_F(PointerTest, EventsComeInOrderAndSwitchingOffLetsGoWithoutAClick) {
    Show("  - {name: Sheet, from: ui/image}");
    auto& witness = Get("Sheet").Object().AddComponent<Witness>();
    InputFeed::PressFinger(0, {100, 100});
    // Three pixels are too few to begin a drag; the next move, to 200, both begins it and gives
    // the first drag event.
    InputFeed::MoveFinger(0, {103, 100});
    InputFeed::MoveFinger(0, {200, 100});
    InputFeed::LiftFinger(0);
    RunFrames();
    EXPECT_EQ(std::exchange(witness.seen, ""), "press begin drag release click drop end");

    InputFeed::PressFinger(0, {100, 100});
    RunFrames();
    // Switched off with the finger still down: the press is released at once but not clicked, and
    // the later tap adds nothing.
    EventSystem::Instance().SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({100, 100});
    EXPECT_EQ(witness.seen, "press release ");
}

TEST_F(PointerTest, AButtonIsOutOfReachWhenCoveredMaskedHiddenOrDisabled) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {Size: [200, 200]}, Mask: {}, CanvasGroup: {}, Canvas: {}}
        children: [{name: Play, from: ui/button}]
      - {name: Cover, from: ui/image, active: false})");
    CountClicks("Play");
    // Taps have to count even while game time stands still.
    Time::SetScale(0);
    const auto isReachedWhile = [this](auto set) {
        set(true);
        clicks = 0;
        Tap("Play");
        set(false);
        return clicks > 0;
    };
    // Changes nothing, proving the button can be reached at all; without it the refusals below
    // would mean little.
    EXPECT_TRUE(isReachedWhile([](bool) {}));
    EXPECT_FALSE(isReachedWhile([this](bool on) { Get("Cover").Object().SetActive(on); }));
    EXPECT_FALSE(isReachedWhile([this](bool on) { Get<Canvas>("Panel").SetEnabled(!on); }));
    EXPECT_FALSE(isReachedWhile([this](bool on) { Get<CanvasGroup>("Panel").Interactable = !on; }));
    EXPECT_FALSE(
        isReachedWhile([this](bool on) { Get<CanvasGroup>("Panel").BlocksPointer = !on; }));
    // At 150 the button's centre lies outside the 200 wide panel, whose mask ends 100 from its
    // middle.
    EXPECT_FALSE(isReachedWhile([this](bool on) { Get("Play").Position.x = on ? 150 : 0; }));
}

TEST_F(PointerTest, TogglesOfAGroupReportChangesOnlyTheOldOneFirst) {
    Show(R"(
      - name: Tabs
        from: ui/tabs
        children: [{name: A, from: ui/tab, with: {isOn: true}}, {name: B, from: ui/tab}])");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name).OnValueChanged.Add(
            nullptr, [&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    // A is on already, so this tap reports nothing and leaves it on.
    Tap("A");
    Tap("B");
    screen->SetActive(false);
    // B is on already, so only the next line reports, and the group still switches B off first
    // though the screen is inactive.
    Get<Toggle>("B").SetIsOn(true);
    Get<Toggle>("A").SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "B-", "A+"));
}

TEST_F(PointerTest, AFlickCoastsAndSpringsBackToTheEndOfTheList) {
    Show(R"(
      - name: List
        from: ui/scroll_view
        with: {size: [400, 400]}
        children: [{name: Viewport/Content, children: [{name: Row, from: ui/list_row, with: {size: [0, 900]}}]}])");
    CountClicks("Row");
    ScrollView& list = Get<ScrollView>("List");
    EXPECT_EQ(list.NormalizedPosition().y, 1.0f);
    InputFeed::PressFinger(0, {960, 400});
    for (int frame = 1; frame <= 5; ++frame) {
        InputFeed::MoveFinger(0, {960, 400 + 50 * frame});
        RunFrames();
    }
    InputFeed::LiftFinger(0);
    // The finger went 250 up and the 900 high row overhangs the 400 high view by 500, so half the
    // way is gone: 1 at the top, 0 at the end.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.5f, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.0f, 1e-4f);
    // The press began on the row, but the list took it over as a drag.
    EXPECT_EQ(clicks, 0);

    list.SetNormalizedPosition({0, 1});
    InputFeed::MoveMouse({960, 540});
    InputFeed::TurnWheel({0, -1});
    RunFrames();
    EXPECT_NEAR(list.Content->Position.y, 110, 0.01f);
}

TEST_F(PointerTest, AFieldTakesValidatedCharactersUpToItsLimitUntilATapElsewhere) {
    Show("  - {name: Name, from: ui/text_field, with: {limit: 3}}");
    TextField& field = Get<TextField>("Name");
    field.ValidateInput = [](char32_t typed) { return typed == U'-' ? U'\0' : typed; };
    Tap("Name");
    // The dash is refused, the backspace takes the second ö, c fills the third place and d is over
    // the limit. Characters count, not bytes: ö is two bytes in UTF-8.
    InputFeed::Type(U"a-öö\bcd");
    RunFrames();
    EXPECT_EQ(field.Value(), "aöc");
    Tap({5, 5});
    InputFeed::Type(U"\b");
    RunFrames();
    EXPECT_EQ(field.Value(), "aöc");
}

TEST_F(PointerTest, AWorldCanvasIsPointedAtThroughTheCamera) {
    WriteContent("trial/board.yaml", R"(
      children:
        - {name: Eye, tag: MainCamera, components: {Camera: {}}}
        - name: Board
          position: [2, 0, 5]
          rotation: [0, 30, 0]
          scale: 0.005
          components: {RectTransform: {Size: [800, 400]}, Canvas: {}, WorldCanvas: {}}
          children: [{name: Play, from: ui/button}])");
    screen = &Instantiate("trial/board");
    RunFrames();
    CountClicks("Play");
    // The middle of the screen would hit the button if the board were laid flat over the screen.
    Tap({960, 540});
    EXPECT_EQ(clicks, 0);
    Tap(Camera::Main()->WorldToScreenPoint({2, 0, 5}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::UI
