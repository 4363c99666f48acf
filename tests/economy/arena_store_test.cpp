#include <gmock/gmock.h>

#include "club/economy_controller.h"
#include "economy/arena/arena_popups.h"
#include "economy/arena/store_arena.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/modifier.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"
#include "support/in_language.h"

using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::StoreArena;
using Economy::StoreArenaTabBase;

namespace {

using Tab = StoreArena::Tab;

class ArenaStoreTest : public Testing::FrontEndTest {
protected:
    ArenaStoreTest()
        : store(*Engine::Scenes::FindComponent<StoreArena>(Engine::Inactive::Include)),
          navigation(*Engine::Scenes::FindComponent<MenuNavigation>()) {}

    StoreArenaTabBase& OpenTab(Tab tab) {
        store.SetTargetTab(tab);
        navigation.NavigateForward(&store.Object());
        EXPECT_TRUE(
            RunUntil([&] { return store.GetTab(static_cast<int>(tab))->IsActiveAndEnabled(); }, 2));
        return *store.GetTab(static_cast<int>(tab));
    }
    static void Give(int blueprints, int pucks) {
        EconomyController& economy = *EconomyController::Instance();
        economy.GetArenaCurrency()->AwardCurrency("test", blueprints);
        economy.GetPucksCurrency()->AwardCurrency("test", pucks);
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object && object->IsActiveSelf();
    }

