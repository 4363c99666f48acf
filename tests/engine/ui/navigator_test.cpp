#include <gmock/gmock.h>

#include "engine/ui/interface_test.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"

namespace Engine::UI {
namespace {

class NavigatorTest : public InterfaceTest {
protected:
    void Press(Key key) {
        InputFeed::SetKey(key, true);
        RunFrames();
        InputFeed::SetKey(key, false);
        RunFrames();
    }
    static std::vector<std::string> Names(const std::vector<Control*>& controls) {
        std::vector<std::string> names;
        for (const Control* control : controls) names.push_back(control->Object().Name());
        return names;
    }
    std::string Marked() {
        const Control* focused = Navigator::Instance().Focused();
        return Navigator::Instance().IsMarking() && focused ? focused->Object().Name() : "";
    }

    // Four buttons in a square, one to the side, one slid off the screen, and controls that
    // navigation stays away from.
    static constexpr const char* kSquare = R"(
      - {name: TopLeft, from: ui/button, with: {at: [-300, 200]}}
      - {name: TopRight, from: ui/button, with: {at: [300, 200]}}
      - {name: BottomLeft, from: ui/button, with: {at: [-300, -200]}}
      - {name: BottomRight, from: ui/button, with: {at: [300, -200]}}
      - {name: FarRight, from: ui/button, with: {at: [750, 150]}}
      - {name: SlidAway, from: ui/button, with: {at: [1050, -200]}}
      - name: InPlay
        components: {NoNavigation: {}}
        children: [{name: Pause, from: ui/icon_button, with: {anchor: TopRight, at: [-40, -40]}}]
      - name: Popup
        from: ui/popup
        active: false
        children:
          - name: Frame/Buttons
            children:
              - {name: Stay, from: ui/button}
              - {name: Leave, from: ui/main_button, components: {SubmitButton: {}}})";
};

TEST_F(NavigatorTest, TheFirstKeyShowsTheMarkAndTheNextMoveItTheNearestWayOrInReadingOrder) {
    Show(kSquare);
    EXPECT_EQ(Marked(), "");
    Press(Key::Down);
    EXPECT_EQ(Marked(), "TopLeft");
    // Nearest straight ahead beats nearer off to the side; nothing further stays put.
    const std::pair<Key, const char*> steps[] = {
        {Key::Right, "TopRight"},   {Key::Right, "FarRight"},  {Key::Right, "FarRight"},
        {Key::Down, "BottomRight"}, {Key::Left, "BottomLeft"}, {Key::Up, "TopLeft"},
        {Key::Up, "TopLeft"},
    };
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Marked(), expected);
    }
    EXPECT_THAT(
        Names(Navigator::Instance().Reachable()),
        testing::ElementsAre("TopLeft", "TopRight", "FarRight", "BottomLeft", "BottomRight"));
    Press(Key::Tab);
    EXPECT_EQ(Marked(), "TopRight");
    InputFeed::SetKey(Key::LeftShift, true);
    Press(Key::Tab);
    Press(Key::Tab);
    InputFeed::SetKey(Key::LeftShift, false);
    EXPECT_EQ(Marked(), "BottomRight");
}

