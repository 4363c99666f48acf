#include <fmt/format.h>

#include "backend/api/store.h"
#include "backend/economy/catalogue_entries.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Product = const ProductDefinition&;

template <class Body>
auto WithProduct(Handle product, Body body) {
    return EnterWith(
        product, Kind::Product,
        [](Device& device, const Token& token) { return device.store.FindProduct(token.id); },
        body);
}

template <class Body>
auto WithFeature(Handle feature, Body body) {
    return WithListed(feature, Kind::Feature, &Catalogue::features, body);
}

template <class T>
T OfHoldings(T Holdings::* field) {
    return Enter([&](Device& device) { return device.economy.View().holdings.*field; });
}

Handle GoodsOf(Handle product, ProductKind expected, Kind kind) {
    return WithProduct(product, [&](Device&, Product definition) {
        return definition.kind == expected ? TokenFor(kind, definition.gives) : nullptr;
    });
}

/// Nothing, with `error` set, if the store cannot be asked.
std::optional<StoreRegion> AskRegion(bool hasSubject, int32_t* error) {
    const auto region = Enter([&](Device& device) {
        return hasSubject && device.context.IsOnline() ? std::optional(device.store.Region())
                                                       : std::nullopt;
    });
    if (!region)
        Put(error, hasSubject ? PurchaseStatus::StoreConnectionIssue
                              : PurchaseStatus::StoreProductNotAvailable);
    return region;
}

bool IsProduct(Handle product) {
    return zqEconomyIAP_getIAPType(product) != ProductKind::Unknown;
}

template <class Body>
auto WithUnconfirmed(Handle transaction, Body body) {
    return EnterWith(
        transaction, Kind::Transaction,
        [](Device& device, const Token& token) {
            return WithId(device.economy.View().holdings.unconfirmed, token.id);
        },
        body);
}

Entitlement EntitlementOf(Handle feature) {
    return WithFeature(feature, [](Device& device, const FeatureDefinition& definition) {
        const auto& held = device.economy.View().holdings.entitlements;
        return held.contains(definition.id) ? held.at(definition.id) : Entitlement();
    });
}

}  // namespace

Utf8 zqEconomyIAP_getID(Handle product) {
    return IdOf(product, Kind::Product);
}
ProductKind zqEconomyIAP_getIAPType(Handle product) {
    return WithProduct(product, &ProductDefinition::kind);
}
Bool zqEconomyIAP_isOnSale(Handle product) {
    return WithProduct(product, &ProductDefinition::onSale);
}
Bool zqEconomyIAP_hasUserPurchased(Handle product) {
    return OfHoldings(&Holdings::purchaseCounts).contains(TextOf(IdOf(product, Kind::Product)));
}
Bool zqEconomyIAP_canBuy(Handle product) {
    return WithProduct(product, [](Device& device, Product definition) {
        return device.store.Obstacle(definition) == PurchaseStatus::NoError;
    });
}

double zqEconomyIAP_getPriceCurrencyValue(Handle product, int32_t* error) {
    const auto region = AskRegion(IsProduct(product), error);
    return region
               ? std::round(WithProduct(product, &ProductDefinition::price) * region->rate * 100) /
                     100
               : 0;
}

OwnedUtf8 zqEconomyIAP_formatNumberAsCurrencyPriceR(double price, int32_t* error) {
    const auto region = AskRegion(std::isfinite(price), error);
    return region ? HandOverUtf8(fmt::format("{}{:.2f}", region->symbol, price)) : nullptr;
}

OwnedUtf8 zqEconomyIAP_getPriceR(Handle product, int32_t* error) {
    return AskRegion(IsProduct(product), error)
               ? zqEconomyIAP_formatNumberAsCurrencyPriceR(
                     zqEconomyIAP_getPriceCurrencyValue(product, error), error)
               : nullptr;
}

OwnedUtf8 zqEconomyIAP_getPriceCurrencyNameR(Handle product, int32_t* error) {
    const auto region = AskRegion(IsProduct(product), error);
    return region ? HandOverUtf8(region->currencyName) : nullptr;
}

Handle zqEconomyIAP_getCustomIAP(Utf8 id) {
    return Enter([&](Device& device) {
        const auto product = device.store.FindProduct(TextOf(id));
        return product && product->kind == ProductKind::Custom ? TokenFor(Kind::Product, id)
                                                               : nullptr;
    });
}

