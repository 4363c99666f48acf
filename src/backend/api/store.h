/*
 * Declares the C interface to products sold for money, the transactions that result, and the
 * features that a purchase unlocks. A purchase starts with a product handle and returns before the
 * store has answered; its outcome arrives later as a transaction that awaits delivery. The game
 * reads that transaction and confirms it, which ends the wait. Feature access is the lasting view:
 * it reports whether a feature is open now and which purchase opened it.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

// The values cross a C interface as plain numbers, so their order is part of the contract.
// StoreUserCancelled is 6, for instance; a new entry placed above it would make existing callers
// read 6 as something else.
enum class PurchaseStatus : int32_t {
    NoError,
    NonSpecificError,
    UserAccountNotReadyToProcessTransactions,
    StoreNotReadyToProcessTransactions,
    StoreConnectionIssue,
    StoreProductNotAvailable,
    StoreUserCancelled,
    StorePendingPaymentApproval,
    StorePaymentFailed,
    StorePolicyNeedsApproval,
    BenefitAlreadyReceived,
    ValidationConnectionIssue,
    ValidationTemporaryFailure,
    ValidationInvalid,
    ValidationTransactionObjectInvalid
};
enum class RestoreStatus : int32_t {
    Success,
    FailureOSIssue,
    FailureNetworkError,
    FailureCloudServicesError,
    FailureNotSupportedByStore,
    FailureUserAccountNotReady,
    FailureStoreNotReady
};
enum class PurchaseMode : int32_t {
    Normal,
    CompletedPending,
    RestoredPurchase,
    CompletedPromotedPurchase
};
// Tells which family of getters fits a product: currency, virtual item or feature access.
enum class ProductKind : int32_t { Unknown, Currency, VirtualItem, FeatureAccess, Custom };
enum class AccessStatus : int32_t {
    Inactive,
    ActiveNotDelivered,
    Active,
    ConnectionIssueGracePeriod,
    ConnectionIssueAccessPaused,
    BillingIssueGracePeriod,
    BillingIssueAccessPaused,
    Expired,
    Cancelled
};
enum class DurabilityType : int32_t {
    Unknown,
    Permanent,
    OneOffPurchaseWithExpiry,
    AutoRecurringSubscription
};
// The unit only has meaning together with getExpiryTimePeriodAmount: Weeks with an amount of 2 is
// a fortnight. Months and Years have no fixed length in seconds, so work them out on a calendar.
enum class TimePeriodUnit : int32_t {
    Undefined,
    Seconds,
    Minutes,
    Hours,
    Days,
    Weeks,
    Months,
    Years
};

#pragma GCC visibility push(default)
extern "C" {

// Products. A call that cannot give a price sets `error`.
Utf8 zqEconomyIAP_getID(Handle product);
ProductKind zqEconomyIAP_getIAPType(Handle product);
Bool zqEconomyIAP_canBuy(Handle product);
Bool zqEconomyIAP_isOnSale(Handle product);
Bool zqEconomyIAP_hasUserPurchased(Handle product);
// The text belongs to the caller and goes back through freeUnmanagedArray. Look at `error` before
// showing it.
OwnedUtf8 zqEconomyIAP_getPriceR(Handle product, int32_t* error);
OwnedUtf8 zqEconomyIAP_getPriceCurrencyNameR(Handle product, int32_t* error);
// A price of 0 does not by itself tell a free product from a failure; `error` does.
double zqEconomyIAP_getPriceCurrencyValue(Handle product, int32_t* error);
OwnedUtf8 zqEconomyIAP_formatNumberAsCurrencyPriceR(double price, int32_t* error);
Handle zqEconomyIAP_getCustomIAP(Utf8 id);
Handle zqEconomyIAP_createCustomIAP(Utf8 id, Utf8 appStoreID);
Handle zqEconomyCurrencyIAP_getGivenCurrency(Handle product);
int32_t zqEconomyCurrencyIAP_getGivenCurrencyAmount(Handle product);
Handle zqEconomyVirtualItemIAP_getGivenItem(Handle product);
Handle zqEconomyFeatureAccessIAP_getGivenFeatureAccess(Handle product);
DurabilityType zqEconomyFeatureAccessIAP_getDurabilityType(Handle product);
TimePeriodUnit zqEconomyFeatureAccessIAP_getExpiryTimePeriodType(Handle product);
int64_t zqEconomyFeatureAccessIAP_getExpiryTimePeriodAmount(Handle product);

/// Returns at once. The library itself grants the goods when the store has answered.
PurchaseStatus zqEconomyIAP_buy(Handle product, Bool priceIsPersonalised);
RestoreStatus zqEconomyIAP_restoreAll();
void zqEconomyIAP_enableAppStorePromotedPurchaseProcessing(Bool enable);
Bool zqEconomyIAP_changeStoreRegion(Utf8 countryCode);
Bool zqEconomyIAP_hasCompletedAnyIAP();
int32_t zqEconomyIAP_getIAPPurchaseCount();
double zqEconomyIAP_getIAPTotalSpend();
// Counts from 2001, not 1970: add 978307200 to get Unix time.
Instant zqEconomyIAP_getIAPRealtimeOfLastPurchase();

// A transaction awaits delivery from the frame after its events until it is confirmed.
int32_t zqEconomyIAP_numberTransactionsAwaitingDelivery();
// Counted apart from those awaiting delivery, so a zero from one of the two counts does not mean
// that nothing is outstanding.
int32_t zqEconomyIAP_numberOfTransactionsAwaitingValidation();
// Meant for a loop: take the next transaction, read its purchase, quantity and mode, then confirm
// it. Until it is confirmed it goes on awaiting delivery.
Handle zqEconomyIAP_nextTransactionAwaitingDelivery();
Bool zqEconomyIAP_confirmTransactionDelivery(Handle transaction);
void zqEconomyIAP_setTransactionDeliveryInProgress(Handle transaction);
Utf8 zqEconomyIAP_getTransactionID(Handle transaction);
Handle zqEconomyIAP_getTransactionPurchase(Handle transaction);
int32_t zqEconomyIAP_getTransactionQuantity(Handle transaction);
PurchaseMode zqEconomyIAP_getTransactionMode(Handle transaction);
Bool zqEconomyIAP_getTransactionIsDelivered(Handle transaction);
Bool zqEconomyIAP_getTransactionIsDeliveryInProgress(Handle transaction);

int32_t zqEconomyFeatureAccess_getFeatureAccessCount();
Handle zqEconomyFeatureAccess_getFeatureAccessByIndex(int32_t index);
Handle zqEconomyFeatureAccess_getFeatureAccessByID(Utf8 id);
Utf8 zqEconomyFeatureAccess_getID(Handle feature);
AccessStatus zqEconomyFeatureAccess_getFeatureAccessStatus(Handle feature);
// Gives a plain yes or no, where the status distinguishes grace periods, paused access and expiry.
Bool zqEconomyFeatureAccess_isFeatureAccessible(Handle feature);
Bool zqEconomyFeatureAccess_areFeaturePurchasesAllowed(Handle feature);
Bool zqEconomyFeatureAccess_hasPreviousPurchase(Handle feature);
Handle zqEconomyFeatureAccess_getMostRecentPurchase(Handle feature);
Bool zqEconomyFeatureAccess_isMostRecentPurchasePermanent(Handle feature);
Instant zqEconomyFeatureAccess_mostRecentPurchaseTime(Handle feature);
// Ask isMostRecentPurchasePermanent first, since a permanent purchase has no end to compare with
// the clock.
Instant zqEconomyFeatureAccess_mostRecentPurchaseExpiryTime(Handle feature);
int32_t zqEconomyFeatureAccess_getIAPCount(Handle feature);
Handle zqEconomyFeatureAccess_getIAPByIndex(Handle feature, int32_t index);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
