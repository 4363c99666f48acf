/*
 * Builds menu tutorial steps by hand on a bare screen and checks which one the collection offers,
 * what a running step locks and shows, and when it ends. Add attaches a step to the screen and
 * appends it to the collection, so the order of adding is the order in which steps are offered.
 * Finishing a step fires its events into the club's log, and those events rule the step out from
 * then on.
 */
#include <gmock/gmock.h>

#include "controls/tutorials/menu_tutorials.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/front_end_test.h"

namespace {

class MenuTutorialsTest : public Testing::FrontEndTest {
protected:
    MenuTutorialsTest() {
        screen = &Engine::SceneObject::Create("Screen");
        arrow = &Engine::SceneObject::Create("Arrow", screen);
        arrow->SetActive(false);
        play = &Engine::SceneObject::Create("Play", screen).AddComponent<Engine::UI::Button>();
        store = &Engine::SceneObject::Create("Store", screen).AddComponent<Engine::UI::Button>();
    }

    template <class Step>
    Step& Add(std::string name, std::vector<std::string> unless) {
        auto& step = screen->AddComponent<Step>();
        step.TutorialName = std::move(name);
        // Once the named event is in the log the step is passed over. An empty list leaves the
        // step with nothing to end it.
        step.UnlessEvent = std::move(unless);
        collection.Steps.emplace_back(&step);
        return step;
    }

    static TutorialProgressData& Log() { return Club().Tutorials(); }

    Engine::SceneObject* screen = nullptr;
    Engine::SceneObject* arrow = nullptr;
    Engine::UI::Button* play = nullptr;
    Engine::UI::Button* store = nullptr;
    TutorialCollection collection;
};

TEST_F(MenuTutorialsTest, AStepLocksTheRestPointsAndFinishesOnItsControlForGood) {
    auto& press = Add<ButtonTriggerTutorial>("PressPlay", {"playButton"});
    press.TriggerButton = play;
    press.ObjectsToShow = {arrow};
    press.ButtonsToDisable = {store};
    press.EventsToSetOnPress = {"playButton"};
    auto& later = Add<ButtonTriggerTutorial>("PressStore", {"storeSeen"});
    later.TriggerButton = store;

    // Neither step is done yet, so the one added first is offered.
    ASSERT_EQ(collection.GetActiveTutorial(), &press);
    press.RunAction();
    EXPECT_TRUE(press.IsActive());
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_FALSE(store->Interactable);

    // The handler is called directly, which works even though the step has made this button not
    // interactable.
    store->OnClick();  // not its control
    EXPECT_TRUE(press.IsActive());
    play->OnClick();
    EXPECT_FALSE(press.IsActive());
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_TRUE(store->Interactable);
    EXPECT_TRUE(Log().HasEventFired("playButton"));
    EXPECT_EQ(collection.GetActiveTutorial(), &later);

    // The log was saved with the club, so the step stays done in the next session.
    Relaunch();
    // The log is fetched again through the club, so the check reads what was loaded after the
    // relaunch.
    EXPECT_TRUE(Club().Tutorials().HasEventFired("playButton"));
}

TEST_F(MenuTutorialsTest, AToggleStepWaitsForItsToggleToBeSwitchedOn) {
    auto& toggle = Engine::SceneObject::Create("Tab", screen).AddComponent<Engine::UI::Toggle>();
    // The toggle begins switched on, and quietly, so the step cannot finish on a state that was
    // there before it ran. Switching off leaves it active; the next switch on completes it and
    // calls the callback once.
    toggle.SetIsOnWithoutNotice(true);
    auto& step = Add<ToggleTriggerTutorial>("ChooseTab", {"tabChosen"});
    step.TriggerToggle = &toggle;
    step.EventsToSetOnPress = {"tabChosen"};
    int finished = 0;
    step.RunActionWithCallback([&] { ++finished; });

    toggle.SetIsOn(false);
    EXPECT_TRUE(step.IsActive());
    toggle.SetIsOn(true);
    EXPECT_FALSE(step.IsActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(collection.GetActiveTutorial(), nullptr);
}

TEST_F(MenuTutorialsTest, NoStepHoldsWhileTutorialsAreOff) {
    // With no events to rule it out this step is offered, so the null below comes from the switch
    // that turns tutorials off.
    Add<BaseTutorial>("Always", {});
    EXPECT_NE(collection.GetActiveTutorial(), nullptr);
    Manager().DisableTutorials = true;
    EXPECT_EQ(collection.GetActiveTutorial(), nullptr);
}

}  // namespace
