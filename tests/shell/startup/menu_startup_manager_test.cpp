/*
 * Checks when the loading screen covers the game and when it goes away, with two small scenes
 * written into the trial content. The test goes from the menus to a rink and back, and asks the
 * same screen object at each stop.
 */
#include "shell/startup/menu_startup_manager.h"

#include "engine/scene/scenes.h"
#include "shell/loading.h"
#include "support/application_test.h"

using Shell::MenuStartupManager;

namespace {

/// Menus whose tutorial match was never played: with no club, nothing has been.
class MenuStartupManagerTest : public Testing::ApplicationTest {
protected:
    MenuStartupManagerTest() {
        WriteContent("trial/StartupMenus.yaml", R"(
objects:
  - {from: shell/loading_screen}
  - {name: MenuStartupManager, components: {MenuStartupManager: {Loading: ~/LoadingLayer/LoadingScreen}}}
  - name: MenuNavigation
    active: false
    components: {MenuNavigation: {StartMenu: ~/Start, DebugMenus: true}}
  - {name: Start, active: false}
)");
        WriteContent("trial/StartupRink.yaml", "objects:\n  - {name: Rink}\n");
        Restart();
    }

    static bool IsShown() {
        return MenuStartupManager::Instance()->Loading->Object().IsActiveSelf();
    }
};

TEST_F(MenuStartupManagerTest, KeepsTheScreenUpForAFirstTutorialButUncoversAReturnFromAMatch) {
    Engine::Scenes::LoadNow("StartupMenus");
    RunFrames(4);
    ASSERT_TRUE(IsShown());
    EXPECT_FALSE(MenuStartupManager::Instance()->Loading->LoadingText->IsActiveSelf());

    // The rink's scene holds no loading screen, so the one from the menus must outlive the load
    // for IsShown to ask it there.
    MenuStartupManager::Instance()->Loading->Object().SurviveSceneLoads();
    Engine::Scenes::LoadNow("StartupRink");
    RunFrames(4);
    EXPECT_TRUE(MenuStartupManager::Instance()->IsIngame());
    EXPECT_TRUE(IsShown());

    Engine::Scenes::LoadNow("StartupMenus");
    // Still up after one frame and gone by the third.
    RunFrames(1);
    EXPECT_TRUE(IsShown());
    RunFrames(2);
    EXPECT_FALSE(IsShown());
}

}  // namespace