    StoreArena& store;
    MenuNavigation& navigation;
};

TEST_F(ArenaStoreTest, OneThingIsBuiltAtATimeAndARushFinishesIt) {
    Give(100, 100);
    StoreArenaTabBase& seats = OpenTab(Tab::Seating);
    seats.PurchaseConfirmationPopup = nullptr;  // buys at once
    seats.Buy(0);
    ASSERT_TRUE(EconomyController::GetVirtualItem("seats_01"));
    EXPECT_EQ(Club().StadiumInfo().GetBuildItem(), "seats_01");
    EXPECT_TRUE(Shown(seats.PurchasableItems()[0]->BuildingInfoContainer));

    // A second purchase is refused: the popup tells of the first, and asks nothing.
    const auto blueprints = EconomyController::Instance()->GetArenaCurrency()->Balance();
    StoreArenaTabBase& screens = OpenTab(Tab::Screens);
    screens.Buy(0);
    EXPECT_EQ(navigation.GetCurrentPopupName(), "BuildingInProgressPopup");
    EXPECT_FALSE(EconomyController::GetVirtualItem("jumbotron_01"));
    EXPECT_EQ(EconomyController::Instance()->GetArenaCurrency()->Balance(), blueprints);

    store.InProgressPopup->OnButtonRushBuy();
    EXPECT_TRUE(EconomyController::GetVirtualItem("seats_01")->IsDelivered());
    EXPECT_FALSE(Club().StadiumInfo().WasBuildingItem());
    EXPECT_EQ(navigation.GetCurrentPopupName(), "BuildingCompletePopup");
    EXPECT_FALSE(Shown(store.CompletePopup->ArenaStoreButton));
    // The item's name is plural, as others are not: the message reads right around either.
    EXPECT_EQ(store.CompletePopup->Message->Value(),
              "Wooden benches: now ready for your next home match.");
    const Testing::InLanguage german("de");
    store.CompletePopup->SetCompletedItem("seats_01", false);
    EXPECT_EQ(store.CompletePopup->Message->Value(), "Holzbänke: bereit fürs nächste Heimspiel.");
}

// Asked to build it and told that it is built, the user sees the item as its row shows it.
TEST_F(ArenaStoreTest, TheBuildsPopupsShowThePictureOfTheirItem) {
    const struct {
        Tab tab;
        int index;
        const char* item;
    } cases[] = {{Tab::Arenas, 1, "stadium_02"}, {Tab::Seating, 0, "seats_01"}};
    Give(300, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        StoreArenaTabBase& tab = OpenTab(c.tab);
        const Engine::UI::Sprite row = tab.PurchasableItems()[c.index]->ItemImage->Sprite;
        ASSERT_TRUE(row);
        tab.Buy(c.index);
        ASSERT_EQ(navigation.GetCurrentPopupName(), "ArenaConfirmPopup");
        const Engine::UI::Image& asked = *store.ConfirmPopup->GivenItemIcon;
        EXPECT_TRUE(asked.Sprite == row);
        EXPECT_TRUE(asked.Object().IsActiveInHierarchy());
        store.ConfirmPopup->Confirm();
        ASSERT_TRUE(EconomyController::GetVirtualItem(c.item));

        tab.RushBuy(c.index);
        ASSERT_EQ(navigation.GetCurrentPopupName(), "BuildingInProgressPopup");
        store.InProgressPopup->OnButtonRushBuy();
        ASSERT_EQ(navigation.GetCurrentPopupName(), "BuildingCompletePopup");
        const Engine::UI::Image& built = *store.CompletePopup->ItemImage;
        EXPECT_TRUE(built.Sprite == row);
        EXPECT_TRUE(built.Object().IsActiveInHierarchy());
        navigation.PopupHideAll();
    }
    // Without the store to take it from, the question shows no picture rather than a stale one.
    store.ConfirmPopup->ArenaStoreMenu = nullptr;
    OpenTab(Tab::Shops).Buy(0);
    ASSERT_EQ(navigation.GetCurrentPopupName(), "ArenaConfirmPopup");
    EXPECT_FALSE(store.ConfirmPopup->GivenItemIcon->Object().IsActiveSelf());
}

// The question's yes records the item as the club's build and saves it: read back before the
// hub's arena button could mend a build it finds unrecorded.
TEST_F(ArenaStoreTest, AConfirmedBuildIsRecordedAndKept) {
    Give(100, 0);
    OpenTab(Tab::Seating).Buy(0);
    ASSERT_EQ(navigation.GetCurrentPopupName(), "ArenaConfirmPopup");
    store.ConfirmPopup->Confirm();
    EXPECT_EQ(Club().StadiumInfo().GetBuildItem(), "seats_01");

    Restart();
    Engine::Scenes::LoadNow("PreFrontEnd");
    ASSERT_TRUE(RunUntil([] { return Club::FranchiseTeamManager::UserClub() != nullptr; }, 10));
    EXPECT_EQ(Club().StadiumInfo().GetBuildItem(), "seats_01");
}

// A yes that the blueprints no longer cover buys nothing and says which currency is short.
TEST_F(ArenaStoreTest, AConfirmThatCannotBePaidTellsWhatIsShort) {
    Give(100, 0);
    OpenTab(Tab::Seating).Buy(0);
    ASSERT_EQ(navigation.GetCurrentPopupName(), "ArenaConfirmPopup");
    const auto blueprints = EconomyController::Instance()->GetArenaCurrency();
    blueprints->DeductCurrency("test", blueprints->Balance());
    store.ConfirmPopup->Confirm();
    EXPECT_FALSE(EconomyController::GetVirtualItem("seats_01"));
    EXPECT_FALSE(Club().StadiumInfo().WasBuildingItem());
    ASSERT_EQ(navigation.GetCurrentPopupName(), "CannotAffordPopup");
    const auto& shortOf = *store.ConfirmPopup->CannotAffordPurchasePopup;
    EXPECT_THAT(shortOf.MessageText->Value(),
                testing::HasSubstr(Engine::Localization::Translate(
                    EconomyController::Instance()->GetCurrencyI2Term(*blueprints))));
}

// From the news of a finished build, the way to the store opens on the stadiums, whatever tab was
// left open.
TEST_F(ArenaStoreTest, TheCompletedBuildsStoreButtonOpensOnTheStadiums) {
    OpenTab(Tab::Seating);
    RunSeconds(1);
    store.GoBack();
    RunSeconds(1);
    ASSERT_FALSE(store.Object().IsActiveInHierarchy());
    navigation.PopupShow(&store.CompletePopup->Object());
    store.CompletePopup->OnClickGoToStore();
    ASSERT_TRUE(RunUntil([&] { return store.Object().IsActiveInHierarchy(); }, 2));
    EXPECT_FALSE(store.CompletePopup->Object().IsActiveInHierarchy());
    EXPECT_EQ(store.SelectedTab(), Tab::Arenas);
    EXPECT_TRUE(store.GetTab(static_cast<int>(Tab::Arenas))->Object().IsActiveInHierarchy());
}

TEST_F(ArenaStoreTest, ABuiltStadiumIsWhereTheNextHomeMatchIsPlayed) {
    Give(100, 100);
    StoreArenaTabBase& stadiums = OpenTab(Tab::Arenas);
    stadiums.PurchaseConfirmationPopup = nullptr;
    stadiums.Buy(1);
    ASSERT_EQ(Club().StadiumInfo().GetBuildItem(), "stadium_02");
    // Until it is finished the club plays where it did.
    const auto building = EconomyController::GetVirtualItem("stadium_02");
    ASSERT_TRUE(building && !building->IsDelivered());
    ASSERT_TRUE(building->RushBuy());
    navigation.PopupHideAll();
    navigation.NavigateBack();
    RunSeconds(1);
    StartMatch();
    // The form of its scene for the club's own home games.
    EXPECT_EQ(Engine::Scenes::Active().Name(), "stadium_02_user");
}

TEST_F(ArenaStoreTest, BoostsOfFifteenPercentMakeAHomeGameWorthFiftySevenOfFifty) {
    Give(100, 100);
    EconomyController& economy = *EconomyController::Instance();
    for (const char* item : {"seats_01", "jumbotron_01", "food_01"})
        ASSERT_TRUE(economy.BuyItem(item) && economy.RushBuyItem(item)) << item;
    economy.EquipHighestOwnedPerArenaStoreGroup();
    EXPECT_EQ(economy.GetUserIncomeBoostPercent(), 15);
    EXPECT_EQ(economy.GetUserStadiumGameDayIncome(false, false, false), 57);
}

TEST_F(ArenaStoreTest, ItemsWaitForTheOneBeforeAndScreensForTheirStadiums) {
    StoreArenaTabBase& screens = OpenTab(Tab::Screens);
    const auto& items = screens.PurchasableItems();
    EXPECT_FALSE(Shown(items[0]->Locked));
    EXPECT_TRUE(Shown(items[1]->Locked));
    EXPECT_EQ(items[1]->LockedMessage->Term(), "Arenas/LockedMessage_RequiresArena2");
    EXPECT_EQ(items[2]->LockedMessage->Term(), "Arenas/LockedMessage_RequiresArena5");

    // With the first three stadiums built the tab centres on the third, and dims the two below it.
    Give(300, 0);
    EconomyController& economy = *EconomyController::Instance();
    for (const char* item : {"stadium_02", "stadium_03"})
        ASSERT_TRUE(economy.BuyItem(item) && economy.RushBuyItem(item)) << item;
    StoreArenaTabBase& stadiums = OpenTab(Tab::Arenas);
    stadiums.Refresh();
    EXPECT_EQ(stadiums.GetHighestDeliveredPurchaseableItemIndex(), 2);
    EXPECT_FLOAT_EQ(stadiums.PurchasableItems()[0]->Group->Alpha, 0.4f);
    EXPECT_FLOAT_EQ(stadiums.PurchasableItems()[1]->Group->Alpha, 0.4f);
    EXPECT_FLOAT_EQ(stadiums.PurchasableItems()[2]->Group->Alpha, 1);
    EXPECT_EQ(stadiums.PurchasableItems()[4]->LockedMessage->Term(),
              "Arenas/LockedMessage_Previous");
    // The starter stadium was never built, so its bar shows nothing left rather than no number.
    EXPECT_EQ(stadiums.PurchasableItems()[0]->BuildCompleteSlider->FillAmount, 0);
}

}  // namespace
