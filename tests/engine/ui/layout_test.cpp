/*
 * Checks where anchors, rows, columns and grids put their children, mostly as rounded screen
 * pixels. Each test shows a small screen, may then change the screen's size or an object, and
 * measures again.
 */
#include "engine/platform/screen.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/text/text.h"

namespace Engine::UI {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesOnScreensOfEveryShape) {
    Show(R"(
      - {name: Corner, from: ui/image, with: {anchor: TopRight, at: [-40, -20], size: [100, 50]}}
      - {name: Bar, from: ui/image, with: {anchor: Bottom, size: [0, 120], margin: [10, 0, 30, 0]}}
      - {name: Bare, children: [{name: Inset, from: ui/image, with: {margin: 100}}]})");
    EXPECT_EQ(PixelsOf("Corner"), Vector4(1780, 1010, 1880, 1060));
    EXPECT_EQ(PixelsOf("Bar"), Vector4(10, 0, 1890, 120));

    Screen::SetSize(960, 720);
    // The canvas scales by the smaller of 960 / 1920 and 720 / 1080, here 0.5, so the margins of
    // 40 and 20 become 20 and 10. At 2400 by 1080 the smaller ratio is 1, and only the distance to
    // the right edge matters.
    EXPECT_EQ(PixelsOf("Corner"), Vector4(890, 685, 940, 710));
    EXPECT_EQ(PixelsOf("Inset"), Vector4(50, 50, 910, 670));
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(PixelsOf("Corner"), Vector4(2260, 1010, 2360, 1060));
}

TEST_F(LayoutTest, AnObjectThatCodeMovesStaysThereAndKeepsItsAnchor) {
    Show("  - {name: Card, from: ui/image, with: {anchor: TopRight, size: [100, 50]}}");
    Get("Card").Object().SetPosition({500, 400, 0});
    RunFrames(2);
    // The position given is that of the top right corner, as anchored. The second frame shows that
    // layout does not pull the card back.
    EXPECT_EQ(PixelsOf("Card"), Vector4(400, 350, 500, 400));
    Screen::SetSize(2020, 1080);
    // The screen is 100 wider at the same scale, so the card follows its right edge from 400 to
    // 500.
    EXPECT_EQ(PixelsOf("Card").x, 500);

    Get("Card").Size.x = 0;
    EXPECT_EQ(Get("Card").Rect().Width(), 0);
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceTheirActiveChildren) {
    Show(R"(
      - name: Row
        from: ui/row
        with: {anchor: BottomLeft, size: [1000, 100], spacing: 10, padding: [20, 0, 0, 0]}
        children:
          - {name: Fixed, from: ui/image, with: {size: [200, 50]}}
          - {name: Hidden, from: ui/image, active: false}
          - {name: Share, from: ui/image}
          - {name: Double, from: ui/image, components: {LayoutElement: {Flexible: 3}}}
      - name: Grid
        components:
          RectTransform: {Anchor: TopLeft, Size: [230, 0]}
          GridLayout: {CellSize: 100, Spacing: 10, Align: TopLeft, FitContent: true}
        children: [{name: A}, {name: B}, {name: C}])");
    EXPECT_EQ(PixelsOf("Fixed"), Vector4(20, 25, 220, 75));
    // The row has 1000 - 20 - 200 - 2 * 10 = 760 left, split 1 to 3 into 190 and 570. The hidden
    // child takes neither width nor spacing.
    EXPECT_EQ(PixelsOf("Share"), Vector4(230, 0, 420, 100));
    EXPECT_EQ(PixelsOf("Double"), Vector4(430, 0, 1000, 100));
    // Two cells and a gap need 210 of the 230 available and a third does not fit, so C opens the
    // second row and the content is 210 high.
    EXPECT_EQ(PixelsOf("C"), Vector4(0, 870, 100, 970));
    EXPECT_EQ(Get("Grid").Rect().Height(), 210);

    Get("Fixed").Object().SetParent(screen, Keep::LocalPose);
    RunFrames();
    // Out of the row, it keeps its size and sits at the centre of the screen.
    EXPECT_EQ(PixelsOf("Fixed"), Vector4(860, 515, 1060, 565));
}

TEST_F(LayoutTest, AColumnGivesAWrappedTextTheHeightItNeeds) {
    Show(R"(
      - name: Column
        from: ui/column
        with: {size: [300, 0]}
        children: [{name: Story, from: ui/label, with: {value: The puck slid slowly over the line and the horn went}}])");
    const TextLayout& lines = Get<Text>("Story").Lines();
    EXPECT_GE(lines.LineCount(), 3u);
    // The text has to wrap at its full font size, not shrink to fit the 300 pixels.
    EXPECT_EQ(lines.FontSize(), 36);
    EXPECT_NEAR(Get("Story").Rect().Height(), lines.Extent().y, 0.01f);
}

}  // namespace
}  // namespace Engine::UI
