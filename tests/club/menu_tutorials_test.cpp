/*
 * Runs menu tutorial steps against buttons, toggles and the squad screen. A collection offers the
 * first step whose named event has not been logged. Running the step restricts the controls and
 * shows its pointers; finishing it restores them and logs its events, which lets the next step
 * come up. The plain tests build a small screen of their own, while the squad tests open the
 * management screen with one new card to bring into the line. The log belongs to the club, so a
 * finished step outlasts the session.
 */
#include <gmock/gmock.h>

#include "club/screens/drag_drop.h"
#include "club/screens/menu_tutorials.h"
#include "club/screens/team_management.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_tutorial.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/front_end_test.h"
#include "players/player_tuning.h"
#include "shell/menus/menu_navigation.h"

using Economy::GrantCardPackTutorial;
using Economy::PackOpening;

using Club::BaseTutorial;
using Club::ButtonTriggerTutorial;
using Club::DragDropPlayerContainer;
using Club::PlayerCard;
using Club::PlayerSwapTutorial;
using Club::SelectPlayerTutorial;
using Club::TeamManagement;
using Club::ToggleTriggerTutorial;
using Club::TutorialCollection;
using WexmoorGameControls::TutorialProgressData;

namespace {

class MenuTutorialsTest : public Testing::FrontEndTest {
protected:
    MenuTutorialsTest() {
        screen = &Engine::SceneObject::Create("Screen");
        arrow = &Engine::SceneObject::Create("Arrow", screen);
        // Hidden at first, so that an active arrow proves that a step has shown it.
        arrow->SetActive(false);
        play = &Engine::SceneObject::Create("Play", screen).AddComponent<Engine::UI::Button>();
        store = &Engine::SceneObject::Create("Store", screen).AddComponent<Engine::UI::Button>();
    }

    // Steps are offered in the order in which they are added. A step is passed over once its
    // `unless` event has been logged; with an empty list, no event takes it off the list.
    template <class Step>
    Step& Add(std::string name, std::vector<std::string> unless) {
        auto& step = screen->AddComponent<Step>();
        step.TutorialName = std::move(name);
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

    ASSERT_EQ(collection.GetActiveTutorial(), &press);
    press.RunAction();
    EXPECT_TRUE(press.IsActive());
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_FALSE(store->Interactable);

    // Calling the handler directly goes past the lock, so this checks which control the step
    // listens to, not whether the button can be pressed.
    store->OnClick();  // not its control
    EXPECT_TRUE(press.IsActive());
    play->OnClick();
    EXPECT_FALSE(press.IsActive());
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_TRUE(store->Interactable);
    EXPECT_TRUE(Log().HasEventFired("playButton"));
    // With its event in the log the first step no longer qualifies, and the second comes up
    // without having been run.
    EXPECT_EQ(collection.GetActiveTutorial(), &later);

    // The log was saved with the club, so the step stays done in the next session.
    Relaunch();
    EXPECT_TRUE(Club().Tutorials().HasEventFired("playButton"));
}

TEST_F(MenuTutorialsTest, AToggleStepWaitsForItsToggleToBeSwitchedOn) {
    auto& toggle = Engine::SceneObject::Create("Tab", screen).AddComponent<Engine::UI::Toggle>();
    // The toggle is on before the step starts. That alone must not finish the step, which waits
    // for a change to on, so the toggle has to go off first.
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
    // With no event to end it, this step stays on offer, and the switch below is the one thing
    // that can take it away.
    Add<BaseTutorial>("Always", {});
    EXPECT_NE(collection.GetActiveTutorial(), nullptr);
    Manager().DisableTutorials = true;
    EXPECT_EQ(collection.GetActiveTutorial(), nullptr);
}

/// The squad screen, open, with one new card in the collection: a left wing.
class SquadTutorialsTest : public MenuTutorialsTest {
protected:
    // The card is signed before the screen opens, so it is there when the screen first shows the
    // collection. Two frames then pass before the parts of the screen are used.
    SquadTutorialsTest() {
        newcomer = &Sign(HockeyBase::PlayerPosition::LeftWing, 70);
        Engine::Scenes::FindObject("Menus")->Find("Hub")->SetActive(false);
        team = Engine::Scenes::FindObject("Menus")->Find("TeamScreen");
        team->SetActive(true);
        RunFrames(2);
        screen = team->GetComponent<TeamManagement>();
        highlights.clear();
        for (std::size_t i = 0; i < kLine.size(); ++i) {
            highlights.emplace_back(&Engine::SceneObject::Create("Highlight", team));
            highlights.back()->SetActive(false);
        }
    }
    DragDropPlayerContainer& LinePlace(std::size_t index) const {
        return *screen->GetLineContainers()[index]->GetComponent<DragDropPlayerContainer>();
    }

