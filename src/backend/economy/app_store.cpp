#include "backend/economy/app_store.h"

#include <fmt/format.h>

#include <chrono>

namespace Backend {

using Api::ProductKind;
using Api::PurchaseMode;
using Term = Entitlement::Term;

namespace {

std::string CustomKey(const std::string& product) {
    return "customProduct " + product;
}
std::string ReceiptKey(const std::string& product) {
    return "receipt " + product;
}

bool WillBeRetried(AppStore::Status status) {
    using enum AppStore::Status;
    return status == StorePendingPaymentApproval || status == ValidationConnectionIssue ||
           status == ValidationTemporaryFailure;
}

/// 0 for a product without a period.
int64_t PeriodSeconds(const ProductDefinition& product) {
    using namespace std::chrono;
    constexpr seconds kUnits[] = {0s, 1s, 1min, 1h, days(1), weeks(1), months(1), years(1)};
    return kUnits[static_cast<size_t>(product.periodUnit)].count() * product.periodCount;
}

bool IsForGood(const Catalogue& catalogue, const ProductDefinition& product) {
    if (product.kind != ProductKind::VirtualItem)
        return product.durability == Api::DurabilityType::Permanent;
    const ItemDefinition& item = *catalogue.FindItem(product.gives);
    return item.ownership == ItemDefinition::Ownership::Once && !item.IsConsumable();
}

Handle GiveItem(Ledger& ledger, const ItemDefinition& kind) {
    // More of a consumable lengthens the one in use instead of pushing it out of its slot.
    if (OwnedItem* owned = ledger.FirstOfKind(kind.id);
        owned && (kind.IsTimed() || (kind.IsConsumable() && !ledger.MayOwn(kind, false)))) {
        owned->life = Saturated(int64_t{owned->life} + kind.life);
        return ledger.HandleOf(*owned);
    }
    return ledger.Acquire(kind, {.inventory = ledger.catalogue.Root().id, .autoEquip = true});
}

bool GiveGoods(Ledger& ledger, const ProductDefinition& product, Handle transaction) {
    const Handle token = TokenFor(Kind::Product, product.id);
    if (product.kind == ProductKind::Currency) {
        ledger.AddToBalance(ledger.Currency(product.gives), product.amount);
        ledger.Announce(EventID::Economy_OnCurrencyIAPDelivered, token, transaction,
                        product.amount);
    } else if (product.kind == ProductKind::VirtualItem) {
        const Handle item = GiveItem(ledger, *ledger.catalogue.FindItem(product.gives));
        if (!item) return false;
        ledger.Announce(EventID::Economy_OnVirtualItemIAPDelivered, token, transaction, item);
    } else if (product.kind == ProductKind::FeatureAccess) {
        Entitlement& entitlement = ledger.Entitle(product.gives, PeriodSeconds(product));
        entitlement.product = product.id;
        entitlement.purchasedAt = ledger.now;
        if (product.durability == Api::DurabilityType::AutoRecurringSubscription &&
            entitlement.term != Term::Permanent)
            entitlement.term = Term::Subscription;
        ledger.Announce(EventID::Economy_OnFeatureAccessIAPDelivered, token, transaction);
    } else {
        ledger.Announce(EventID::Economy_OnCustomIAPDelivered, token, transaction);
    }
    ledger.Announce(EventID::Economy_OnIAPBuyCompleted, token, transaction);
    return true;
}

}  // namespace

std::optional<ProductDefinition> AppStore::FindProduct(const std::string& id) const {
    if (const ProductDefinition* listed = WithId(_economy.catalogue.products, id)) return *listed;
    if (_context.settings.Text(CustomKey(id)).empty()) return std::nullopt;
    return ProductDefinition{
        .id = id, .kind = ProductKind::Custom, .price = _economy.catalogue.customProductPrice};
}

bool AppStore::CreateCustomProduct(const std::string& id, const std::string& appStoreID) {
    if (id.empty() || appStoreID.empty() || WithId(_economy.catalogue.products, id)) return false;
    _context.settings.Set(CustomKey(id), appStoreID);
    return true;
}

const StoreRegion& AppStore::Region() const {
    const StoreRegion* chosen =
        WithId(_economy.catalogue.regions, _context.settings.Text("storeRegion"));
    return chosen ? *chosen : _economy.catalogue.regions.front();
}

bool AppStore::ChangeRegion(const std::string& country) {
    if (!WithId(_economy.catalogue.regions, country)) return false;
    _context.settings.Set("storeRegion", country);
    return true;
}

bool AppStore::HasBenefit(const ProductDefinition& product) {
    const Ledger ledger = _economy.View();
    if (product.kind == ProductKind::VirtualItem)
        return IsForGood(ledger.catalogue, product) && ledger.FirstOfKind(product.gives);
    const auto held = ledger.holdings.entitlements.find(product.gives);
    return product.kind == ProductKind::FeatureAccess &&
           held != ledger.holdings.entitlements.end() &&
           (held->second.term == Term::Permanent || held->second.term == Term::Subscription);
}

AppStore::Status AppStore::Obstacle(const ProductDefinition& product) {
    if (!_context.IsOnline()) return Status::StoreConnectionIssue;
    if (_link.IsAccountDeleted()) return Status::UserAccountNotReadyToProcessTransactions;
    if (_busy) return Status::StoreNotReadyToProcessTransactions;
    if (std::ranges::count(_economy.View().holdings.pendingProducts, product.id))
        return Status::StorePendingPaymentApproval;
    return HasBenefit(product) ? Status::BenefitAlreadyReceived : Status::NoError;
}

AppStore::Status AppStore::Buy(const ProductDefinition& product) {
    if (const Status obstacle = Obstacle(product); obstacle != Status::NoError) return obstacle;
    _busy = true;
    _context.dispatcher.Later([this, product, buyer = _economy.View().user] {
        _busy = false;
        if (buyer != _economy.View().user)
            return Decline(product, Status::UserAccountNotReadyToProcessTransactions);
        if (!_context.IsOnline()) return Decline(product, Status::StoreConnectionIssue);
        Answer(product, PurchaseMode::Normal);
    });
    return Status::NoError;
}

void AppStore::Answer(const ProductDefinition& product, PurchaseMode mode) {
    Status status = _context.host.conditions.storeOutcome;
    if (status == Status::NoError) {
        if (!HasBenefit(product) && Complete(product, mode)) return;
        status = HasBenefit(product) ? Status::BenefitAlreadyReceived : Status::NonSpecificError;
    }
    const bool stored = _economy.Change(NoteOf("not completed", product.id), [&](Ledger& ledger) {
        std::erase(ledger.holdings.pendingProducts, product.id);
        if (WillBeRetried(status)) ledger.holdings.pendingProducts.push_back(product.id);
        return true;
    });
    // A pending purchase that could not be struck off is tried again, and its failure is no news.
    if (stored || mode == PurchaseMode::Normal)
        Decline(product, stored ? status : Status::NonSpecificError);
}

bool AppStore::Complete(const ProductDefinition& product, PurchaseMode mode) {
    Transaction transaction{.product = product.id, .mode = mode};
    const bool completed = _economy.Change(NoteOf("purchase", product.id), [&](Ledger& ledger) {
        Holdings& holdings = ledger.holdings;
        transaction.id = fmt::format("{}-{}", ledger.user, ++holdings.lastSerial);
        holdings.unconfirmed.push_back(transaction);
        std::erase(holdings.pendingProducts, product.id);
        if (mode != PurchaseMode::RestoredPurchase) {
            ++holdings.purchaseCounts[product.id];
            holdings.totalSpend += product.price;
            holdings.lastPurchaseAt = ledger.now;
        }
        return GiveGoods(ledger, product, HandleOf(transaction));
    });
    if (!completed) return false;
    _unannounced.insert(transaction.id);
    _context.dispatcher.AfterCallbacks([this, id = transaction.id] { _unannounced.erase(id); });
    if (IsForGood(_economy.catalogue, product)) _context.settings.Set(ReceiptKey(product.id), 1);
    return true;
}

void AppStore::Decline(const ProductDefinition& product, Status status) {
    _context.events.Raise(EventID::Economy_OnIAPBuyNotCompleted,
                          TokenFor(Kind::Product, product.id), status, WillBeRetried(status));
}

Api::RestoreStatus AppStore::Restore() {
    using enum Api::RestoreStatus;
    if (!_context.IsOnline()) return FailureNetworkError;
    if (_link.IsAccountDeleted()) return FailureUserAccountNotReady;
    if (std::exchange(_busy, true)) return FailureStoreNotReady;
    _context.dispatcher.Later([this] {
        _busy = false;
        Api::RestoreStatus status = Success;
        for (const ProductDefinition& product : _economy.catalogue.products) {
            if (!_context.settings.Number(ReceiptKey(product.id)) || HasBenefit(product)) continue;
            if (!Complete(product, PurchaseMode::RestoredPurchase)) status = FailureOSIssue;
        }
        _context.events.Raise(EventID::Economy_OnIAPRestoreCompleted, status);
    });
    return Success;
}

void AppStore::Tick() {
    if (!_context.IsOnline() || WillBeRetried(_context.host.conditions.storeOutcome)) return;
    const Ledger ledger = _economy.View();
    // Copies, since settling changes the lists.
    for (const std::string& id : std::vector(ledger.holdings.pendingProducts)) {
        if (const auto product = FindProduct(id)) Answer(*product, PurchaseMode::CompletedPending);
    }
    for (const auto& [feature, entitlement] : std::map(ledger.holdings.entitlements)) {
        const bool recurs =
            entitlement.term == Term::Subscription || entitlement.term == Term::Unpaid;
        if (recurs && entitlement.expiresAt <= ledger.now) RenewSubscription(feature, entitlement);
    }
}

void AppStore::RenewSubscription(const std::string& feature, const Entitlement& lapsed) {
    const Status answer = _context.host.conditions.storeOutcome;
    const auto product = FindProduct(lapsed.product);
    const Term term = !product || answer == Status::StoreUserCancelled ? Term::Cancelled
                      : answer == Status::NoError                      ? Term::Subscription
                                                                       : Term::Unpaid;
    if (term == Term::Unpaid && lapsed.term == Term::Unpaid) return;
    _economy.Change(NoteOf("renewal", feature), [&](Ledger& ledger) {
        Entitlement& entitlement = ledger.holdings.entitlements[feature];
        entitlement.term = term;
        if (term == Term::Subscription)
            entitlement.expiresAt = ledger.now + PeriodSeconds(*product);
        return true;
    });
}

std::vector<Transaction> AppStore::AwaitingDelivery() {
    std::vector<Transaction> awaiting = _economy.View().holdings.unconfirmed;
    std::erase_if(awaiting, [this](const Transaction& transaction) {
        return _unannounced.contains(transaction.id);
    });
    return awaiting;
}

Handle AppStore::HandleOf(const Transaction& transaction) {
    return TokenFor(Kind::Transaction, transaction.id, static_cast<int64_t>(transaction.mode),
                    transaction.product);
}

}  // namespace Backend
