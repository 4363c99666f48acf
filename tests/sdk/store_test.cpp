/*
 * Drives purchases through the simulated store and checks what the player holds at each stage. Buy
 * only starts a purchase; the outcome arrives in later frames, so the tests pump or wait before
 * they look. A completed purchase then stays in the queue of transactions until ConfirmDelivery
 * takes it out. Outcomes, offline state and the calendar are set between steps to reach cancelled,
 * pending, expired and restored purchases.
 */
#include "sdk/economy/feature_access.h"
#include "sdk/economy_test.h"

namespace Testing {

namespace {

using namespace Tolvane::Economy;
using enum InAppPurchase::PurchaseStatus;
using Store = InAppPurchaseCollection;
using StoreTest = EconomyTest;

void ConfirmAll() {
    // A transaction that fails to confirm could come back from the queue forever; the assertion
    // returns from the function and so ends the loop.
    while (const auto transaction = Store::NextTransactionAwaitingDelivery())
        ASSERT_TRUE(transaction->ConfirmDelivery());
}

TEST_F(StoreTest, APurchaseIsGrantedOnceAndAnnouncedBeforeItAwaitsDelivery) {
    const auto product = Money("Cash")->GetInAppPurchase(0);
    EXPECT_EQ(product->Price(), "$0.99");
    CurrencyInAppPurchase::Events();
    product->OnDelivery.Add(nullptr, Note("delivered"));
    InAppPurchase::Events().OnBuyCompleted.Add(nullptr, Note("completed"));

    ASSERT_EQ(product->Buy(), NoError);
    // NoError means the purchase was accepted, not granted: the balance is still 1000 here and
    // gains its 500 in a later frame.
    EXPECT_EQ(Balance("Cash"), 1000);
    ASSERT_TRUE(RunUntil([] { return Store::NumberTransactionsAwaitingDelivery() > 0; }, 1));
    EXPECT_THAT(heard, ElementsAre("delivered", "completed"));
    EXPECT_EQ(Balance("Cash"), 1500);
}

TEST_F(StoreTest, ATransactionOutlivesAKillAndConfirmingGrantsNothingMore) {
    Shutdown();
    RunAndKill([this] {
        Money("Cash")->GetInAppPurchase(0)->Buy();
        Pump();
    });
    Reopen();
    ASSERT_EQ(Store::NumberTransactionsAwaitingDelivery(), 1);
    const auto transaction = Store::NextTransactionAwaitingDelivery();
    EXPECT_EQ(transaction->Purchase()->ID(), "SmallCash");
    // The second call runs only if the first returned true, so both must succeed, and the balance
    // below still shows a single grant of 500.
    EXPECT_TRUE(transaction->ConfirmDelivery() && transaction->ConfirmDelivery());
    EXPECT_EQ(Store::NumberTransactionsAwaitingDelivery(), 0);
    EXPECT_EQ(Balance("Cash"), 1500);
}

TEST_F(StoreTest, ACancelledPurchaseGivesNothingAndAPendingOneCompletesLater) {
    std::vector<std::pair<InAppPurchase::PurchaseStatus, bool>> seen;
    InAppPurchase::Events().OnBuyNotCompleted.Add(
        nullptr, [&](auto, auto status, bool willRetry) { seen.emplace_back(status, willRetry); });
    // Neither outcome changes the balance yet, but only the pending one reports that it will be
    // retried, and it pays out after the reopening below.
    for (const auto outcome : {StoreUserCancelled, StorePendingPaymentApproval}) {
        Native::tolvaneSimulation_setStoreOutcome(outcome);
        Money("Cash")->GetInAppPurchase(0)->Buy();
        Pump();
    }
    EXPECT_THAT(seen, ElementsAre(std::pair(StoreUserCancelled, false),
                                  std::pair(StorePendingPaymentApproval, true)));
    EXPECT_EQ(Balance("Cash"), 1000);

    Reopen();
    StartCloud();
    EXPECT_EQ(Balance("Cash"), 1500);
    EXPECT_EQ(Store::NextTransactionAwaitingDelivery()->Mode(),
              Native::PurchaseMode::CompletedPending);
}

TEST_F(StoreTest, ASecondTimedItemLengthensTheFirst) {
    for (int purchase = 0; purchase < 2; ++purchase) {
        Info("Unlimited")->GetInAppPurchase(0)->Buy();
        Pump();
    }
    // Both purchases are of the same item, so its two hours count twice; the tolerance of one
    // second covers the frames run meanwhile.
    EXPECT_NEAR(Root()->Slots["Boosts"]->CurrentItem()->RemainingConsumableLife(), 4 * kHour, 1);
}

TEST_F(StoreTest, AFeatureExpiresAndASubscriptionRenewsOrLapses) {
    using enum FeatureAccess::AccessStatus;
    const auto club = FeatureAccessCollection::GetFeatureAccess("club");
    const auto after = [&](double days) {
        // Zero days leaves the calendar alone but still pumps, so a status can be read right after
        // a purchase or a changed outcome.
        Wait(days * kDay);
        return club->FeatureAccessStatus();
    };
    EXPECT_EQ(after(0), Inactive);
    club->GetInAppPurchase(0)->Buy();
    EXPECT_EQ(after(0), ActiveNotDelivered);
    ConfirmAll();
    EXPECT_EQ(after(1), Expired);

    club->GetInAppPurchase(1)->Buy();
    Pump();
    ConfirmAll();
    EXPECT_EQ(after(8), Active);
    Native::tolvaneSimulation_setOffline(true);
    EXPECT_EQ(after(8), ConnectionIssueGracePeriod);
    // Back online 16 days after subscribing, the store's payment failure takes the place of the
    // connection issue; two more days turn the grace period into a pause.
    Native::tolvaneSimulation_setOffline(false);
    Native::tolvaneSimulation_setStoreOutcome(StorePaymentFailed);
    EXPECT_EQ(after(0), BillingIssueGracePeriod);
    EXPECT_EQ(after(2), BillingIssueAccessPaused);
    Native::tolvaneSimulation_setStoreOutcome(StoreUserCancelled);
    EXPECT_EQ(after(0), Cancelled);

    const auto replaced = club->MostRecentPurchase(), successor = club->MostRecentPurchase();
    // Removing one handle must leave the other findable by its pointer.
    Store::RemoveInAppPurchase(*replaced);
    EXPECT_EQ(Store::GetInAppPurchase(successor->Ptr()), successor);
}

TEST_F(StoreTest, WhatWasBoughtForGoodIsRestoredToAnotherUser) {
    const auto feature = FeatureAccessCollection::GetFeatureAccess("noenergy");
    feature->GetInAppPurchase(0)->Buy();
    StartCloud();
    EXPECT_EQ(feature->GetInAppPurchase(0)->Buy(), BenefitAlreadyReceived);
    SignIn("ann");
    SignIn("bob");
    EXPECT_FALSE(feature->IsFeatureAccessible());
    Store::Events().OnRestoreCompleted.Add(nullptr, Note("restored"));
    Store::RestoreAll();
    Pump();
    EXPECT_THAT(heard, ElementsAre("restored"));
    EXPECT_TRUE(feature->IsFeatureAccessible());
    // Restoring gives bob access without counting as a purchase he completed.
    EXPECT_FALSE(Store::HasCompletedAnyPurchase());
}

}  // namespace

}  // namespace Testing