TEST_F(NavigatorTest, EachWayGoesWhereAPersonLooksNext) {
    // A table's header with its "+" beside the button that pays for all, rows whose buttons stand
    // off to the right, and the popup's button below, in line with the "+".
    constexpr const char* kTable = R"(
      - {name: Plus, from: ui/button, with: {at: [0, 300], size: [64, 64]}}
      - {name: FixAll, from: ui/button, with: {at: [250, 300], size: [300, 96]}}
      - {name: Fix1, from: ui/button, with: {at: [356, 190], size: [200, 80]}}
      - {name: Fix2, from: ui/button, with: {at: [356, 90], size: [200, 80]}}
      - {name: Fix3, from: ui/button, with: {at: [356, -10], size: [200, 80]}}
      - {name: Close, from: ui/button, with: {at: [-100, -300], size: [380, 96]}})";
    // A column, a lone button off to its side, and a tall card level with a small button whose
    // neighbour above reaches back alongside it.
    constexpr const char* kSides = R"(
      - {name: A1, from: ui/button, with: {at: [-800, 300], size: [300, 100]}}
      - {name: A2, from: ui/button, with: {at: [-800, 150], size: [300, 100]}}
      - {name: A3, from: ui/button, with: {at: [-800, 0], size: [300, 100]}}
      - {name: Lone, from: ui/button, with: {at: [0, 225], size: [200, 100]}}
      - {name: Card, from: ui/button, with: {at: [0, -300], size: [200, 300]}}
      - {name: Filter, from: ui/button, with: {at: [400, -300], size: [150, 80]}}
      - {name: Balance, from: ui/button, with: {at: [340, -160], size: [200, 80]}})";
    // A row of tabs whose third is locked, under a button on a slant nearer than the tab beyond.
    constexpr const char* kTabs = R"(
      - {name: Above, from: ui/button, with: {at: [300, 150], size: [200, 80]}}
      - name: Tabs
        from: ui/tabs
        with: {size: [1400, 96]}
        children:
          - {name: First, from: ui/tab, with: {isOn: true}}
          - {name: Second, from: ui/tab}
          - {name: Locked, from: ui/tab}
          - {name: Fourth, from: ui/tab}
      - {name: Below, from: ui/button, with: {at: [0, -300], size: [300, 100]}})";
    // A card at the left edge, a wide bar above it that reaches further left, and a button to
    // the card's right.
    constexpr const char* kEdge = R"(
      - {name: Corner, from: ui/button, with: {at: [-855, 300], size: [190, 100]}}
      - {name: Bar, from: ui/button, with: {at: [-700, 0], size: [400, 80]}}
      - {name: Team, from: ui/button, with: {at: [-650, -220], size: [240, 300]}}
      - {name: Play, from: ui/button, with: {at: [0, -220], size: [400, 96]}})";
    struct Step {
        const char* layout;
        const char* from;
        Key key;
        const char* to;
    };
    const Step steps[] = {
        {kTable, "Plus", Key::Down, "Fix1"},  // into the row just below, not past every row
        {kTable, "Fix1", Key::Down, "Fix2"},
        {kTable, "Fix3", Key::Down, "Close"},
        {kTable, "Plus", Key::Right, "FixAll"},
        {kTable, "Close", Key::Right, "Fix3"},
        {kSides, "A1", Key::Down, "A2"},
        {kSides, "A1", Key::Right, "Lone"},
        {kSides, "A2", Key::Up, "A1"},
        {kSides, "A3", Key::Down, "Card"},
        {kSides, "Filter", Key::Left, "Card"},  // level with it, not the one above reaching back
        {kSides, "Filter", Key::Up, "Balance"},
        {kTabs, "Second", Key::Right, "Fourth"},  // along the row, over the locked tab
        {kTabs, "Fourth", Key::Left, "Second"},
        {kTabs, "First", Key::Left, "First"},
        {kTabs, "Fourth", Key::Up, "Above"},
        {kTabs, "Second", Key::Down, "Below"},
        {kEdge, "Team", Key::Left, "Team"},   // the bar and the corner lie above it, not left
        {kEdge, "Bar", Key::Left, "Corner"},  // up a step, reaching back over a little of it
        {kEdge, "Team", Key::Up, "Bar"},
        {kEdge, "Play", Key::Left, "Team"},
    };
    for (const char* layout : {kTable, kSides, kTabs, kEdge}) {
        if (screen) Engine::DestroyImmediate(screen.Get());
        const std::string name = layout == kTable   ? "trial/table"
                                 : layout == kSides ? "trial/sides"
                                 : layout == kTabs  ? "trial/tabs"
                                                    : "trial/edge";
        WriteContent(name + ".yaml", fmt::format("from: ui/canvas\nchildren:\n{}", layout));
        screen = &Engine::Instantiate(name);
        if (layout == kTabs) Get<Control>("Locked").Interactable = false;
        RunFrames();
        Press(Key::Down);
        for (const auto& [shown, from, key, to] : steps) {
            if (shown != layout) continue;
            SCOPED_TRACE(fmt::format("from {}", from));
            Navigator::Instance().Focus(Get<Control>(from));
            Press(key);
            EXPECT_EQ(Marked(), to);
        }
    }
}

