/*
 * Checks currencies, items, offers, sales and experience, and how much of them is on disk after a
 * restart or a kill. Time moves by Wait, by Reopen with a duration, or by shifting the calendar.
 * Shutdown closes the current run before RunAndKill does its work in another that ends without
 * closing. The fixture starts with 1000 cash and 25 pucks, from which the expected amounts follow.
 * Objects are looked up again after a Reopen, not carried over it.
 */
#include "sdk/economy_test.h"

#include <csignal>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sdk/core/save_group.h"
#include "sdk/economy/flash_sale_info.h"
#include "sdk/economy/offer.h"
#include "sdk/economy/reward.h"
#include "sdk/economy/xp_manager.h"

namespace Testing {

namespace {

using namespace Tolvane::Economy;

TEST_F(EconomyTest, EnergyRegeneratesWhileClosedAndKeepsPartProgress) {
    Wait(kHour);
    Money("Energy")->DeductCurrency("PlayGame", 3);
    // Energy fills to 9 in the first hour and 3 are spent, leaving 6. One comes back every 10
    // minutes, so 25 minutes give 2, and 5 minutes already count towards the next.
    Reopen(25 * kMinute);
    EXPECT_EQ(Balance("Energy"), 8);
    EXPECT_EQ(Money("Energy")->NextRegenerateTime().count(), 5 * kMinute);
    EXPECT_EQ(Money("Energy")->DeductCurrency("PlayGame", 100), 0);
    EXPECT_EQ(Money("Energy")->NextRegenerateTime().count(), 5 * kMinute);

    Currency::Events().OnRegenerate.Add(nullptr, Note("any"));
    Money("Energy")->OnRegenerate.Add(nullptr, Note("own"));
    // One event covers everything regained in the day, with the currency's own listener first.
    // Awards may go above the limit of regeneration: 9 + 3 = 12.
    Wait(kDay);
    EXPECT_THAT(heard, ElementsAre("own", "any"));
    EXPECT_EQ(Money("Energy")->AwardCurrency("advert", 3), 12);
}

TEST_F(EconomyTest, AnExchangeIsAllOrNothing) {
    const auto refill = Money("Energy")->GetCurrencyExchange("Refill");
    Native::tolvaneSimulation_setDiskFull(true);
    // The refused purchase must leave the pucks alone. A refill costs 20, so the 25 pay for it
    // once and the 5 left do not pay for a second.
    EXPECT_FALSE(refill->Buy());
    Native::tolvaneSimulation_setDiskFull(false);
    EXPECT_TRUE(refill->Buy());
    EXPECT_FALSE(refill->Buy());
    EXPECT_EQ(Balance("Pucks"), 5);
    EXPECT_EQ(Balance("Energy"), 12);
    EXPECT_EQ(refill->TakenCurrency().Currency, Money("Pucks"));
}

TEST_F(EconomyTest, CashEarnedOnAFullDiskIsPaidAtOnceAndStoredOnceOnlyWhenThereIsRoom) {
    struct Case {
        // work is what happens between room coming back and the kill, and cash is what a restart
        // must find. Spending stores the earlier award with it (1000 + 50 - 10 = 1040); doing
        // nothing loses it.
        const char* then;
        std::function<void()> work;
        int64_t cash;
    };
    for (const Case& trial : {
             Case{"a few seconds pass", [this] { RunSeconds(6); }, 1050},
             Case{"something is spent", [] { Money("Cash")->DeductCurrency("Train", 10); }, 1040},
             Case{"the game closes", [this] { Reopen(); }, 1050},
             Case{"nothing happens", [] {}, 1000},
         }) {
        SCOPED_TRACE(trial.then);
        Shutdown();
        RunAndKill([&] {
            ASSERT_EQ(Balance("Cash"), 1000);
            Native::tolvaneSimulation_setDiskFull(true);
            EXPECT_EQ(Money("Cash")->AwardCurrency("PostMatch", 50, false), 1050);
            // A payment waits for room, and leaves what was earned standing.
            EXPECT_EQ(Money("Cash")->DeductCurrency("Train", 10), 1050);
            RunSeconds(6);
            Native::tolvaneSimulation_setDiskFull(false);
            trial.work();
        });
        // The first start after the kill finds it stored, or not; the next pays nothing again.
        for (int restart = 0; restart < 2; ++restart) {
            Reopen();
            EXPECT_EQ(Balance("Cash"), trial.cash);
        }
        Reopen();
        Native::tolvaneSimulation_setDiskFull(false);
        // Brings the next trial back to 1000: 50 or 40 is taken off, or 0 when the award was lost.
        Money("Cash")->DeductCurrency("Reset", Balance("Cash") - 1000);
    }
}

TEST_F(EconomyTest, AKillInsideASaveGroupKeepsNoneOfItAndAfterItAll) {
    // A payment, and a record of what it paid for, as a pack's price and its cards.
    struct Kill {
        bool afterTheGroup;
        int64_t cash;
        int crates;
        const char* diary;
    };
    WriteDiary("before");
    // The first case must leave no trace, because the second starts from what it left: 1000 - 40 =
    // 960 holds only if the first crate was not paid for.
    for (const Kill kill : {Kill{false, 1000, 0, "before"}, Kill{true, 960, 1, "after"}}) {
        Shutdown();
        RunAndKill([&] {
            {
                const Tolvane::Cloud::SaveGroup together;
                const Tolvane::Cloud::SaveGroup nested;
                EXPECT_TRUE(Info("Crate")->Buy(Root(), false, true));
                EXPECT_EQ(WriteDiary("after"), DataObjectManager::Status::SaveSuccessful);
                // SIGKILL runs no destructors, so the groups are not closed and nothing they hold
                // is stored, although both calls above reported success.
                if (!kill.afterTheGroup) raise(SIGKILL);
            }
        });
        Reopen();
        EXPECT_EQ(Balance("Cash"), kill.cash);
        EXPECT_EQ(Root()->Items.GetVirtualItemCount("Crate"), kill.crates);
        EXPECT_EQ(GetDiary()->entry, kill.diary);
    }
}

TEST_F(EconomyTest, EscrowKeepsAnAmountOffTheShownBalanceUntilReleasedAndAKillForgetsIt) {
    Shutdown();
    RunAndKill([] {
        const auto cash = Money("Cash");
        ASSERT_EQ(cash->Balance(), 1000);
        // Adding and removing both return the amount now held, and the shown balance is the real
        // one less that: 1000 - 300 = 700, then 1050 - 300 = 750 after the award, and 1050 - 200 =
        // 850.
        EXPECT_EQ(cash->AddCurrencyEscrow(300), 300);
        EXPECT_EQ(cash->DisplayBalance(), 700);
        // Stored with the escrow held, as a pack's currencies are while its cards turn.
        EXPECT_EQ(cash->AwardCurrency("PackOpen", 50), 1050);
        EXPECT_EQ(cash->DisplayBalance(), 750);
        EXPECT_EQ(cash->RemoveCurrencyEscrow(100), 200);
        EXPECT_EQ(cash->DisplayBalance(), 850);
        // It never holds more than the balance, nor less than nothing.
        EXPECT_EQ(cash->AddCurrencyEscrow(5000), 1050);
        EXPECT_EQ(cash->DisplayBalance(), 0);
        EXPECT_EQ(cash->RemoveCurrencyEscrow(5000), 0);
        // Left in place for the kill, so that the zero after Reopen means forgotten and not
        // released.
        EXPECT_EQ(cash->AddCurrencyEscrow(400), 400);
    });
    Reopen();
    EXPECT_EQ(Balance("Cash"), 1050);
    EXPECT_EQ(Money("Cash")->EscrowBalance(), 0);
    EXPECT_EQ(Money("Cash")->DisplayBalance(), 1050);
}

TEST_F(EconomyTest, LookupsThatFindNothingLeaveTheCountsAlone) {
    EXPECT_EQ(Money("Pucks")->GetInAppPurchase(0), nullptr);
    EXPECT_EQ(Money("Pucks")->InAppPurchaseCount(), 0);
    EXPECT_EQ(Money("Pucks")->GetCurrencyExchange("Nothing"), nullptr);
    EXPECT_EQ(RewardCollection::GetReward("Nothing"), nullptr);
    // IDs are compared with case, and an unknown currency throws where the lookups above return
    // null.
    EXPECT_THAT([] { Money("cash"); }, testing::ThrowsMessage<Tolvane::Helpers::ArgumentException>(
                                           "Object with ID cash was not found."));
}

TEST_F(EconomyTest, ABuildingCountsDownAcrossARestartAndCanBeRushed) {
    EXPECT_FALSE(Info("stadium_03")->CanBuy(Root()));
    ASSERT_TRUE(Info("stadium_02")->Buy(Root(), false, true));
    EXPECT_FALSE(Info("stadium_02")->Buy(Root(), false, true));
    EXPECT_EQ(Balance("Cash"), 700);
    EXPECT_TRUE(Root()->HasItemEquippedInSlot(Info("stadium_01"), "Stadium"));
    // Rushing costs 1 puck for each 10 minutes left, begun ones included: 6 for the whole hour, 3
    // for the 25 minutes left after the restart, so 25 pucks become 22.
    EXPECT_EQ(Root()->Items.GetVirtualItem("stadium_02")->RushCurrency()->Amount, 6);

    Reopen(35 * kMinute);
    const auto building = Root()->Items.GetVirtualItem("stadium_02");
    EXPECT_EQ(building->RemainingDeliveryTime().count(), 25 * kMinute);
    VirtualItem::Events().OnDelivered.Add(nullptr, Note("delivered"));
    EXPECT_TRUE(building->RushBuy());
    EXPECT_FALSE(building->RushBuy());
    Pump();
    EXPECT_THAT(heard, ElementsAre("delivered"));
    EXPECT_EQ(Balance("Pucks"), 22);
    EXPECT_TRUE(Info("stadium_03")->CanBuy(Root()));
}

TEST_F(EconomyTest, RewardPacksGoRoundInEachOfFourSlots) {
    const auto packs = Root()->GetInventoryGroup("Packs");
    const auto gift = [](const char* id) {
        std::shared_ptr<VirtualItem> item;
        EXPECT_TRUE(Info(id)->Gift(item, Root(), false, false, false));
        EXPECT_FALSE(item->IsEquipped());
        return item;
    };
    ASSERT_EQ(packs->Slots.SlotCount(), 4);
    for (const auto& slot : packs->Slots) ASSERT_TRUE(slot->EquipItem(gift("Locked")));
    for (const auto& slot : packs->Slots) {
        ASSERT_TRUE(slot->BurnItem());
        const auto timer = gift("Timer");
        EXPECT_FALSE(timer->IsDelivered());
        Engine::Time::ShiftCalendar(3 * kHour);
        ASSERT_TRUE(timer->IsDelivered());
        // The order in the chain matters: the timer must be equipped to be burnt, and burnt to
        // free the slot for the next gift.
        ASSERT_TRUE(slot->EquipItem(timer) && slot->BurnItem() &&
                    slot->EquipItem(gift("Delivered")));
        EXPECT_NE(slot->CurrentItem(), timer);
        EXPECT_EQ(timer->Info()->ID(), "Timer");
        EXPECT_TRUE(slot->BurnItem());
    }
    EXPECT_EQ(packs->Items.ItemCount(), 0);
}

TEST_F(EconomyTest, AServiceIsBoughtAgainAndAgainWithinItsPriceRange) {
    // Both ends of the range count: 9 and 51 are refused, 10 and 50 accepted, and 1000 - 60 = 940.
    for (const int cost : {9, 10, 50, 51})
        EXPECT_EQ(Info("Medical")->BuyVariable(cost, Root(), false, true),
                  cost == 10 || cost == 50);
    EXPECT_EQ(Balance("Cash"), 940);
    EXPECT_FALSE(Root()->HasItem("Medical"));
    EXPECT_THAT(Info("Medical")->ToString(),
                HasSubstr("PurchaseCurrency=10-50 Cash, RushCurrency=<null>"));
}

TEST_F(EconomyTest, ATimedItemRunsDownOnlyWhileEquipped) {
    std::shared_ptr<VirtualItem> item;
    Info("Unlimited")->Gift(item, Root(), false, true, false);
    Engine::Time::ShiftCalendar(kHour);
    Root()->Slots["Boosts"]->UnequipItem();
    Engine::Time::ShiftCalendar(kDay);
    // The item has two hours: one is used before the day out of its slot, which costs nothing, and
    // the last one runs out while the game is closed.
    EXPECT_EQ(item->RemainingConsumableLife(), kHour);
    Root()->Slots["Boosts"]->EquipItem(item);
    Reopen(kHour);
    EXPECT_FALSE(Root()->HasItem("Unlimited"));
}

TEST_F(EconomyTest, LevelsPayTheirBonusesAndABoostLastsItsUses) {
    XPManager::Events().OnLevelChange.Add(
        nullptr, [this](int from, int to) { heard.push_back(fmt::format("{}>{}", from, to)); });
    EXPECT_EQ(XPManager::AwardXP(200, false), 260);
    Pump();
    // Crossing two levels at once gives one event, from 0 to 2; level 1 ends at 249 and 260 is
    // past it.
    EXPECT_THAT(heard, ElementsAre("0>2"));
    EXPECT_EQ(XPManager::GetLevel(1)->XPRange().ToString(), "100-249");
    // The levels had paid 7, and the boost turns this 100 into 153. Two uses then finish the
    // boost, so the tip below adds a plain 15: 1160 + 15 = 1175.
    EXPECT_EQ(Money("Cash")->AwardCurrency("match", 100, true), 1000 + 7 + 153);
    for (const bool consumed : {true, true, false})
        EXPECT_EQ(Root()->ConsumeEquipped("games"), consumed);

    const auto tip = std::dynamic_pointer_cast<CurrencyReward>(RewardCollection::GetReward("Tip"));
    EXPECT_EQ(tip, RewardCollection::GetReward(0));
    EXPECT_TRUE(tip->Award());
    EXPECT_EQ(Balance("Cash"), 1175);
}

TEST_F(EconomyTest, DailyOffersSellOutAndRollOver) {
    // Looked up on each call, because a restart or a new day can put another offer in this place.
    const auto itemOffer = [] {
        return std::dynamic_pointer_cast<OfferVirtualItem>(OfferCollection::GetDailyOffer(0));
    };
    const std::string item = itemOffer()->ItemOnOffer()->ID();
    EXPECT_TRUE(itemOffer()->Buy(Root(), false, true));
    Reopen();
    // The purchase before the restart counts, so one more reaches the limit of two.
    for (const bool bought : {true, false})
        EXPECT_EQ(itemOffer()->Buy(Root(), false, true), bought);
    EXPECT_TRUE(itemOffer()->HasRechedBuyLimit());
    const auto exchange =
        std::dynamic_pointer_cast<OfferCurrencyExchange>(OfferCollection::GetDailyOffer(1));
    EXPECT_TRUE(exchange->Buy());
    EXPECT_EQ(Balance("Cash"), 1000 - 2 * 11 + 100);
    EXPECT_EQ(Balance("Pucks"), 23);

    OfferCollection::Events().OnDailyOffersUpdated.Add(nullptr, Note("updated"));
    Wait(OfferCollection::DailyOfferExpiry().SecondsSince(Engine::Time::UtcNow()));
    EXPECT_THAT(heard, ElementsAre("updated"));
    EXPECT_NE(itemOffer()->ItemOnOffer()->ID(), item);
    EXPECT_FALSE(exchange->Buy());
}

TEST_F(EconomyTest, TheBestFlashSaleThatIsOpenIsPreferred) {
    EXPECT_EQ(FlashSaleInfoCollection::GetPreferredFlashSale("Arena", true)->ID(), "Deep");
    const auto sale = FlashSaleInfoCollection::GetPreferredFlashSale("Arena", false);
    // Costs 270 and takes the sale out of the choice, so the same lookup then throws.
    EXPECT_TRUE(sale->Buy(Root(), false, false, false));
    EXPECT_EQ(Balance("Cash"), 730);
    EXPECT_THROW(FlashSaleInfoCollection::GetPreferredFlashSale("Arena", false),
                 Tolvane::Helpers::ArgumentException);
}

TEST_F(EconomyTest, TenThousandRandomOperationsKeepTheBooks) {
    Engine::RandomSource dice(7);
    // A model of the books, kept beside the real ones and compared after each step.
    int64_t cash = 1000, pucks = 25;
    int crates = 0;
    const auto anyCrate = [&] {
        return Root()->Items.GetVirtualItem("Crate", dice.Range(0, crates));
    };
    for (int step = 0; step < 10'000; ++step) {
        // Now and then the largest possible amount is used, to reach the limits where sums could
        // overflow.
        const int64_t amount =
            dice.Range(0, 40) ? dice.Range(0, 90) : std::numeric_limits<int64_t>::max();
        // Operations 4 to 7 need a crate; when there is none, or for 8 and 9, crate is null and
        // the step moves the clock or, rarely, reopens the game.
        const int operation = dice.Range(0, 10);
        if (operation == 0) {
            Money("Cash")->AwardCurrency("test", amount);
            // Subtracting from the maximum cannot overflow, while cash + amount could.
            cash += std::min(amount, Money("Cash")->MaximumBalance() - cash);
            pucks = Money("Pucks")->AwardCurrency("test", 1);
        } else if (operation == 1) {
            Money("Cash")->DeductCurrency("test", amount);
            Money("Energy")->DeductCurrency("test", amount);
            cash -= std::min(amount, cash);
        } else if (operation == 2) {
            ASSERT_EQ(Info("Crate")->Buy(Root(), false, true), cash >= 40);
            if (cash >= 40) ++crates, cash -= 40;
        } else if (operation == 3) {
            crates += Info("Crate")->Gift(Root(), false, false, false);
        } else if (const auto crate = operation < 8 ? anyCrate() : nullptr;
                   crate && operation == 4) {
            const int64_t price = crate->RushCurrency()->Amount;
            ASSERT_LE(price, 2);
            if (crate->RushBuy()) pucks -= price;
        } else if (crate) {
            // BurnItem is reached only if the crate could be equipped, and only when both succeed
            // is one counted off.
            crates -=
                Root()->Slots["Pack1"]->EquipItem(crate) && Root()->Slots["Pack1"]->BurnItem();
        } else if (dice.Range(0, 100)) {
            // The clock also goes back at times, and the books must not notice.
            Engine::Time::ShiftCalendar(dice.Range(-3000, 4000));
        } else {
            Reopen();
        }
        ASSERT_EQ(std::tuple(Balance("Cash"), Balance("Pucks"),
                             Root()->Items.GetVirtualItemCount("Crate")),
                  std::tuple(cash, pucks, crates))
            << "step " << step;
        // Energy depends on the shifted clock and is not modelled, so only its limits are checked:
        // 0 to 9, and at most 10 minutes to the next unit.
        ASSERT_THAT(Balance("Energy"), testing::AllOf(testing::Ge(0), testing::Le(9)));
        ASSERT_LE(Money("Energy")->NextRegenerateTime().count(), 10 * kMinute);
    }
}

}  // namespace

}  // namespace Testing
