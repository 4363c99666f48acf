/*
 * Checks that three buttons of the franchise hub show the state behind them: the team button the
 * squad's averages, the free rewards button the progress on the ladder, the arena button the
 * building work and the stadium. Each test finds its button through ListedButton, changes the
 * data, and compares texts, pictures and active objects. The first two tests call Refresh
 * themselves after a change; the arena test lets time run until the button has caught up.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "club/economy_controller.h"
#include "club/screens/club_views.h"
#include "competitions/hub/franchise_hub.h"
#include "economy/arena/arena_button.h"
#include "economy/arena/store_arena.h"
#include "economy/rewards/free_rewards_button.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"

using Championship::FranchiseHub;
using Club::EconomyController;
using Economy::ArenaButton;
using Economy::FreeRewardsButton;
using Economy::FreeRewardsController;
using Shell::HubButton;

namespace {

using Engine::Scenes::FindObject;

class HubButtonsTest : public Testing::FrontEndTest {
protected:
    static FranchiseHub& Hub() { return *Engine::Scenes::FindComponent<FranchiseHub>(); }
    /// The hub button on the object of that name, as the hub's list holds it.
    template <typename T>
    static T* ListedButton(const char* name) {
        // Gives null if the object is missing, has no T, or has one that the hub's list does not
        // hold, so a test's single null check covers the list's wiring too.
        const Engine::SceneObject* object = FindObject(name);
        if (!object) return nullptr;
        T* button = object->GetComponent<T>();
        const auto& listed = Hub().HubButtons;
        const bool inList = std::ranges::any_of(
            listed, [&](const Engine::Ref<HubButton>& b) { return b && b.Get() == button; });
        return inList ? button : nullptr;
    }
    // A reference left empty shows up as a readable mismatch instead of a crash on a null text.
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) {
        return text ? text->Value() : "<unwired>";
    }
};

TEST_F(HubButtonsTest, TheTeamButtonShowsTheSquadsOverallsRoundedToEvenItsBarsAndItsShirt) {
    auto* button = ListedButton<Club::TeamButton>("Pages/Franchise/Team");
    ASSERT_NE(button, nullptr);
    auto& averages = Club().Squad().TeamAttributes;
    // Halves go to the even neighbour: 74.5 shows 74, 75.5 shows 76 and 62.5 shows 62, while 58.4
    // simply rounds down to 58.
    averages.Overall = 74.5f;
    averages.LineOverall = {75.5f, 70.0f, 62.5f, 58.4f};
    const auto lines = averages.LineOverall;
    button->Refresh();

    EXPECT_EQ(TextOf(button->TeamOverall), "74");
    const std::array texts{button->Line1Overall, button->Line2Overall, button->Line3Overall,
                           button->Line4Overall};
    const std::array bars{button->Line1Bar, button->Line2Bar, button->Line3Bar, button->Line4Bar};
    const char* shown[] = {"76", "70", "62", "58"};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(TextOf(texts[line]), shown[line]);
        ASSERT_TRUE(bars[line]);
        // The bars take the unrounded value on a scale of 0 to 1: 75.5 reads 76 but fills 0.755.
        EXPECT_FLOAT_EQ(bars[line]->Value(), lines[line] * 0.01f);
    }
    ASSERT_TRUE(button->TeamShirt);
    EXPECT_TRUE(button->TeamShirt->Sprite);
}

// Each claim takes one from the count on the badge; once the last is taken the button says when
// the next ladder comes.
TEST_F(HubButtonsTest, TheFreeRewardsButtonCountsWhatIsLeftThenCountsDownToTheNextLadder) {
    auto* button = ListedButton<FreeRewardsButton>("Safe/FreeRewardsButton");
    ASSERT_NE(button, nullptr);
    FreeRewardsController& controller = *FreeRewardsController::Instance();
    const int rows = controller.RewardRowCount();
    // With at least two rows, something is still left to collect after the first claim.
    ASSERT_GE(rows, 2);
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), std::to_string(rows));
    EXPECT_EQ(TextOf(button->ResetTimerText), "To collect");
    EXPECT_TRUE(button->NotificationGameObject->IsActiveSelf());
    EXPECT_TRUE(button->RewardsAvailable->IsActiveSelf());

    controller.AdvanceClaimedRow("test");
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), std::to_string(rows - 1));
    EXPECT_EQ(TextOf(button->ResetTimerText), "To collect");

    // Completed rows are counted from 0, so the ladder is done at rows - 1: with three rows the
    // loop stops at 2.
    while (*controller.Progress().CurrentCompletedRow < rows - 1)
        controller.AdvanceClaimedRow("test");
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), "0");
    EXPECT_FALSE(button->NotificationGameObject->IsActiveSelf());
    EXPECT_FALSE(button->RewardsAvailable->IsActiveSelf());
    // The time left depends on the clock, so only its form is checked: a digit, then at least one
    // more character up to the end of the text.
    EXPECT_THAT(TextOf(button->ResetTimerText), testing::MatchesRegex("New rewards in [0-9].+"));
}

// While something is built the button shows it, with its time left and its price to finish now;
// else the stadium that stands, or a picture of its own for one that the store does not draw.
TEST_F(HubButtonsTest, TheArenaButtonShowsWhatIsBeingBuiltAndItsRushPriceElseTheStadium) {
    using Engine::UI::Sprite;
    auto* button = ListedButton<ArenaButton>("Safe/ArenaButton");
    ASSERT_NE(button, nullptr);
    EconomyController& economy = *EconomyController::Instance();
    RunSeconds(1.2f);
    ASSERT_EQ(EconomyController::GetUserStadiumItemName(), "stadium_01");
    EXPECT_TRUE(button->CurrentContainer->IsActiveSelf());
    EXPECT_FALSE(button->BuildingContainer->IsActiveSelf());
    EXPECT_EQ(button->CurrentStadium->Sprite, Sprite::Find("ui/arenas#stadium_01"));
    EXPECT_EQ(TextOf(button->IncomeBoost), "0%");

    economy.GetArenaCurrency()->AwardCurrency("test", 1000);
    // The seats have a picture while they are built but leave stadium_01 standing; the second
    // build replaces the stadium.
    const struct {
        const char* item;
        const char* picture;
        const char* stadiumAfter;
    } builds[] = {{"seats_01", "person", "ui/arenas#stadium_01"},
                  {"stadium_02", "ui/arenas#stadium_02", "ui/arenas#stadium_02"}};
    for (const auto& [item, picture, stadiumAfter] : builds) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(economy.BuyItem(item));
        RunSeconds(0.6f);
        EXPECT_TRUE(button->BuildingContainer->IsActiveSelf());
        EXPECT_FALSE(button->CurrentContainer->IsActiveSelf());
        EXPECT_EQ(button->BuildItem->Sprite, Sprite::Find(picture));
        // Read while the item is still being built, since the rush below ends the work and takes
        // its price off the button.
        const auto rush = economy.GetVirtualItem(item)->RushCurrency();
        ASSERT_TRUE(rush);
        EXPECT_EQ(TextOf(button->RushAmount), Shell::LocalisedNumber(rush->Amount));
        EXPECT_FALSE(TextOf(button->BuildTime).empty());

        ASSERT_TRUE(economy.RushBuyItem(item));
        RunSeconds(1.2f);
        EXPECT_TRUE(button->CurrentContainer->IsActiveSelf());
        EXPECT_EQ(button->CurrentStadium->Sprite, Sprite::Find(stadiumAfter));
        EXPECT_EQ(TextOf(button->IncomeBoost),
                  Engine::Format("{0}%", economy.GetUserIncomeBoostPercent()));
    }
    // The loop compares the boost with the controller's own figure, which would also match if it
    // stayed at 0; this makes sure that the builds raised it.
    EXPECT_NE(TextOf(button->IncomeBoost), "0%");

    // A stadium that the store draws no picture for.
    for (auto* row : Hub().ArenaStore->Object().GetComponentsInChildren<Economy::ArenaItem>(
             Engine::Inactive::Include)) {
        // The button takes its stadium picture from the store's row, so emptying the row's sprite
        // forces the fallback. The search includes inactive rows, so the store need not be open.
        if (row->EconomyItemName == "stadium_03") row->ItemImage->Sprite = {};
    }
    ASSERT_TRUE(economy.BuyItem("stadium_03"));
    ASSERT_TRUE(economy.RushBuyItem("stadium_03"));
    RunSeconds(1.2f);
    ASSERT_EQ(EconomyController::GetUserStadiumItemName(), "stadium_03");
    EXPECT_EQ(button->CurrentStadium->Sprite, button->DefaultStadiumImage);
    EXPECT_EQ(button->DefaultStadiumImage, Sprite::Find("ui/arenas#none"));
}

}  // namespace