TEST_F(NavigatorTest, APopupTakesTheMarkAndGivesItBackAndReturnClicksOnlyWhatIsMarked) {
    Show(kSquare);
    int clicks = 0;
    Get<Button>("TopRight").OnClick.Add(nullptr, [&] { ++clicks; });
    Get<Button>("Leave").OnClick.Add(nullptr, [&] { ++clicks; });

    // Before the mark shows, only a main button answers Return.
    Press(Key::Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Marked(), "TopLeft");
    Press(Key::Right);
    Press(Key::Return);
    EXPECT_EQ(clicks, 1);
    // The pass keys, pressed on as a match ends, choose nothing.
    Press(Key::J);
    Press(Key::Z);
    EXPECT_EQ(clicks, 1);

    Get("Popup").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Leave");
    Press(Key::Up);  // nothing behind the popup is within reach
    EXPECT_EQ(Marked(), "Leave");
    Press(Key::Return);
    EXPECT_EQ(clicks, 2);
    Press(Key::Left);
    EXPECT_EQ(Marked(), "Stay");
    // A popup that goes and comes back finds its mark again.
    Get("Popup").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "TopRight");
    Get("Popup").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Stay");
    Get("Popup").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "TopRight");
    // Opened afresh, rather than gone back to, it starts on its main button.
    Navigator::Instance().ForgetMarksWithin(Get("Popup").Object());
    Get("Popup").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Leave");
}

TEST_F(NavigatorTest, AHiddenMarkedControlGivesTheMarkToTheOneInItsPlaceElseToTheMainButton) {
    Show(R"(
      - {name: Choose, from: ui/button, with: {at: [-300, 0]}}
      - {name: Chosen, from: ui/button, active: false, with: {at: [-300, 0], size: [120, 60]}}
      - {name: Other, from: ui/button, with: {at: [300, 200]}}
      - {name: Done, from: ui/main_button, with: {at: [0, -300]}, components: {SubmitButton: {}}})");
    Press(Key::Down);
    Press(Key::Left);
    ASSERT_EQ(Marked(), "Choose");
    // A choice made puts its tick where its button was: the mark stays on the choice.
    Get("Choose").Object().SetActive(false);
    Get("Chosen").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Chosen");
    // With nothing in its place, the mark goes to the main button, as ever.
    Get("Chosen").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Done");
}

// A page's last button hidden, as the free rewards' once all are claimed, with another tab right
// above it: the mark stays on the page, else goes to the page's own tab, not to the nearer tab.
TEST_F(NavigatorTest, AMarkWithNothingInItsPlaceStaysOnItsPageElseGoesToThePagesTab) {
    Show(R"(
      - name: Store
        from: ui/element
        children:
          - name: Tabs
            from: ui/tabs
            with: {anchor: Top, at: [0, -60], size: [1600, 96]}
            children:
              - {name: Above, from: ui/tab}
              - {name: Own, from: ui/tab, with: {isOn: true, shows: ../../Page}}
          - name: Page
            from: ui/element
            children:
              - {name: Bonus, from: ui/button, with: {at: [450, -150]}}
              - {name: Watch, from: ui/button, with: {at: [-400, -150]}})");
    Press(Key::Down);
    Navigator::Instance().Focus(Get<Control>("Watch"));
    RunFrames();
    ASSERT_EQ(Marked(), "Watch");
    Get("Watch").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Bonus");
    // With nothing else on the page, its tab rather than the one above where the button stood.
    Get("Bonus").Object().SetActive(false);
    Get("Watch").Object().SetActive(true);
    RunFrames();
    Navigator::Instance().Focus(Get<Control>("Watch"));
    RunFrames();
    ASSERT_EQ(Marked(), "Watch");
    Get("Watch").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Own");
}

