/*
 * Checks the store and the popups around it: which tab a user short of a currency is sent to, how
 * daily offers and packs are bought and described, and when packs unlock. Most tests open the
 * store through MenuNavigation, run frames or wait with RunUntil until a screen is active, then
 * compare its texts and flags with the economy's own data. Balances, reward progress and the
 * club's cards are shared state, so each test sets what it depends on first. Two plain tests cover
 * price and odds arithmetic without a front end.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "club/screens/club_popups.h"
#include "economy/arena/arena_popups.h"
#include "economy/offers/item_offer.h"
#include "economy/offers/offers_available_popup.h"
#include "economy/packs/card_pack_popup.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/store.h"
#include "economy/store/store_currency_exchange.h"
#include "economy/store/store_players.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "fixtures/front_end_test.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/offer.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"
#include "support/in_language.h"

using Shell::LocalisedNumber;
using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::CannotAffordPurchasePopup;
using Economy::CardPackPopup;
using Economy::FreeRewardsController;
using Economy::ItemOffer;
using Economy::MenuController;
using Economy::NonDiscountedAmount;
using Economy::OffersAvailablePopup;
using Economy::Pack;
using Economy::PackOpening;
using Economy::PackRow;
using Economy::PlayerPackEntry;
using Economy::Store;
using Economy::StoreDailyOffer;
using Economy::StorePlayers;

using Club::Card;

namespace {

using StoreTest = Testing::FrontEndTest;
using Tab = Store::Tab;

// The plain amount is what the bundle's price would buy at the smallest bundle's rate, then
// rounded: 1000 * 4.99 / 0.99 is about 5040 and shows as 5000, while 100 * 9.99 / 1.99 is about
// 502 and shows as 500. With a cheapest price of zero there is no rate to divide by, so the result
// is empty.
TEST(StorePricesTest, ABundleShowsWhatItWouldGiveAtTheSmallestOnesRate) {
    struct Case {
        double cheapestGives, cheapestPrice, price;
        std::optional<int> plain;
    };
    const Case cases[] = {
        {1000, 0.99, 4.99, 5000},  // 5040 before rounding
        {100, 1.99, 9.99, 500},    // 502
        {100, 1.99, 1.99, 100},
        {100, 0, 9.99, std::nullopt},  // the store gave no prices
    };
    for (const Case& c : cases)
        EXPECT_EQ(NonDiscountedAmount(c.cheapestGives, c.cheapestPrice, c.price), c.plain)
            << c.price;
}

TEST_F(StoreTest, AShortCurrencyLeadsToTheTabThatSellsIt) {
    auto& popup =
        *Engine::Scenes::FindComponent<CannotAffordPurchasePopup>(Engine::Inactive::Include);
    EconomyController& economy = *EconomyController::Instance();
    // Strategy and arena currency have no tab of their own here; both lead to Pucks.
    const std::pair<EconomyController::CurrencyPtr, Tab> cases[] = {
        {economy.GetCashCurrency(), Tab::Cash},
        {economy.GetContractsCurrency(), Tab::Contracts},
        {economy.GetMedicalCurrency(), Tab::Medical},
        {economy.GetTrainingCurrency(), Tab::Training},
        {economy.GetStrategyCurrency(), Tab::Pucks},
        {economy.GetArenaCurrency(), Tab::Pucks},
    };
    for (const auto& [currency, tab] : cases) {
        popup.SetTakenCurrency(currency);
        EXPECT_EQ(popup.MappedTab(), tab) << currency->ID();
    }

    // The store opens at that tab, as the club's screens show the popup.
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    // The loop left the popup on the arena currency, which maps to Pucks. Finding Medical
    // afterwards shows that ShowCannotAfford set the currency itself.
    ASSERT_TRUE(Club::ShowCannotAfford(Engine::Scenes::FindComponent<MenuNavigation>(),
                                       &popup.Object(), economy.GetMedicalCurrency(), false));
    EXPECT_EQ(popup.MappedTab(), Tab::Medical);
    popup.JumpToStoreTab();
    ASSERT_TRUE(RunUntil([&] { return store.Object().IsActiveInHierarchy(); }, 2));
    EXPECT_EQ(store.SelectedTab(), Tab::Medical);
    // ScrollViews is indexed by the tab's enum value, so the order of the two must agree.
    EXPECT_TRUE(store.ScrollViews[static_cast<int>(Tab::Medical)]->IsActiveSelf());
    EXPECT_FALSE(store.ScrollViews[static_cast<int>(Tab::Players)]->IsActiveSelf());
}

TEST_F(StoreTest, ShortOfMoneyTheUserIsPointedToFreeRewardsOnlyWhileTheyStillPayIt) {
    auto& popup =
        *Engine::Scenes::FindComponent<CannotAffordPurchasePopup>(Engine::Inactive::Include);
    auto& arena = *Engine::Scenes::FindComponent<Economy::CannotAffordPurchaseArenaPopup>(
        Engine::Inactive::Include);
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
    EconomyController& economy = *EconomyController::Instance();
    auto& progress = FreeRewardsController::Instance()->Progress();
    // Today's ladder: cash, training, a pack, pucks; the quick bonus is training.
    progress.RandomEntryIndices = {0, 0, 0, 0};
    progress.ShortTermRewardName = "ShortTermTraining";

    // One state of the day's rewards and the answer expected for it. The claimed field is the
    // zero-based index of the last row done, empty when none is, so a row still pays only if its
    // index is higher.
    struct Case {
        EconomyController::CurrencyPtr currency;
        std::optional<int> claimed;
        bool quickBonusCollected, shown;
    };
    const Case cases[] = {
        {economy.GetCashCurrency(), std::nullopt, false, true},
        {economy.GetCashCurrency(), 0, false, false},  // the cash row is behind
        {economy.GetPucksCurrency(), 2, false, true},  // the last row is still ahead
        {economy.GetPucksCurrency(), 3, false, false},
        {economy.GetTrainingCurrency(), 1, false, true},  // only the quick bonus is left
        {economy.GetTrainingCurrency(), 1, true, false},
        {economy.GetMedicalCurrency(), std::nullopt, false, false},
    };
    // For pucks, which sit in row 3, a claimed row of 2 leaves them ahead and shows the button,
    // while 3 hides it. Training sits in row 1, so with row 1 claimed the button depends on the
    // quick bonus alone.
    for (const Case& c : cases) {
        // Progress and currency are both set before the popup is shown, and the popup is hidden
        // again after each case, so every case starts from a fresh showing.
        progress.CurrentCompletedRow = c.claimed;
        progress.ShortTermRewardCollected = c.quickBonusCollected;
        popup.SetTakenCurrency(c.currency);
        navigation.PopupShow(&popup.Object());
        RunFrames(2);
        EXPECT_EQ(popup.FreeRewardsButton->IsActiveSelf(), c.shown)
            << c.currency->ID() << " after row " << c.claimed.value_or(-1);
        navigation.PopupHideAll();
        RunFrames(2);
    }
    // No row pays blueprints.
    progress.CurrentCompletedRow.reset();
    navigation.PopupShow(&arena.Object());
    RunFrames(2);
    EXPECT_FALSE(arena.FreeRewardsButton->IsActiveSelf());
    navigation.PopupHideAll();
    RunFrames(2);

    // The button leads to the store's offers, where the free rewards are.
    popup.SetTakenCurrency(economy.GetCashCurrency());
    navigation.PopupShow(&popup.Object());
    RunFrames(2);
    ASSERT_TRUE(popup.FreeRewardsButton->IsActiveSelf());
    // Clicking through the Button component also tests that the button is wired to its action,
    // which calling the popup directly would not.
    popup.FreeRewardsButton->GetComponent<Engine::UI::Button>()->OnClick();
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return store.Object().IsActiveInHierarchy(); }, 2));
    EXPECT_EQ(store.SelectedTab(), Tab::Offers);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    // The arena's button goes the same way.
    store.SetTargetTab(Tab::Cash);
    RunFrames(2);
    navigation.PopupShow(&arena.Object());
    RunFrames(2);
    arena.FreeRewardsButton->GetComponent<Engine::UI::Button>()->OnClick();
    RunFrames(2);
    EXPECT_EQ(store.SelectedTab(), Tab::Offers);
    EXPECT_FALSE(arena.Object().IsActiveInHierarchy());
}

TEST_F(StoreTest, APurchaseThatBringsNoCurrencyForgetsWhatAnEarlierOneTried) {
    MenuController& flow = *MenuController::Current();
    flow.ShowEconomyWaitingPopup(true, {EconomyController::Instance()->GetPucksCurrency(), 100});
    // Makes sure there is something to forget; otherwise the last check would pass even if nothing
    // had ever been recorded.
    ASSERT_TRUE(flow.LastAttemptedPurchases());
    flow.ShowEconomyWaitingPopup(false);
    // Shown again without a currency, the popup must drop the 100 pucks of the earlier attempt
    // instead of keeping them.
    flow.ShowEconomyWaitingPopup(true);
    EXPECT_FALSE(flow.LastAttemptedPurchases());
}

TEST_F(StoreTest, ADailyPackOfferShowsItsPackThenOpensItUntilItIsSoldOut) {
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    store.SetTargetTab(Tab::Offers);
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
    navigation.NavigateForward(&store.Object());
    auto& tab = *Engine::Scenes::FindComponent<StoreDailyOffer>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return tab.IsActiveAndEnabled(); }, 2));
    auto& opening = *Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    auto& popup = *Engine::Scenes::FindComponent<CardPackPopup>(Engine::Inactive::Include);
    int packOffers = 0;
    // Goes through the cards by index, which is also the index of the daily offer each one shows.
    // For each pack offer it first fails to pay, then buys up to the limit.
    for (int index = 0; index < std::ssize(tab.OfferItems); ++index) {
        const auto offer = Tolvane::Economy::OfferCollection::GetDailyOffer(index);
        const auto item = std::dynamic_pointer_cast<Tolvane::Economy::OfferVirtualItem>(offer);
        // The cast gives null for an offer that does not sell an item, such as a currency trade.
        // The count checked after the loop keeps the test from passing when no pack was on offer.
        if (!item) continue;
        ++packOffers;
        const auto price = offer->Price();
        ItemOffer& entry = *tab.OfferItems[index];
        const Pack::PackType kind = Pack::GetPackTypeFromPrefixMatch(item->ItemOnOffer()->ID());

        // Short of the price: the popup sends the user to the tab of its currency.
        price.Currency->DeductCurrency("test", price.Currency->Balance());
        entry.OnBuyPressed();
        RunFrames(2);
        ASSERT_TRUE(popup.BuyContainer->IsActiveInHierarchy());
        EXPECT_EQ(popup.BuyPrice->Value(), LocalisedNumber(price.Amount));
        popup.Buy();
        RunFrames(2);
        EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
        auto& cannotAfford =
            *Engine::Scenes::FindComponent<CannotAffordPurchasePopup>(Engine::Inactive::Include);
        // Were the mapped tab Offers, where the store already stands, the next check could not
        // tell that the store had moved.
        EXPECT_NE(cannotAfford.MappedTab(), Tab::Offers);
        EXPECT_EQ(store.SelectedTab(), cannotAfford.MappedTab());
        EXPECT_FALSE(opening.Object().IsActiveInHierarchy());

        // The balance was emptied above, so ten times the price pays for ten purchases. An offer
        // with a higher BuyLimit would run out of money in the loop below.
        price.Currency->AwardCurrency("test", 10 * price.Amount);
        for (int bought = 0; bought < offer->BuyLimit(); ++bought) {
            // The failed purchase left the store on another tab, so the card's own flag is read
            // here and not whether it is visible in the hierarchy.
            EXPECT_FALSE(entry.SoldOut->IsActiveSelf());
            entry.OnBuyPressed();
            RunFrames(2);
            popup.Buy();
            // No frames run between Buy and this check: the opening must hold its pack as soon as
            // the call returns.
            ASSERT_TRUE(opening.ShownPack());
            EXPECT_EQ(opening.ShownPack()->Type, kind);
            EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
            // Hides the opening by hand instead of playing it through, so that the next round
            // starts with it closed.
            opening.Object().SetActive(false);
        }
        EXPECT_TRUE(entry.SoldOut->IsActiveSelf());
        EXPECT_TRUE(entry.LockedGameObject->IsActiveSelf());
    }
    EXPECT_GT(packOffers, 0);

    // New offers of the day take away the one shown.
    popup.SetOfferIndex(0, &tab);
    navigation.PopupShow(&popup.Object());
    RunFrames(2);
    Tolvane::Economy::OfferCollection::Events().OnDailyOffersUpdated();
    RunFrames(2);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
}

TEST_F(StoreTest, TheDaysOffersShowWhatTheirPacksHoldAndTheirTradesNames) {
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    store.SetTargetTab(Tab::Offers);
    Engine::Scenes::FindComponent<MenuNavigation>()->NavigateForward(&store.Object());
    auto& tab = *Engine::Scenes::FindComponent<StoreDailyOffer>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return tab.IsActiveAndEnabled(); }, 2));
    // What each card shows under its picture, by the offer's title.
    const auto shown = [&] {
        std::map<std::string, std::string> cards;
        for (const auto& card : tab.OfferItems) {
            std::string below;
            if (card->ItemGameObject->IsActiveSelf()) below = card->CurrencyName->Value();
            for (const auto& row : card->GuaranteedTypes) {
                // Rows that are switched off are skipped, since they are not on screen. A row
                // without an amount field adds only its name; one with it adds both, as in
                // "ClubPack +50".
                if (!row.Container->IsActiveSelf()) continue;
                below += (below.empty() ? "" : ", ") + row.VirtualItemName;
                if (row.Amount) below += " " + row.Amount->Value();
            }
            cards[card->TitleText->Value()] = below;
        }
        return cards;
    };
    using Cards = std::map<std::string, std::string>;
    EXPECT_EQ(shown(), (Cards{{"Gold pack", "GoldPack"},
                              {"Silver pack", "SilverPack"},
                              {"Training week", "Training points"}}));
    // Exactly one day, after which all three cards must have changed. The tab is given 1.1 seconds
    // to notice by itself.
    Tolvane::Native::tolvaneSimulation_moveClock(24 * 60 * 60);
    RunSeconds(1.1f);
    EXPECT_EQ(shown(), (Cards{{"Bronze pack", "BronzePack"},
                              {"Club pack", "ClubPack +50"},
                              {"Bag of cash", "Cash"}}));
}

TEST_F(StoreTest, ADailyPackThatFillsTheCollectionPastItsRoomSaysSoAsItCloses) {
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    store.SetTargetTab(Tab::Offers);
    Engine::Scenes::FindComponent<MenuNavigation>()->NavigateForward(&store.Object());
    auto& tab = *Engine::Scenes::FindComponent<StoreDailyOffer>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return tab.IsActiveAndEnabled(); }, 2));
    int index = 0;
    // Looks for the first offer that sells an item. The assertion inside the loop moves the index
    // on and ends the test at the last card, so the search cannot run past the offers.
    while (!std::dynamic_pointer_cast<Tolvane::Economy::OfferVirtualItem>(
        Tolvane::Economy::OfferCollection::GetDailyOffer(index)))
        ASSERT_LT(++index, std::ssize(tab.OfferItems));
    const auto price = Tolvane::Economy::OfferCollection::GetDailyOffer(index)->Price();
    // Awarding the price on top of whatever the user has makes the purchase affordable.
    price.Currency->AwardCurrency("test", price.Amount);
    // Fills the collection exactly to its limit, so any player from the pack goes past it.
    while (std::ssize(Club().Cards()) < Club::Franchise::kMaximumCollectionPlayers)
        Sign(HockeyBase::PlayerPosition::Center, 50);

    tab.OfferItems[index]->OnBuyPressed();
    RunFrames(2);
    Engine::Scenes::FindComponent<CardPackPopup>()->Buy();
    auto& opening = *Engine::Scenes::FindComponent<PackOpening>();
    opening.TearCardPack();
    // The cards are revealed over time, so the test waits up to six seconds for the opening to
    // finish before looking at the collection.
    ASSERT_TRUE(
        RunUntil([&] { return opening.CurrentState() == PackOpening::State::Finished; }, 6));
    ASSERT_TRUE(Club().HasTooManyPlayers());
    const auto& tooMany = *tab.TooManyPlayersPopup;
    // The collection is already too full here, but the notice must wait until the user leaves the
    // opening, which ButtonPressed does next.
    EXPECT_FALSE(tooMany.IsActiveSelf());
    opening.ButtonPressed();
    RunFrames(2);
    EXPECT_TRUE(tooMany.IsActiveSelf());
}

TEST_F(StoreTest, TheOffersAvailablePopupWaitsForTheNextDayAndLeadsToTheOffers) {
    auto& popup = *Engine::Scenes::FindComponent<OffersAvailablePopup>(Engine::Inactive::Include);
    auto& progress = FreeRewardsController::Instance()->Progress();
    // Minus one cannot be a day counted from zero, so finding today's number afterwards proves
    // that showing the popup wrote it.
    progress.DaysSinceInstallWhenPopupLastShown = -1;
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
    RunFrames(2);
    EXPECT_EQ(progress.DaysSinceInstallWhenPopupLastShown,
              Tolvane::Cloud::CloudServices::DaysSinceInstall());
    popup.OnButtonShowOffers();
    auto& store = *Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return store.Object().IsActiveInHierarchy(); }, 2));
    EXPECT_EQ(store.SelectedTab(), Tab::Offers);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
}

TEST_F(StoreTest, ThreeBronzeCardsOpenSilverPacksForGood) {
    using HockeyBase::PlayerPosition;
    // Two Bronze and five Gold are not enough: only Bronze cards count towards Silver.
    for (int i = 0; i < 5; ++i) Sign(PlayerPosition::Center, 80, Card::Rarity::Gold);
    // The five Gold cards must leave the Bronze count at zero; a count of all cards would already
    // have passed the three needed.
    ASSERT_EQ(PlayerPackEntry::OwnedBronzePlayers(), 0);
    for (int i = 0; i < 2; ++i) Sign(PlayerPosition::LeftWing, 60);
    EXPECT_FALSE(PlayerPackEntry::IsSilverPackAvailable());
    // The reason reads right for one player still to find as for several, in either language.
    auto& silver =
        *Engine::Scenes::FindComponent<StorePlayers>(Engine::Inactive::Include)->PlayerPackSilver;
    silver.Refresh();
    // Two of the three needed are owned, so 3 - 2 = 1 is still missing.
    EXPECT_EQ(silver.LockedReason->Value(), "Bronze players still needed to unlock: 1");
    {
        const Testing::InLanguage german("de");
        // The reason is written during Refresh, so it has to be called again once the language has
        // changed.
        silver.Refresh();
        EXPECT_EQ(silver.LockedReason->Value(),
                  "Noch benötigte Bronze-Spieler zum Freischalten: 1");
    }
    Sign(PlayerPosition::RightWing, 60);
    EXPECT_TRUE(PlayerPackEntry::IsSilverPackAvailable());
    // The third Bronze card opens Silver only, not the pack above it.
    EXPECT_FALSE(PlayerPackEntry::IsGoldPackAvailable());
    Club().Save();

    // Selling them changes nothing.
    std::erase_if(Club().Cards(),
                  [](const auto& card) { return card->RarityType() == Card::Rarity::Bronze; });
    // Saved a second time without the Bronze cards, so that after the relaunch a count of owned
    // cards would give none. Silver can then stay open only if the unlock itself was kept.
    Club().Save();
    Relaunch();
    EXPECT_TRUE(PlayerPackEntry::IsSilverPackAvailable());
}

TEST_F(StoreTest, APackForCurrencyNamesItsLeastCashAsItStandsAndTheOthersAsAGain) {
    const StorePlayers& tab =
        *Engine::Scenes::FindComponent<StorePlayers>(Engine::Inactive::Include);
    Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include)->SetTargetTab(Tab::Players);
    Engine::Scenes::FindComponent<MenuNavigation>()->NavigateForward(
        &Engine::Scenes::FindComponent<Store>(Engine::Inactive::Include)->Object());
    ASSERT_TRUE(RunUntil([&] { return tab.IsActiveAndEnabled(); }, 2));
    // The pattern beside each entry says how its least cash is written: an amount of 100 would
    // read "100" for Bronze, Silver and Gold, and "+100" for the club and daily packs.
    const struct {
        const Engine::Ref<PlayerPackEntry>& entry;
        const char* shown;
    } cases[] = {{tab.PlayerPackBronze, "{0}"},
                 {tab.PlayerPackSilver, "{0}"},
                 {tab.PlayerPackGold, "{0}"},
                 {tab.PackClub, "+{0}"},
                 {tab.PackDaily, "+{0}"}};
    for (const auto& [entry, shown] : cases) {
        // The row depends on the club's tier as well as on the pack, so the expected amount is
        // looked up the same way instead of being written out here.
        const PackRow& row = *Pack::FindRow(entry->PackType, Club().Data->Tier);
        EXPECT_EQ(entry->MinimumCash->Value(), Engine::Format(shown, row.CashLower))
            << entry->VirtualItemName;
    }
}

TEST(StoreOddsTest, ARareChanceReadsToATenthOfAPerCentAndNeverAsNone) {
    // Odds are cut down and not rounded up: 0.0199 is 1.99% and reads 1%, and 0.00299 is 0.299%
    // and reads 0.2%. Under a tenth of a per cent a real chance reads "<0.1%", while zero,
    // negative, infinite and NaN values read "0%". The nearest float to 0.01 lies just below it,
    // so a bare cut would give 0.9%; the table requires 1%.
    const struct {
        float chance;
        const char* shown;
    } cases[] = {
        {0.5f, "50%"},
        {0.0199f, "1%"},
        {0.01f, "1%"},
        {0.003f, "0.3%"},
        {0.00299f, "0.2%"},
        {0.001f, "0.1%"},
        {0.0004f, "<0.1%"},
        {0, "0%"},
        {-0.2f, "0%"},
        {std::numeric_limits<float>::quiet_NaN(), "0%"},
        {std::numeric_limits<float>::infinity(), "0%"},
    };
    for (const auto [chance, shown] : cases)
        EXPECT_EQ(PlayerPackEntry::OddsText(chance), shown) << chance;
}

TEST_F(StoreTest, APacksIconsShowWhatItAlwaysHoldsAndTheChanceOfEachKind) {
    auto& entry =
        *Engine::Scenes::FindComponent<StorePlayers>(Engine::Inactive::Include)->PlayerPackBronze;
    auto& popup = *Engine::Scenes::FindComponent<CardPackPopup>(Engine::Inactive::Include);
    // The pack is handed over before the popup is shown, so that its name and icons are there when
    // it opens.
    popup.SetStorePack(&entry);
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
    RunFrames(2);
    EXPECT_EQ(popup.PackName->Value(), "BRONZE PACK");
    const PackRow& row = *Pack::FindRow(Pack::PackType::Bronze, Club().Data->Tier);
    // Icon panels are indexed by the card kind's enum value, so a change to the order of PackCard
    // has to be matched in the panels.
    const auto shown = [](const CardPackPopup::ContentsIcons& icons, Pack::PackCard kind) {
        return icons.PackCardIconPanel[static_cast<int>(kind)]->IsActiveSelf();
    };
    const auto text = [](const CardPackPopup::ContentsIcons& icons, Pack::PackCard kind) {
        return icons.PackCardIconPanel[static_cast<int>(kind)]
            ->GetComponentInChildren<Engine::UI::Text>()
            ->Value();
    };
    using enum Pack::PackCard;
    const auto& always = popup.ContentsIconsGuaranteed;
    // A kind appears among the guarantees only when the pack's row gives it a lower bound above
    // zero. For cash the text is that bound with a plus, so 500 would read "500+".
    EXPECT_EQ(shown(always, BronzePlayer), row.BronzeLower > 0);
    EXPECT_EQ(shown(always, Cash), row.CashLower > 0);
    EXPECT_FALSE(shown(always, CommonPlayer));
    EXPECT_FALSE(shown(always, Training));
    EXPECT_EQ(text(always, Cash), std::to_string(row.CashLower) + "+");

    // Odds by kind, in the kinds' own order; cash and pucks come only as guarantees.
    const auto& odds = popup.ContentsIconsChance;
    EXPECT_FALSE(shown(odds, Cash));
    EXPECT_FALSE(shown(odds, Pucks));
    EXPECT_EQ(shown(odds, Strategy), row.StrategyChance > 0);
    const int size = Manager().GetEconomyPackSettings().PackSize;
    // The chance shown is for the whole pack, not for one draw, so it takes in the pack's size and
    // how many of its cards are already guaranteed. The expected value comes from the game's own
    // helpers: this checks that the right row and sizes reach the icon, not the formula itself.
    const int percent = PlayerPackEntry::WholePercent(
        PackRow::GetChanceOfCardInDraw(row.TrainingChance, size, row.TotalGuaranteedCards()));
    EXPECT_EQ(text(odds, Training), std::to_string(percent) + "%");
}

}  // namespace
