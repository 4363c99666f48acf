/*
 * Steers the menus and popups of a small scene and checks which of them are open after each step.
 * Tests move forward by calling MenuNavigation and back by pressing Escape, then read the open
 * screens as one string. Moving between menus takes a fade, during which input is shut out, so
 * most steps are followed by a wait. The navigation's flow and last operation are static and are
 * read without the scene's object.
 */
#include "shell/menus/menu_navigation.h"

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigator.h"
#include "support/application_test.h"

using Shell::MenuNavigation;

namespace {

using Engine::Scenes::FindObject;
using enum MenuNavigation::NavigationType;

class MenuNavigationTest : public Testing::ApplicationTest {
protected:
    // Loads a scene with three menus, three popups and a lesson that starts inactive, then runs
    // frames so that the navigation can open its start menu, Hub. The scene must be loaded before
    // the navigation can be found in it.
    MenuNavigationTest() {
        WriteContent("menus.yaml", R"(
objects:
  - {name: Hub, tag: Menu, components: {CanvasGroup: }}
  - {name: Squad, tag: Menu, components: {CanvasGroup: }}
  - {name: Lines, tag: Menu, components: {CanvasGroup: }}
  - {name: Info, tag: Popup}
  - {name: Details, tag: Popup}
  - {name: Exit, tag: Popup}
  - {name: Lesson, active: false}
  - name: Navigation
    components:
      MenuNavigation: {StartMenu: ~/Hub, HomeMenu: ~/Hub, ExitAppPopupMenu: ~/Exit, CustomBackMenus: [~/Lesson], DebugMenus: false, FadeTimeMultiplier: 5}
)");
        Engine::Scenes::LoadNow("menus");
        navigation = Engine::Scenes::FindComponent<MenuNavigation>();
        RunFrames();
    }

    // Searches the scene's roots so that closed screens are found as well. The result is
    // dereferenced unchecked, so the name must exist in the scene.
    static Engine::SceneObject* Screen(std::string_view name) {
        return *std::ranges::find(Engine::Scenes::Active().Roots(), name,
                                  &Engine::SceneObject::Name);
    }
    /// What is open, in the scene's order.
    static std::string Shown() {
        std::string names;
        for (const auto* root : Engine::Scenes::Active().Roots()) {
            // The navigation object and the lesson carry no tag, which keeps them out of the list.
            if (root->IsActiveSelf() && !root->Tag().empty())
                names += (names.empty() ? "" : " ") + root->Name();
        }
        return names;
    }
    // Presses and releases the key before a frame runs, then waits. The default of one second lets
    // a fade finish; a shorter wait leaves the test in the middle of it.
    void PressEscape(float thenWait = 1) {
        Engine::InputFeed::SetKey(Engine::Key::Escape, true);
        Engine::InputFeed::SetKey(Engine::Key::Escape, false);
        RunSeconds(thenWait);
    }

    MenuNavigation* navigation;
};

TEST_F(MenuNavigationTest, EscapeClosesPopupsUnwindsTheMenusAndOffersTheExit) {
    navigation->BeginPreMatchFlow();
    for (const char* menu : {"Squad", "Lines"}) {
        navigation->NavigateForward(Screen(menu));
        RunSeconds(1);
    }
    navigation->PopupShow(Screen("Info"));
    EXPECT_EQ(Shown(), "Lines Info");
    for (const char* expected : {"Lines", "Squad", "Hub", "Hub Exit", "Hub"}) {
        // The pre-match flow lasts until the player is back at Hub. FindObject does not find an
        // inactive object, so before each press the flow must be on exactly while Hub is closed.
        EXPECT_EQ(MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch, !FindObject("Hub"));
        PressEscape();
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(MenuNavigationTest, PopupsStackAndALessonOrABusyWidgetBlocksTheBackKey) {
    navigation->PopupShow(Screen("Info"));
    // Details takes the place of Info on screen, but Info stays beneath it and returns when
    // Details is closed.
    navigation->PopupNavigateForward(Screen("Details"));
    // The lesson is listed among the custom back menus, so while it is active Escape leaves the
    // popups alone.
    Screen("Lesson")->SetActive(true);
    PressEscape();
    EXPECT_EQ(Shown(), "Hub Details");
    Screen("Lesson")->SetActive(false);
    // A field being typed in, or an open list, has the back key to itself.
    Engine::UI::NoteBackTaken(true);
    PressEscape();
    EXPECT_EQ(Shown(), "Hub Details");
    Engine::UI::NoteBackTaken(false);
    RunFrames();
    PressEscape();
    EXPECT_EQ(Shown(), "Hub Info");
    EXPECT_EQ(MenuNavigation::LastOperation(), PopupBackwards);
}

TEST_F(MenuNavigationTest, AFadeShutsOutInputEvenIfItIsCutShort) {
    navigation->NavigateForward(Screen("Squad"));
    // The press falls into the fade to Squad, when no event system is current. Squad staying open
    // with Forwards as the last operation shows that the press was dropped, not saved for later.
    PressEscape(0.1f);
    EXPECT_EQ(Engine::UI::EventSystem::Current(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(Shown(), "Squad");
    EXPECT_EQ(MenuNavigation::LastOperation(), Forwards);

    navigation->NavigateHome();
    // Unloading the scene right after the call cuts the new fade short. Input must still come
    // back, or the player would be left with menus that do not respond.
    Engine::Scenes::Unload("menus");
    RunFrames(2);
    EXPECT_NE(Engine::UI::EventSystem::Current(), nullptr);
}

}  // namespace