    static constexpr auto& kLine = HockeyBase::kPlayer5ManLineup;
    // An index into the five-man lineup, which the line's containers, toggles and highlights
    // share.
    static constexpr std::size_t kLeftWing = 1;
    PlayerCard* newcomer = nullptr;
    Engine::SceneObject* team = nullptr;
    // Hides the scene object of the same name in the base class. Add() still uses that one, so
    // steps are placed on the plain screen and have to be given this one as their ManagementMenu.
    TeamManagement* screen = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> highlights;
};

TEST_F(SquadTutorialsTest, ChoosingAPlayerLeavesOnlyTheNewcomersPlaceToChoose) {
    auto& step = Add<SelectPlayerTutorial>("ChoosePlayer", {"selectedPlayer"});
    step.ManagementMenu = screen;
    step.PlayerHighlights = highlights;
    step.TapAnimation = arrow;
    step.EventsToSetOnPress = {"selectedPlayer"};
    int finished = 0;
    step.RunActionWithCallback([&] { ++finished; });

    const auto& toggles = screen->GetLinePlayerToggles();
    // The newcomer is a left wing, so of the five places only index 1 may stay open and lit.
    for (std::size_t i = 0; i < kLine.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toggles[i]->Interactable, i == kLeftWing);
        EXPECT_EQ(highlights[i]->IsActiveSelf(), i == kLeftWing);
    }
    // The test gave the step no toggle; the step picked the trigger itself, from the newcomer's
    // position.
    EXPECT_EQ(step.TriggerToggle.Get(), toggles[kLeftWing].Get());
    EXPECT_TRUE(arrow->IsActiveSelf());

    toggles[kLeftWing]->SetIsOn(true);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Log().HasEventFired("selectedPlayer"));
    EXPECT_FALSE(arrow->IsActiveSelf());
    for (std::size_t i = 0; i < kLine.size(); ++i) {
        EXPECT_TRUE(toggles[i]->Interactable);
        EXPECT_FALSE(highlights[i]->IsActiveSelf());
    }
}

