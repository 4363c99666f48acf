/*
 * Follows special offers from trigger to expiry or payment, against a simulated backend whose
 * clock the tests move by hand. SpecialOfferController holds the one running offer; the popup, the
 * hub's buttons and the store's Players tab are each checked against what it reports. An offer
 * starts either through TriggerOffer or by showing the popup, and has to be running before
 * FindActiveOffer can be dereferenced. Payments go through the in-app purchase layer, and the
 * pucks balance shows whether a purchase was delivered exactly once.
 */
#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "economy/offers/special_offer.h"
#include "economy/offers/special_offer_popup.h"
#include "economy/packs/pack.h"
#include "economy/store/menu_controller.h"
#include "economy/store/pretend_payment_popup.h"
#include "economy/store/store.h"
#include "economy/store/store_button.h"
#include "economy/store/store_players.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/in_app_purchase.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::MenuController;
using Economy::PretendPaymentPopup;
using Economy::SpecialOffer;
using Economy::SpecialOfferController;
using Economy::Store;
using Economy::StorePlayers;

namespace {

using Tolvane::Economy::InAppPurchase;
using Tolvane::Economy::InAppPurchaseCollection;

class SpecialOfferTest : public Testing::FrontEndTest {
protected:
    // Static, so that the captureless lambdas given to RunUntil can call it. The instance is
    // looked up on each call, which lets a test go on using it after Relaunch.
    static SpecialOfferController& Offers() { return *SpecialOfferController::Instance(); }
    static std::int64_t Pucks() {
        return EconomyController::Instance()->GetPucksCurrency()->Balance();
    }
};

TEST_F(SpecialOfferTest, AnOfferRunsItsTimeAndTheNextWaitsForItsOwnConditions) {
    ASSERT_TRUE(Offers().ShouldShowPopup());
    Offers().TriggerOffer();
    ASSERT_TRUE(Offers().OfferActive());
    EXPECT_EQ(Offers().FindActiveOffer()->UniqueId, "Starter");
    // Two days: 48 hours of 3600 seconds.
    EXPECT_EQ(Offers().SecondsRemaining(), 172800);
    EXPECT_FALSE(Offers().ShouldShowPopup());

    // Moving the clock by the full duration leaves zero seconds, and at zero the offer already
    // counts as over. It stays on record as seen but not as purchased.
    Tolvane::Native::tolvaneSimulation_moveClock(172800);
    EXPECT_FALSE(Offers().OfferActive());
    EXPECT_TRUE(Offers().HasSeenOffer("Starter"));
    EXPECT_FALSE(Offers().HasPurchasedOffer("Starter"));
    // The next offer asks for ten matches played, which a new user has not.
    EXPECT_EQ(Offers().FindOfferReadyToTrigger(), nullptr);
}

TEST_F(SpecialOfferTest, ThePopupShowsThePacksPictureAndTheCurrenciesStacks) {
    auto& popup =
        *Engine::Scenes::FindComponent<Economy::SpecialOfferPopup>(Engine::Inactive::Include);
    // Nothing has triggered an offer yet: showing the popup is what starts one, so FindActiveOffer
    // below depends on this call and the frames after it.
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
    RunFrames(2);
    const SpecialOffer& offer = *Offers().FindActiveOffer();
    const auto& assets = *Shell::MenuAssetReferences::Instance();
    const auto pack = EconomyController::GetVirtualItemInfo(offer.RewardPackItemName());
    ASSERT_TRUE(pack);
    // Each pair holds a reference to the popup's own image field beside the sprite it should
    // carry, so the loop reads the images as the popup has set them.
    const std::pair<const Engine::Ref<Engine::UI::Image>&, Engine::UI::Sprite> pictures[] = {
        {popup.PackImage, assets.GetPackSprite(*pack)},
        {popup.CashImage, assets.GetFancyCurrencyIcon("Cash", true)},
        {popup.PucksImage, assets.GetFancyCurrencyIcon("Pucks", true)},
    };
    for (const auto& [image, sprite] : pictures) {
        ASSERT_TRUE(image);
        // Checked before the comparison, because two sprites without a texture could be equal and
        // hide a missing picture.
        EXPECT_TRUE(sprite.Texture) << image->Object().Name();
        EXPECT_EQ(image->Sprite, sprite) << image->Object().Name();
    }
    // The pack is the offer's own kind, not any pack.
    EXPECT_NE(popup.PackImage->Sprite, assets.GetPackSprite(Economy::Pack::PackType::Free));
}

TEST_F(SpecialOfferTest, OpeningThePopupAgainShowsTheOfferWithoutWindingItsTimeBack) {
    auto& popup =
        *Engine::Scenes::FindComponent<Economy::SpecialOfferPopup>(Engine::Inactive::Include);
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
    // One visit to the popup: show it, read the timer while it is still open, then go back.
    // Returning the text lets the two visits below be compared with the countdown expected at each
    // time.
    const auto open = [&] {
        navigation.PopupShow(&popup.Object());
        RunFrames(2);
        const std::string shown = popup.Timer->Value();
        navigation.PopupNavigateBack(true);
        RunFrames(2);
        return shown;
    };
    // Uses the game's own formatter, so the expectation is about the seconds left and not about
    // how they are written.
    const auto countdown = [](int seconds) {
        return Shell::GetCountdownString(std::chrono::duration<double>(seconds));
    };
    EXPECT_EQ(open(), countdown(172800));
    const double started = Offers().OfferTriggeredTime();
    // The next offer is ready too, with nothing to wait for; the running one keeps its place.
    SpecialOffer& next = Offers().OfferInfo.at(1);
    // Clearing all three condition keys leaves the second offer with nothing to wait for. The
    // assertion after it makes sure there really is a rival, without which the rest would pass
    // trivially.
    next.DaysSinceInstallKey = next.MatchesPlayedKey = next.TimeSincePreviousOffer = "";
    ASSERT_EQ(Offers().FindOfferReadyToTrigger(), &next);
    Tolvane::Native::tolvaneSimulation_moveClock(3600);
    // An hour later 172800 - 3600 = 169200 seconds must be left. A popup that triggered the offer
    // again would show 172800.
    EXPECT_EQ(open(), countdown(172800 - 3600));
    EXPECT_EQ(Offers().OfferTriggeredTime(), started);
    EXPECT_EQ(Offers().FindActiveOffer()->UniqueId, "Starter");
}

TEST_F(SpecialOfferTest, TheHubsButtonsWearTheRunningOfferAndItsPack) {
    const auto& store = *Engine::Scenes::FindComponent<Economy::StoreButton>();
    const auto& button = *Engine::Scenes::FindComponent<Economy::StoreSpecialOfferButton>();
    // Exactly one of the store button's two containers may be active at a time. The lambda checks
    // that on each call and returns whether it is the offer's.
    const auto wearsOffer = [&] {
        EXPECT_NE(store.StoreItemsContainer->IsActiveSelf(),
                  store.SpecialOfferContainer->IsActiveSelf());
        return store.SpecialOfferContainer->IsActiveSelf();
    };
    // No refresh is called on the buttons. They have to notice each change by themselves, and 1.1
    // seconds is the time they get for it.
    RunSeconds(1.1f);
    EXPECT_FALSE(wearsOffer());
    EXPECT_FALSE(button.PackImage->Object().IsActiveSelf());

    Offers().TriggerOffer();
    RunSeconds(1.1f);
    EXPECT_TRUE(wearsOffer());
    ASSERT_TRUE(button.PackImage->Object().IsActiveSelf());
    const auto pack =
        EconomyController::GetVirtualItemInfo(Offers().FindActiveOffer()->RewardPackItemName());
    EXPECT_EQ(button.PackImage->Sprite,
              Shell::MenuAssetReferences::Instance()->GetPackSprite(*pack));

    Tolvane::Native::tolvaneSimulation_moveClock(172800);
    RunSeconds(1.1f);
    EXPECT_FALSE(wearsOffer());
}

TEST_F(SpecialOfferTest, ASaveThatSaysAnOfferRunsWithoutNamingOneRunsNone) {
    auto data = Offers().Data();
    data->OfferTriggered = true;
    data->ActiveOfferId.clear();
    // The flag alone is not enough to run an offer: with no id to look up, loading clears it.
    data->OnPostDeserialisation(&Offers());
    EXPECT_FALSE(data->OfferTriggered);

    // One from the single-offer days, still within its time, keeps running as the first offer.
    SpecialOfferController::SaveStructure old;
    // Like the save above, this one has the flag set and no offer named. What sets it apart is
    // that its purchases are marked unread and its start time is given, and loading then fills in
    // the first offer's id.
    old.MarkPurchasesUnread();
    old.OfferTriggered = true;
    old.OfferTriggeredTime = 1e12;  // far ahead of now, so within its time
    old.OnPostDeserialisation(&Offers());
    EXPECT_EQ(old.ActiveOfferId, "Starter");
    // Being adopted as the running offer must not also count it as bought.
    EXPECT_TRUE(old.PurchasedOfferIds.empty());
}

TEST_F(SpecialOfferTest, APaymentFoundAwaitingDeliveryPaysTheOfferOnce) {
    Offers().TriggerOffer();
    const SpecialOffer& offer = *Offers().FindActiveOffer();
    const auto pucks = Pucks();
    // As after a kill: the store took the money, and the game never heard of it.
    InAppPurchase::Events().OnBuyCompleted.Remove(MenuController::Current());
    ASSERT_EQ(offer.VirtualItemInAppPurchase()->Buy(false), InAppPurchase::PurchaseStatus::NoError);
    ASSERT_TRUE(RunUntil([] { return Offers().HasPurchasedOffer("Starter"); }, 2));
    // Further frames give a second delivery the chance to happen, so the balance check below would
    // catch the pucks being paid twice.
    RunFrames(5);
    EXPECT_EQ(InAppPurchaseCollection::NumberTransactionsAwaitingDelivery(), 0);
    EXPECT_EQ(Pucks(), pucks + 60);
    EXPECT_TRUE(Offers().HasPurchasedOffer("Starter"));
    EXPECT_FALSE(Offers().OfferActive());

    // A new start is another chance to deliver the same transaction; the balance must stay at one
    // payment of 60, and the bought offer must not be put forward again.
    Relaunch();
    RunFrames(10);
    EXPECT_EQ(Pucks(), pucks + 60);
    EXPECT_FALSE(Offers().ShouldShowPopup());
}

TEST_F(SpecialOfferTest, TheStoresPacksSellTheRunningOfferUntilItIsPaid) {
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    // The tab is chosen before the store is opened, so that it opens on Players and the
    // StorePlayers component becomes active.
    store.SetTargetTab(Store::Tab::Players);
    Engine::Scenes::FindComponent<MenuNavigation>()->NavigateForward(&store.Object());
    auto& players = *Engine::Scenes::FindComponent<StorePlayers>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return players.IsActiveAndEnabled(); }, 2));
    auto& entry = *players.PackSpecialOffer;
    // Opening this tab does not start an offer, unlike showing the popup, so the entry stays
    // hidden until TriggerOffer below.
    EXPECT_FALSE(entry.Container->IsActiveSelf());

    Offers().TriggerOffer();
    RunSeconds(1.1f);
    ASSERT_TRUE(entry.Container->IsActiveSelf());
    const SpecialOffer& offer = *Offers().FindActiveOffer();
    EXPECT_EQ(entry.Price->Value(), offer.LocalisedPriceString());
    EXPECT_EQ(entry.PucksAmount->Value(), "x60");
    EXPECT_EQ(entry.PackImage->Sprite,
              Shell::MenuAssetReferences::Instance()->GetPackSprite(
                  *EconomyController::GetVirtualItemInfo(offer.RewardPackItemName())));

    // Paid through the store's dialog: the pucks come once, and the offer leaves the tab.
    const auto pucks = Pucks();
    // The button only brings up the payment dialog. Nothing is bought until Pay is called on it.
    players.OnButtonClickSpecialOfferPack();
    RunFrames(2);
    ASSERT_TRUE(PretendPaymentPopup::Current()->Object().IsActiveInHierarchy());
    // Named as the player knows it, not by the store's id for it.
    EXPECT_EQ(PretendPaymentPopup::Current()->ProductName->Value(), "Starter bundle");
    PretendPaymentPopup::Current()->Pay();
    ASSERT_TRUE(RunUntil([] { return Offers().HasPurchasedOffer("Starter"); }, 2));
    RunSeconds(1.1f);
    EXPECT_EQ(Pucks(), pucks + 60);
    EXPECT_FALSE(entry.Container->IsActiveSelf());
}

}  // namespace