TEST_F(NavigatorTest, AControlBuiltAgainWithItsListKeepsTheMarkInItsPlaceNotAtTheMainButton) {
    Show(R"(
      - {name: Back, from: ui/icon_button, with: {anchor: TopLeft, at: [40, -40]}}
      - name: List
        from: ui/element
        children:
          - {name: First, from: ui/button, with: {at: [300, 200]}}
          - {name: Second, from: ui/button, with: {at: [300, 0]}}
          - {name: Rebuilt, from: ui/button, active: false, with: {at: [300, 0]}}
      - {name: Done, from: ui/main_button, with: {at: [-300, -300]}, components: {SubmitButton: {}}})");
    Press(Key::Down);
    for (int step = 0; step < 4 && Marked() != "Second"; ++step) Press(Key::Right);
    for (int step = 0; step < 4 && Marked() != "Second"; ++step) Press(Key::Down);
    ASSERT_EQ(Marked(), "Second");
    // The list is built again after a change: the row in the same place takes the mark, so that
    // the next Return does not press the screen's main button.
    DestroyImmediate(&Get("Second").Object());
    Get("Rebuilt").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Rebuilt");
    // Built shorter, the list leaves the mark with the nearest row.
    DestroyImmediate(&Get("Rebuilt").Object());
    RunFrames();
    EXPECT_EQ(Marked(), "First");
    // Gone with its whole screen, a control leaves nothing to stay beside.
    DestroyImmediate(screen.Get());
    RunFrames();
    EXPECT_EQ(Marked(), "");
}

TEST_F(NavigatorTest, AControlGoneWithItsPopupLeavesTheMarkToTheMainButtonNotToWhatStoodUnderIt) {
    Show(R"(
      - {name: Under, from: ui/button, with: {at: [300, 0]}}
      - {name: Done, from: ui/main_button, with: {at: [-300, -300]}, components: {SubmitButton: {}}}
      - name: Popup
        from: ui/element
        children:
          - {name: Go, from: ui/button, with: {at: [300, 0]}})");
    Press(Key::Down);
    for (int step = 0; step < 4 && Marked() != "Go"; ++step) Press(Key::Right);
    ASSERT_EQ(Marked(), "Go");
    // The popup's list is cleared as it closes, as an objective's GO leads on to a screen: no row
    // was built again in its place, and the screen's main button takes the mark.
    DestroyImmediate(&Get("Go").Object());
    Get("Popup").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Done");
}

TEST_F(NavigatorTest, APartThatTakesTheMarkGetsItWhenItComesAndOnlyThen) {
    Show(R"(
      - {name: RowA, from: ui/button, with: {at: [300, 200], size: [90, 60]}}
      - {name: RowB, from: ui/button, with: {at: [300, 100], size: [90, 60]}}
      - name: Strip
        from: ui/element
        active: false
        with: {at: [200, -150], size: [520, 200]}
        components: {TakesTheMark: {}}
        children:
          - {name: Small, from: ui/button, with: {at: [-160, 0], size: [146, 90]}}
          - {name: Large, from: ui/main_button, with: {at: [160, 0], size: [146, 90]}})");
    Press(Key::Down);
    for (int step = 0; step < 3 && Marked() != "RowA"; ++step) Press(Key::Up);
    ASSERT_EQ(Marked(), "RowA");
    Get("Strip").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Small");
    // While it stays, the mark goes about as anywhere else, out of it and back.
    Press(Key::Right);
    EXPECT_EQ(Marked(), "Large");
    Press(Key::Up);
    EXPECT_EQ(Marked(), "RowB");
    RunFrames();
    EXPECT_EQ(Marked(), "RowB");
    // Opened again, it takes the mark again.
    Get("Strip").Object().SetActive(false);
    RunFrames();
    Get("Strip").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Small");
}

// A purchase for money or premium currency is a step away from where its popup's mark starts,
// never a press: not before the mark shows, nor when the popup comes back after it was marked.
TEST_F(NavigatorTest, APopupThatSellsStartsOnItsWayOutAndNeverComesBackToThePurchase) {
    Show(R"(
      - {name: Behind, from: ui/button, with: {at: [0, 300]}}
      - name: Offer
        from: ui/popup
        active: false
        children:
          - name: Frame/Buttons
            children:
              - {name: Later, from: ui/button}
              - {name: Buy, from: ui/buy_button, components: {SubmitButton: {}}})");
    int bought = 0;
    Get<Button>("Buy").OnClick.Add(nullptr, [&] { ++bought; });
    Get("Offer").Object().SetActive(true);
    RunFrames();
    Press(Key::Return);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Marked(), "Later");
    Press(Key::Right);
    EXPECT_EQ(Marked(), "Buy");
    Get("Offer").Object().SetActive(false);
    RunFrames();
    Get("Offer").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Later");
    Press(Key::Right);
    Press(Key::Return);
    EXPECT_EQ(bought, 1);
}