Handle zqEconomyIAP_createCustomIAP(Utf8 id, Utf8 appStoreID) {
    return Enter([&](Device& device) {
        return device.store.CreateCustomProduct(TextOf(id), TextOf(appStoreID))
                   ? TokenFor(Kind::Product, id)
                   : nullptr;
    });
}

Handle zqEconomyCurrencyIAP_getGivenCurrency(Handle product) {
    return GoodsOf(product, ProductKind::Currency, Kind::Currency);
}
int32_t zqEconomyCurrencyIAP_getGivenCurrencyAmount(Handle product) {
    return WithProduct(product, &ProductDefinition::amount);
}
Handle zqEconomyVirtualItemIAP_getGivenItem(Handle product) {
    return GoodsOf(product, ProductKind::VirtualItem, Kind::ItemInfo);
}
Handle zqEconomyFeatureAccessIAP_getGivenFeatureAccess(Handle product) {
    return GoodsOf(product, ProductKind::FeatureAccess, Kind::Feature);
}
DurabilityType zqEconomyFeatureAccessIAP_getDurabilityType(Handle product) {
    return WithProduct(product, &ProductDefinition::durability);
}
TimePeriodUnit zqEconomyFeatureAccessIAP_getExpiryTimePeriodType(Handle product) {
    return WithProduct(product, &ProductDefinition::periodUnit);
}
int64_t zqEconomyFeatureAccessIAP_getExpiryTimePeriodAmount(Handle product) {
    return WithProduct(product, &ProductDefinition::periodCount);
}

// Whether a price is personalised is a notice on a real store's payment sheet; this one has none.
PurchaseStatus zqEconomyIAP_buy(Handle product, Bool /*priceIsPersonalised*/) {
    const auto status = WithProduct(product, [](Device& device, Product definition) {
        return std::optional(device.store.Buy(definition));
    });
    return status.value_or(PurchaseStatus::StoreProductNotAvailable);
}

RestoreStatus zqEconomyIAP_restoreAll() {
    return Enter([](Device& device) { return std::optional(device.store.Restore()); })
        .value_or(RestoreStatus::FailureStoreNotReady);
}

void zqEconomyIAP_enableAppStorePromotedPurchaseProcessing(Bool enable) {
    Enter([&](Device& device) { device.context.settings.Set("promotedPurchases", enable); });
}
Bool zqEconomyIAP_changeStoreRegion(Utf8 countryCode) {
    return Enter([&](Device& device) { return device.store.ChangeRegion(TextOf(countryCode)); });
}
Bool zqEconomyIAP_hasCompletedAnyIAP() {
    return zqEconomyIAP_getIAPPurchaseCount() > 0;
}
double zqEconomyIAP_getIAPTotalSpend() {
    return OfHoldings(&Holdings::totalSpend);
}
Instant zqEconomyIAP_getIAPRealtimeOfLastPurchase() {
    return OfHoldings(&Holdings::lastPurchaseAt);
}

int32_t zqEconomyIAP_getIAPPurchaseCount() {
    int32_t total = 0;
    for (const auto& [product, count] : OfHoldings(&Holdings::purchaseCounts)) total += count;
    return total;
}

int32_t zqEconomyIAP_numberTransactionsAwaitingDelivery() {
    return Enter([](Device& device) { return CountOf(device.store.AwaitingDelivery()); });
}
int32_t zqEconomyIAP_numberOfTransactionsAwaitingValidation() {
    return CountOf(OfHoldings(&Holdings::pendingProducts));
}

Handle zqEconomyIAP_nextTransactionAwaitingDelivery() {
    const auto awaiting = Enter([](Device& device) { return device.store.AwaitingDelivery(); });
    return awaiting.empty() ? nullptr : AppStore::HandleOf(awaiting.front());
}

Bool zqEconomyIAP_confirmTransactionDelivery(Handle transaction) {
    Enter(transaction, Kind::Transaction, [](Device& device, const Token& token) {
        device.economy.Change(NoteOf("confirm", token.id), [&](Ledger& ledger) {
            return std::erase_if(ledger.holdings.unconfirmed,
                                 [&](const Transaction& held) { return held.id == token.id; }) > 0;
        });
    });
    return zqEconomyIAP_getTransactionIsDelivered(transaction);
}