TEST_F(SquadTutorialsTest, ASwapStepLetsOnlyItsTwoCardsMoveAndShowsTheWayUntilTheyHave) {
    auto& step = Add<PlayerSwapTutorial>("SwapPlayers", {"swappedPlayers"});
    step.ManagementMenu = screen;
    step.AnimatedObject = arrow;
    step.TargetPlayerHighlight = highlights[0];
    // Together the four phases last 0.2 + 0.4 + 0.2 + 0.2 = 1 second, which keeps the finger's
    // round short for the wait of at most 120 frames below.
    step.DownTime = step.UpTime = step.ResetTime = 0.2f;
    step.MoveTime = 0.4f;
    step.EventsToSetOnSwap = {"swappedPlayers"};
    int finished = 0;
    step.RunActionWithCallback([&] { ++finished; });

    const auto places = screen->CollectionEntries();
    ASSERT_FALSE(places.empty());
    // The newcomer is the first entry, and his is the one card that may be dragged out of the
    // collection.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(places[i]->IsDragDropEnabled(), i == 0);
    const auto& toggles = screen->GetLinePlayerToggles();
    for (std::size_t i = 0; i < kLine.size(); ++i) {
        EXPECT_EQ(LinePlace(i).IsDragDropEnabled(), i == kLeftWing) << i;
        // Choosing another place would filter the squad to his position, without the new card.
        EXPECT_EQ(toggles[i]->Interactable, i == kLeftWing) << i;
    }
    EXPECT_TRUE(highlights[0]->IsActiveSelf());
    // The other lines' places hold still too: the new card goes into the line or nowhere.
    const auto all = screen->CardPlaces();
    EXPECT_GT(all.size(), places.size() + kLine.size());
    // Two places stay open on the whole screen: the newcomer's own and the left wing of the line.
    EXPECT_EQ(std::ranges::count_if(all, &DragDropPlayerContainer::IsDragDropEnabled), 2);

    // A change of the squad that leaves him out of the line, such as a sale, does not end it.
    Manager().MenuNavigation->OnSquadChanged();
    EXPECT_TRUE(step.IsActive());
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Log().HasEventFired("swappedPlayers"));
    EXPECT_TRUE(places[0]->IsDragDropEnabled());
    EXPECT_TRUE(LinePlace(kLeftWing).IsDragDropEnabled());

    // The finger goes round from the line's place to the card and back, until the swap.
    bool seenAtCard = false;
    // Waiting for the position, with a limit of 120 frames, avoids tying the test to the exact
    // frame in which the finger arrives. It has to be visible as well as less than one unit from
    // the card's centre.
    for (int frame = 0; frame < 120 && !seenAtCard; ++frame) {
        RunFrames(1);
        seenAtCard =
            arrow->IsActiveSelf() &&
            Engine::Distance(arrow->Position(),
                             Engine::UI::RectTransform::Of(places[0]->Object()).WorldCenter()) < 1;
    }
    EXPECT_TRUE(seenAtCard);

    // The drag is played by hand: press, begin, drop on the target, end. The drop comes before the
    // end of the drag, and Dragged identifies the card that is being moved.
    Engine::UI::PointerEvent pointer;
    pointer.Dragged = &places[0]->Object();
    places[0]->OnPointerPress(pointer);
    pointer.IsDragging = true;
    places[0]->OnBeginDrag(pointer);
    LinePlace(kLeftWing).OnDrop(pointer);
    places[0]->OnEndDrag(pointer);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Log().HasEventFired("swappedPlayers"));
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_FALSE(highlights[0]->IsActiveSelf());
    // An animation cut off by the swap must not switch the finger on again in later frames.
    RunFrames(30);
    EXPECT_FALSE(arrow->IsActiveSelf());
    // The entries are read again here, since the swap has changed the collection.
    for (DragDropPlayerContainer* place : screen->CollectionEntries())
        EXPECT_TRUE(place->IsDragDropEnabled());
    for (DragDropPlayerContainer* place : screen->CardPlaces())
        EXPECT_TRUE(place->IsDragDropEnabled());
    for (const auto& toggle : toggles) EXPECT_TRUE(toggle->Interactable);
}

TEST_F(MenuTutorialsTest, APackStepOpensItsPackOnceAndNotWithoutItsScreen) {
    auto& step = Add<GrantCardPackTutorial>("WelcomePack", {"giftPack"});
    step.EventsToSet = {"giftPack"};
    // The step has no opening screen yet. It must then log nothing, because a logged event would
    // take it off the list and the player would go without the pack.
    step.RunAction();
    EXPECT_FALSE(Log().HasEventFired("giftPack"));

    // The search includes inactive objects because the opening screen is hidden until a pack is
    // opened.
    auto* opening = Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    ASSERT_NE(opening, nullptr);
    step.PackOpeningScreen = opening;
    step.PackTutorialPopup = arrow;
    const auto cards = Club().Cards().size();
    step.RunAction();
    EXPECT_TRUE(opening->Object().IsActiveSelf());
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_GT(Club().Cards().size(), cards);
    EXPECT_TRUE(Log().HasEventFired("giftPack"));
    EXPECT_EQ(collection.GetActiveTutorial(), nullptr);
}

}  // namespace
