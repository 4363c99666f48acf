/*
 * Tests the loading screen together with the cover that fades out after it. Show activates the
 * screen; Hide deactivates it, tells its listeners and leaves the cover to fade for 0.2 seconds.
 * When a match is being uncovered, Hide first waits a set number of frames. The fixture counts the
 * hide notices, so the tests can tell when and how often they are sent.
 */
#include "shell/loading.h"

#include "engine/ui/interface_test.h"
#include "engine/ui/modifier.h"

using Shell::Loading;

namespace Engine::UI {
namespace {

class LoadingScreenTest : public InterfaceTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the scene is shown, because the loading screen is
        // looked up in that scene.
        InterfaceTest::SetUp();
        Show(R"(
  - name: Layer
    components: {CoverFade: {Screen: ./Screen, Cover: ./Afterimage, Duration: 0.2}}
    children:
      - {name: Screen, active: false, components: {Loading: {}}}
      - {name: Afterimage, components: {CanvasGroup: {}}}
)");
        loading = &Get<Loading>("Screen");
        loading->OnLoadingScreenHide.Add(this, [this] { ++hides; });
    }
    bool IsShown(const char* name) { return screen->FindDescendant(name)->IsActiveSelf(); }
    CanvasGroup& Afterimage() { return Get<CanvasGroup>("Afterimage"); }

    Loading* loading = nullptr;
    int hides = 0;
};

TEST_F(LoadingScreenTest, GoesAtOnceAndLeavesACoverThatFadesWithoutHoldingThePointer) {
    EXPECT_FALSE(IsShown("Afterimage"));
    loading->Show(true);
    loading->Hide(false);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(IsShown("Screen"));
    // Halfway through the 0.2 seconds the cover must be partly transparent; another 0.15 seconds
    // takes it past the end, where it is deactivated.
    RunSeconds(0.1f);
    EXPECT_TRUE(IsShown("Afterimage"));
    EXPECT_GT(Afterimage().Alpha, 0.0f);
    EXPECT_LT(Afterimage().Alpha, 1.0f);
    // A cover that held the pointer would keep the player from using what already shows through
    // it.
    EXPECT_FALSE(Afterimage().BlocksPointer);
    RunSeconds(0.15f);
    EXPECT_FALSE(IsShown("Afterimage"));

    // A screen hidden already still tells its listeners, but uncovers nothing.
    loading->Hide(false);
    EXPECT_EQ(hides, 2);
    RunFrames();
    EXPECT_FALSE(IsShown("Afterimage"));
}

TEST_F(LoadingScreenTest, ShownAgainWhileItsCoverFadesStopsTheFade) {
    loading->Show(false);
    loading->Hide(false);
    RunSeconds(0.1f);
    loading->Show(false);
    EXPECT_FALSE(IsShown("Afterimage"));
    // Longer than the whole fade, so a fade still running would have shown its effect on the
    // screen or the cover by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("Screen"));
    EXPECT_FALSE(IsShown("Afterimage"));
}

TEST_F(LoadingScreenTest, WaitsItsFramesBeforeAMatchIsShown) {
    // With a delay of 0 the screen goes within the Hide call itself. With 3 it is still there
    // after frames 1 and 2 and gone after the third.
    for (const int delay : {0, 3}) {
        // Both rounds share one loading screen and one counter, so the notices of the earlier
        // round are cleared.
        hides = 0;
        loading->DelayFramesToHideMatchInitialisation = delay;
        loading->Show(true);
        loading->Hide(true);
        for (int frame = 1; frame < delay; ++frame) {
            RunFrames();
            EXPECT_TRUE(IsShown("Screen")) << "delay " << delay << ", frame " << frame;
        }
        if (delay > 0) RunFrames();
        EXPECT_EQ(hides, 1) << "delay " << delay;
        EXPECT_FALSE(IsShown("Screen")) << "delay " << delay;
    }
}

}  // namespace
}  // namespace Engine::UI
