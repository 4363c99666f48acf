/*
 * Checks the mesh that the screen overlay builds from the interface: how often it is rebuilt, how
 * many batches it needs, what area it covers and which colours it carries. Each check goes through
 * NextFrame, which runs the application and then has the overlay prepare its mesh, so a change to
 * a widget shows only at the next call.
 */
#include "engine/render/assets/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/drawing/screen_overlay.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Engine::UI {
namespace {

class CanvasMeshTest : public InterfaceTest {
protected:
    const CanvasMesh& NextFrame() {
        RunFrames();
        return ScreenOverlay::Instance().Prepare();
    }
    float CoveredArea() {
        const Mesh& mesh = NextFrame().GetMesh();
        float area = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.Positions[mesh.Indices[i + k]]; };
            // Half the length of the cross product is a triangle's area whichever way it winds.
            // Overlapping triangles count twice.
            area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

TEST_F(CanvasMeshTest, AFullScreenIsOneDrawCallAndIsBuiltOnlyWhenItChanges) {
    screen = Scenes::LoadNow("Gallery").Roots().front();
    RunFrames(2);
    const int built = NextFrame().RebuildCount();
    EXPECT_EQ(NextFrame().BatchCount(), 1u);
    // Sets the text that is already there, which must not cause a rebuild.
    Get<Text>("Title").SetValue("Widgets");
    EXPECT_EQ(NextFrame().RebuildCount(), built);

    Get<Text>("Title").SetValue("Gadgets");
    EXPECT_EQ(NextFrame().RebuildCount(), built + 1);
    // This field and the position below are written directly, with no setter to announce them, and
    // must still be noticed.
    Get<Image>("Play").Color.a = 0.5f;
    EXPECT_EQ(NextFrame().RebuildCount(), built + 2);
    Get("Back").Position.x += 1;
    EXPECT_EQ(NextFrame().RebuildCount(), built + 3);
}

TEST_F(CanvasMeshTest, GraphicsShareABatchUnlessThatWouldChangeWhatIsOnTop) {
    Show(R"(
      - {name: A, from: ui/image, with: {at: [-200, 0], size: 100}}
      - {name: Picture, from: ui/image, with: {size: 100}}
      - {name: B, from: ui/image, with: {at: [200, 0], size: 100}})");
    // `Engine::Image` holds pixels, unlike the widget `Image` of this namespace. A texture of its
    // own keeps Picture out of the batch of A and B.
    Get<Image>("Picture").Sprite = Sprite(std::make_shared<Texture>(Engine::Image(4, 4)));
    EXPECT_EQ(NextFrame().BatchCount(), 2u);
    // B now spans 0 to 100 and overlaps Picture, which spans -50 to 50. It must be drawn after
    // Picture and can no longer join A's batch.
    Get("B").Position.x = 50;
    EXPECT_EQ(NextFrame().BatchCount(), 3u);
}

TEST_F(CanvasMeshTest, FillsAndMasksCutAwayTheirShare) {
    Show(R"(
      - name: Window
        components: {RectTransform: {Size: 100}, Mask: {}}
        children: [{name: Bar, from: ui/image}])");
    Image& bar = Get<Image>("Bar");
    for (const auto fill :
         {Image::FillMethod::FromLeft, Image::FillMethod::FromTop, Image::FillMethod::Clockwise}) {
        // In a square, a wedge about the centre has equal shares of angle and area at multiples of
        // one eighth: 0.125 is a triangle of 50 * 50 / 2 = 1250. At 0.0625 the two would differ,
        // so take care when adding amounts.
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            bar.Fill = fill;
            bar.FillAmount = amount;
            EXPECT_NEAR(CoveredArea(), 10000 * amount, 1);
        }
    }
    // The fill is still 1 from the loop. Moved by half its size both ways, the bar keeps 50 by 50
    // inside the mask.
    bar.Rect().Position = {50, -50};
    EXPECT_NEAR(CoveredArea(), 2500, 1);
}

TEST_F(CanvasMeshTest, ADisabledControlIsDarkenedButNotSeeThrough) {
    // Over a scene, a faded control lets what stands behind it show through its face and text.
    Show(R"(
      - {name: Go, from: ui/button, with: {value: Go}})");
    // A copy, because the next frame may rebuild the mesh.
    const std::vector<Color> enabled = NextFrame().GetMesh().Colors;
    ASSERT_FALSE(enabled.empty());
    Get<Button>("Go").Interactable = false;
    const std::vector<Color> disabled = NextFrame().GetMesh().Colors;
    ASSERT_EQ(disabled.size(), enabled.size());
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        EXPECT_EQ(disabled[i].a, enabled[i].a);
        // Strictly less, so a vertex that was black to begin with would fail.
        EXPECT_LT(disabled[i].r + disabled[i].g + disabled[i].b,
                  0.6f * (enabled[i].r + enabled[i].g + enabled[i].b));
    }
}

}  // namespace
}  // namespace Engine::UI
