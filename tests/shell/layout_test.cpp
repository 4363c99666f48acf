/*
 * Lays out small scenes written as text and checks where things end up in pixels, or which page
 * turns a touch causes. PixelsOf gives left, bottom, right and top, with y growing upwards and the
 * screen's centre at (960, 540). The expected numbers follow from that centre and the sizes in
 * each scene.
 */
#include "engine/ui/interface_test.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/layout/swipe_button.h"

using Shell::ISwipeableButton;
using Shell::ScrollRectEnsureVisible;

namespace Engine::UI {
namespace {

using ShellLayoutTest = InterfaceTest;

TEST_F(ShellLayoutTest, ScalesAChildToFitUnlessItPrefersNoSize) {
    Show(R"(
  - name: Box
    components: {RectTransform: {Size: [100, 100]}, RescaleContainer: {}}
    children:
      - {name: Wide, components: {RectTransform: {Position: [9, 9], Size: [5, 5]}, LayoutElement: {PreferredSize: [200, 100]}}}
      - {name: Flat, components: {RectTransform: {Size: [10, 10]}, LayoutElement: {PreferredSize: [0, 0]}}}
)");
    // The preferred 200 by 100 has to be halved to fit the box, giving 100 by 50 around the
    // centre. The child's own position and size no longer count. Flat prefers no size and keeps
    // its 10 by 10.
    EXPECT_EQ(PixelsOf("Wide"), Vector4(910, 515, 1010, 565));
    EXPECT_EQ(PixelsOf("Flat"), Vector4(955, 535, 965, 545));
}

TEST_F(ShellLayoutTest, ScrollsAnItemOfAListAsWideAsItsViewIntoPlace) {
    Show(R"(
  - name: List
    components:
      RectTransform: {Size: [400, 200]}
      ScrollView: {Content: ./Content, Horizontal: true}
      ScrollRectEnsureVisible: {}
    children:
      - name: Content
        components: {RectTransform: {Anchor: Top, Size: [0, 1000]}}
        children:
          - {name: Middle, components: {RectTransform: {Size: [400, 40]}}}
          - {name: Last, components: {RectTransform: {Anchor: Bottom, Size: [400, 40]}}}
)");
    auto& list = Get<ScrollRectEnsureVisible>("List");
    list.CenterOnItem(Get("Middle"), true);
    EXPECT_EQ(PixelsOf("Middle"), Vector4(760, 520, 1160, 560));
    list.CenterOnItem(Get("Last"), true);
    // The view spans y 440 to 640. Centring the last item would pull the content's end into the
    // view, so scrolling stops with the item on the bottom edge.
    EXPECT_EQ(PixelsOf("Last"), Vector4(760, 440, 1160, 480));
    list.ItemAtTop(Get("Middle"));
    // The item's middle is put on the view's edge: 640 less half of its height of 40 is 620. At
    // the bottom, 440 less 20 gives 420.
    EXPECT_EQ(PixelsOf("Middle").y, 620);
    list.ItemAtBottom(Get("Middle"));
    EXPECT_EQ(PixelsOf("Middle").y, 420);
}

// Records the turns as letters in the order they arrive, so that one string shows both their
// direction and their number.
struct Pages : Component, ISwipeableButton {
    void SwipeObjectLeft(SceneObject*) override { turns += 'L'; }
    void SwipeObjectRight(SceneObject*) override { turns += 'R'; }

    std::string turns;
};

TEST_F(ShellLayoutTest, TurnsOnePageForATapOrAWholeDrag) {
    Show("  - {name: Pad, from: ui/image, components: {SwipeButton: {ParentScript: .}}}");
    const Pages& pages = Get("Pad").Object().AddComponent<Pages>();
    // A tap on the left gives L and one on the right gives R. The drag to the right gives a single
    // L, however many moves it is made of. The last tap shows that a finished drag does not
    // swallow the next touch.
    Tap(Vector2(100, 500));
    Tap(Vector2(1800, 500));
    InputFeed::PressFinger(0, {1200, 500});
    for (const float x : {1200.0f, 1300.0f, 1400.0f, 1500.0f}) {
        InputFeed::MoveFinger(0, {x, 500});
        RunFrames();
    }
    InputFeed::LiftFinger(0);
    RunFrames();
    Tap(Vector2(1800, 500));
    EXPECT_EQ(pages.turns, "LRLR");
}

}  // namespace
}  // namespace Engine::UI