void zqEconomyIAP_setTransactionDeliveryInProgress(Handle transaction) {
    Enter(transaction, Kind::Transaction, [](Device& device, const Token& token) {
        device.economy.Change(NoteOf("delivering", token.id), [&](Ledger& ledger) {
            Transaction* held = WithId(ledger.holdings.unconfirmed, token.id);
            return held && !std::exchange(held->inProgress, true);
        });
    });
}

Utf8 zqEconomyIAP_getTransactionID(Handle transaction) {
    return IdOf(transaction, Kind::Transaction);
}
Handle zqEconomyIAP_getTransactionPurchase(Handle transaction) {
    return Enter(transaction, Kind::Transaction,
                 [](Device&, const Token& token) { return TokenFor(Kind::Product, token.scope); });
}

// The store sells one at a time.
int32_t zqEconomyIAP_getTransactionQuantity(Handle transaction) {
    return AsToken(transaction, Kind::Transaction) ? 1 : 0;
}

PurchaseMode zqEconomyIAP_getTransactionMode(Handle transaction) {
    return Enter(transaction, Kind::Transaction, [](Device&, const Token& token) {
        return static_cast<PurchaseMode>(token.number);
    });
}
Bool zqEconomyIAP_getTransactionIsDeliveryInProgress(Handle transaction) {
    return WithUnconfirmed(transaction, &Transaction::inProgress);
}

Bool zqEconomyIAP_getTransactionIsDelivered(Handle transaction) {
    return Enter(transaction, Kind::Transaction, [](Device& device, const Token& token) {
        return token.id.starts_with(device.saves.User()) &&
               !WithId(device.economy.View().holdings.unconfirmed, token.id);
    });
}

int32_t zqEconomyFeatureAccess_getFeatureAccessCount() {
    return CountListed(&Catalogue::features);
}
Handle zqEconomyFeatureAccess_getFeatureAccessByIndex(int32_t index) {
    return ListedAt(Kind::Feature, &Catalogue::features, index);
}
Handle zqEconomyFeatureAccess_getFeatureAccessByID(Utf8 id) {
    return ListedWithId(Kind::Feature, &Catalogue::features, id);
}
Utf8 zqEconomyFeatureAccess_getID(Handle feature) {
    return IdOf(feature, Kind::Feature);
}

AccessStatus zqEconomyFeatureAccess_getFeatureAccessStatus(Handle feature) {
    return WithFeature(feature, [](Device& device, const FeatureDefinition& definition) {
        return device.economy.View().StatusOf(definition);
    });
}

Bool zqEconomyFeatureAccess_isFeatureAccessible(Handle feature) {
    using enum AccessStatus;
    const AccessStatus status = zqEconomyFeatureAccess_getFeatureAccessStatus(feature);
    return status == ActiveNotDelivered || status == Active ||
           status == ConnectionIssueGracePeriod || status == BillingIssueGracePeriod;
}

Bool zqEconomyFeatureAccess_areFeaturePurchasesAllowed(Handle feature) {
    return std::ranges::any_of(
        WithFeature(feature, &FeatureDefinition::products),
        [](const std::string& id) { return zqEconomyIAP_canBuy(TokenFor(Kind::Product, id)); });
}

Bool zqEconomyFeatureAccess_hasPreviousPurchase(Handle feature) {
    return !EntitlementOf(feature).product.empty();
}
Handle zqEconomyFeatureAccess_getMostRecentPurchase(Handle feature) {
    return TokenIfAny(Kind::Product, EntitlementOf(feature).product);
}
Instant zqEconomyFeatureAccess_mostRecentPurchaseTime(Handle feature) {
    return EntitlementOf(feature).purchasedAt;
}
Instant zqEconomyFeatureAccess_mostRecentPurchaseExpiryTime(Handle feature) {
    return EntitlementOf(feature).expiresAt;
}
int32_t zqEconomyFeatureAccess_getIAPCount(Handle feature) {
    return CountOf(WithFeature(feature, &FeatureDefinition::products));
}

Bool zqEconomyFeatureAccess_isMostRecentPurchasePermanent(Handle feature) {
    return zqEconomyFeatureAccessIAP_getDurabilityType(
               zqEconomyFeatureAccess_getMostRecentPurchase(feature)) == DurabilityType::Permanent;
}

Handle zqEconomyFeatureAccess_getIAPByIndex(Handle feature, int32_t index) {
    return WithFeature(feature, [&](Device&, const FeatureDefinition& definition) {
        return TokenOf(Kind::Product, At(definition.products, index));
    });
}

}  // namespace Tolvane::Native