// Out of a part that took the mark, the controls of the panel it opened in come before the rest
// of the screen, however near that stands; what the panel has nothing of lies beyond it still.
TEST_F(NavigatorTest, AStepOutOfAPartGoesToItsPanelBeforeTheRestOfTheScreen) {
    Show(R"(
      - {name: Beside, from: ui/button, with: {at: [-330, -60], size: [200, 60]}}
      - name: Panel
        from: ui/element
        with: {at: [300, 0], size: [700, 600]}
        children:
          - {name: RowA, from: ui/button, with: {at: [300, 150], size: [90, 60]}}
          - {name: RowB, from: ui/button, with: {at: [300, 50], size: [90, 60]}}
          - name: Host
            from: ui/element
            children:
              - name: Strip
                from: ui/element
                active: false
                with: {at: [0, -150], size: [520, 120]}
                components: {TakesTheMark: {}}
                children:
                  - {name: Small, from: ui/button, with: {at: [-180, 0], size: [146, 90]}}
                  - {name: Large, from: ui/main_button, with: {at: [180, 0], size: [146, 90]}})");
    Press(Key::Down);
    Get("Strip").Object().SetActive(true);
    RunFrames();
    ASSERT_EQ(Marked(), "Small");
    Press(Key::Up);
    EXPECT_EQ(Marked(), "RowB");
    Get("Strip").Object().SetActive(false);
    RunFrames();
    Get("Strip").Object().SetActive(true);
    RunFrames();
    ASSERT_EQ(Marked(), "Small");
    Press(Key::Left);
    EXPECT_EQ(Marked(), "Beside");
}

// A popup that steps aside for what its button opened, as the free rewards do for the pack that a
// row pays, keeps the mark waiting for the next row's button, though it builds its rows again while
// it is away: when it comes back, the mark goes there, not to the close that stood in meanwhile,
// and Return pressed at once watches on.
TEST_F(NavigatorTest, AMarkWaitingOnAPopupWaitsOnWhileThePopupStepsAside) {
    Show(R"(
      - {name: Home, from: ui/main_button, with: {at: [0, -300]}, components: {SubmitButton: {}}}
      - name: Ladder
        from: ui/popup
        active: false
        children:
          - name: Frame/Body
            children:
              - name: Rows
                from: ui/element
                children:
                  - name: RowOne
                    from: ui/element
                    with: {at: [0, 80], size: [400, 100]}
                    children: [{name: WatchOne, from: ui/button, components: {SubmitButton: {}}}]
                  - name: RowTwo
                    from: ui/element
                    with: {at: [0, -40], size: [400, 100]}
                    children: [{name: WatchTwo, from: ui/button, active: false, components: {SubmitButton: {}}}]
          - name: Frame/Buttons
            children:
              - {name: Close, from: ui/button, components: {SubmitButton: {}}})");
    int closed = 0, watched = 0;
    Get<Button>("Close").OnClick.Add(nullptr, [&] { ++closed; });
    Get<Button>("WatchTwo").OnClick.Add(nullptr, [&] { ++watched; });
    Get("Ladder").Object().SetActive(true);
    RunFrames();
    Press(Key::Down);
    ASSERT_EQ(Marked(), "WatchOne");
    Get("WatchOne").Object().SetActive(false);
    RunFrames();
    Get("Ladder").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Home");
    DestroyImmediate(&Get("WatchOne").Object());
    Get("WatchTwo").Object().SetActive(true);
    Get("Ladder").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "WatchTwo");
    Press(Key::Return);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(NavigatorTest, AControlReplacedWhileAPopupCoveredItHandsTheMarkToTheOneInItsPlace) {
    Show(R"(
      - {name: Back, from: ui/icon_button, with: {anchor: TopLeft, at: [40, -40]}}
      - name: Row
        from: ui/element
        children:
          - name: Offer
            from: ui/element
            children: [{name: Build, from: ui/button, with: {at: [300, 0]}}]
          - name: Building
            from: ui/element
            active: false
            children: [{name: Rush, from: ui/button, with: {at: [300, 0], size: [120, 60]}}]
      - name: Confirm
        from: ui/popup
        active: false
        children: [{name: Yes, from: ui/main_button, components: {SubmitButton: {}}}])");
    Press(Key::Down);
    for (int step = 0; step < 3 && Marked() != "Build"; ++step) Press(Key::Right);
    ASSERT_EQ(Marked(), "Build");
    Get("Confirm").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Yes");
    // Confirmed: the build begins, and its rush stands where its button was.
    Get("Offer").Object().SetActive(false);
    Get("Building").Object().SetActive(true);
    Get("Confirm").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "Rush");
}

TEST_F(NavigatorTest, AButtonBesideEveryScreenIsReachedWithItsControlsButNeverTakesTheMark) {
    Show(kSquare);
    WriteContent("trial/console.yaml", R"(from: ui/canvas
with: {order: 950}
children:
  - name: Console
    from: ui/icon_button
    with: {anchor: BottomLeft, at: [40, 40]}
    components: {BesideEveryScreen: {}})");
    Instantiate("trial/console");
    RunFrames();
    Press(Key::Down);
    EXPECT_EQ(Marked(), "TopLeft");
    EXPECT_THAT(Names(Navigator::Instance().Reachable()),
                testing::ElementsAre("TopLeft", "TopRight", "FarRight", "BottomLeft", "BottomRight",
                                     "Console"));
    Get("Popup").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(Marked(), "Leave");
    // A popup on its way out, whose buttons no longer answer, still covers the screen: the mark
    // waits for the screen rather than going beside it.
    Get<Button>("Stay").Interactable = false;
    Get<Button>("Leave").Interactable = false;
    RunFrames();
    EXPECT_EQ(Marked(), "");
    Get("Popup").Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Marked(), "TopLeft");
}

TEST_F(NavigatorTest, APressMovesTheMarkAndAListScrollsToTheMarkedRow) {
    Show(R"(
      - {name: Above, from: ui/button, with: {anchor: Top, at: [0, -20]}}
      - name: List
        from: ui/scroll_view
        with: {size: [600, 300]}
        children:
          - name: Viewport/Content
            children:
              - {name: Row1, from: ui/list_row}
              - {name: Row2, from: ui/list_row}
              - {name: Row3, from: ui/list_row}
              - {name: Row4, from: ui/list_row}
              - {name: Row5, from: ui/list_row})");
    Press(Key::Down);
    EXPECT_EQ(Marked(), "Above");
    Tap("Row2");
    EXPECT_EQ(Marked(), "Row2");
    const float scrolled = Get("Content").Position.y;
    for (int row = 0; row < 3; ++row) Press(Key::Down);
    EXPECT_EQ(Marked(), "Row5");
    EXPECT_GT(Get("Content").Position.y, scrolled + 100);
    EXPECT_TRUE(Get("Viewport").ContainsScreenPoint(Get("Row5").WorldCenter()));
}

TEST_F(NavigatorTest, BackClosesAnOpenListAloneAndIsTheFieldsWhileItIsTypedIn) {
    Show(R"(
      - {name: Level, from: ui/dropdown, with: {at: [0, 200], options: [Rookie, Star]}}
      - {name: Club, from: ui/text_field, with: {at: [0, -200]}})");
    EXPECT_FALSE(IsBackTakenByWidget());
    Tap("Level");
    EXPECT_TRUE(IsBackTakenByWidget());
    Press(Key::Escape);
    EXPECT_FALSE(screen->FindDescendant("Rookie"));
    EXPECT_FALSE(IsBackTakenByWidget());

    // Keys that type are no way into the field, however often they come; Return is.
    Press(Key::Down);
    Press(Key::Down);
    ASSERT_EQ(Marked(), "Club");
    for (const Key key : {Key::Space, Key::J, Key::Space}) Press(key);
    EXPECT_FALSE(Get<TextField>("Club").IsEditing());
    Press(Key::Return);
    EXPECT_TRUE(Get<TextField>("Club").IsEditing());
    Press(Key::Escape);

    Tap("Club");
    ASSERT_TRUE(Get<TextField>("Club").IsEditing());
    EXPECT_TRUE(IsBackTakenByWidget());
    Press(Key::Escape);
    EXPECT_FALSE(Get<TextField>("Club").IsEditing());
    EXPECT_FALSE(IsBackTakenByWidget());
}

}  // namespace
}  // namespace Engine::UI
