#include "sdk/economy/in_app_purchase.h"

#include <unordered_map>

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/feature_access.h"

namespace Tolvane::Native {
ENGINE_ENUM(PurchaseStatus)
    .Values({"NoError", "NonSpecificError", "UserAccountNotReadyToProcessTransactions",
             "StoreNotReadyToProcessTransactions", "StoreConnectionIssue",
             "StoreProductNotAvailable", "StoreUserCancelled", "StorePendingPaymentApproval",
             "StorePaymentFailed", "StorePolicyNeedsApproval", "BenefitAlreadyReceived",
             "ValidationConnectionIssue", "ValidationTemporaryFailure", "ValidationInvalid",
             "ValidationTransactionObjectInvalid"});
}

namespace Tolvane::Economy {

using EventManager::EventID;
using EventManager::RegisterEvent;

namespace {

auto& Registry() {
    return Engine::PerApplication<std::unordered_map<Handle, std::shared_ptr<InAppPurchase>>>();
}

/// Walking the owner's list makes, and so registers, its wrappers.
template <class Owner>
std::shared_ptr<InAppPurchase> FindInList(const std::shared_ptr<Owner>& owner, Handle ptr) {
    if (!owner) return nullptr;
    for (const auto& purchase : owner->InAppPurchases()) {
        if (purchase && purchase->Ptr() == ptr) return purchase;
    }
    return nullptr;
}

template <class Subject>
NullableText PriceText(Native::OwnedUtf8 (*entryPoint)(Subject, int32_t*), Subject subject) {
    int32_t error = 0;
    const NullableText text = TakeUtf8(Call(entryPoint, subject, &error));
    return error ? std::nullopt : text;
}

std::string Describe(const InAppPurchase& product, const Helpers::ParamPair& goods) {
    return Helpers::ToStringParams(product, {{"ID", product.ID()},
                                             {"CanBuy", product.CanBuy()},
                                             {"IsOnSale", product.IsOnSale()},
                                             {"Price", product.Price()},
                                             goods});
}

template <class T>
std::shared_ptr<T> PurchaseAs(void* ptr) {
    return std::dynamic_pointer_cast<T>(InAppPurchase::GetOrAddInAppPurchase(AsHandle(ptr)));
}

TransactionPtr TransactionOf(void* ptr) {
    return std::make_shared<InAppPurchaseTransaction>(AsHandle(ptr));
}

}  // namespace

std::shared_ptr<InAppPurchase> InAppPurchaseTransaction::Purchase() const {
    return InAppPurchase::GetOrAddInAppPurchase(Native::zqEconomyIAP_getTransactionPurchase(_ptr));
}

InAppPurchaseCollection::StaticEvents& InAppPurchaseCollection::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void InAppPurchaseCollection::StaticEvents::SetUpOnFirstUse() {
    RegisterEvent(EventID::Economy_OnIAPRestoreCompleted, [this](int32_t status) {
        OnRestoreCompleted(static_cast<RestoreStatus>(status));
    });
}

std::shared_ptr<CustomInAppPurchase> InAppPurchaseCollection::GetCustomInAppPurchase(
    const std::string& identifier) {
    const Handle ptr =
        identifier.empty() ? nullptr : Call(Native::zqEconomyIAP_getCustomIAP, identifier.c_str());
    if (auto known = std::dynamic_pointer_cast<CustomInAppPurchase>(GetInAppPurchase(ptr)))
        return known;
    return InAppPurchase::Wrap<CustomInAppPurchase>(ptr);
}

std::shared_ptr<CustomInAppPurchase> InAppPurchaseCollection::GetOrCreateCustomInAppPurchase(
    const std::string& identifier, const std::string& appStoreID) {
    if (identifier.empty() || appStoreID.empty()) return nullptr;
    if (auto known = GetCustomInAppPurchase(identifier)) return known;
    return InAppPurchase::Wrap<CustomInAppPurchase>(
        Native::zqEconomyIAP_createCustomIAP(identifier.c_str(), appStoreID.c_str()));
}

void InAppPurchaseCollection::AddInAppPurchase(const std::shared_ptr<InAppPurchase>& purchase) {
    Registry()[purchase->Ptr()] = purchase;
}

void InAppPurchaseCollection::RemoveInAppPurchase(const InAppPurchase& purchase) {
    if (const auto registered = GetInAppPurchase(purchase.Ptr()); registered.get() == &purchase)
        Registry().erase(purchase.Ptr());
}

std::shared_ptr<InAppPurchase> InAppPurchaseCollection::GetInAppPurchase(Handle ptr) {
    const auto found = Registry().find(ptr);
    return found == Registry().end() ? nullptr : found->second;
}

InAppPurchase::StaticEvents& InAppPurchase::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void InAppPurchase::StaticEvents::SetUpOnFirstUse() {
    RegisterEvent(EventID::Economy_OnIAPBuyCompleted, [this](void* product, void* transaction) {
        if (OnBuyCompleted.HasListeners())
            OnBuyCompleted(PurchaseAs<InAppPurchase>(product), TransactionOf(transaction));
    });
    RegisterEvent(EventID::Economy_OnIAPBuyNotCompleted, [this](void* product, int32_t status,
                                                                Native::Flag willAutoRetry) {
        if (OnBuyNotCompleted.HasListeners())
            OnBuyNotCompleted(PurchaseAs<InAppPurchase>(product),
                              static_cast<PurchaseStatus>(status), IsSet(willAutoRetry));
    });
}

std::shared_ptr<InAppPurchase> InAppPurchase::GetOrAddInAppPurchase(Handle ptr) {
    if (auto known = InAppPurchaseCollection::GetInAppPurchase(ptr)) return known;
    switch (Native::zqEconomyIAP_getIAPType(ptr)) {
        case Native::ProductKind::Currency:
            return FindInList(CurrencyCollection::GetOrSetCurrency(
                                  Native::zqEconomyCurrencyIAP_getGivenCurrency(ptr)),
                              ptr);
        case Native::ProductKind::VirtualItem:
            return FindInList(VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
                                  Native::zqEconomyVirtualItemIAP_getGivenItem(ptr)),
                              ptr);
        case Native::ProductKind::FeatureAccess:
            return FindInList(FeatureAccessCollection::GetOrSetFeatureAccess(
                                  Native::zqEconomyFeatureAccessIAP_getGivenFeatureAccess(ptr)),
                              ptr);
        default: return nullptr;
    }
}

NullableText InAppPurchase::Price() const {
    return PriceText(Native::zqEconomyIAP_getPriceR, _ptr);
}
NullableText InAppPurchase::PriceCurrency() const {
    return PriceText(Native::zqEconomyIAP_getPriceCurrencyNameR, _ptr);
}
NullableText InAppPurchase::FormatNumberAsCurrencyPrice(double price) {
    return PriceText(Native::zqEconomyIAP_formatNumberAsCurrencyPriceR, price);
}

double InAppPurchase::PriceValue() const {
    int32_t error = 0;
    const double value = Native::zqEconomyIAP_getPriceCurrencyValue(_ptr, &error);
    return error ? 0 : value;
}

std::string InAppPurchase::ToString() const {
    return Helpers::ToStringParams(
        *this, {{"ID", ID()}, {"CanBuy", CanBuy()}, {"IsOnSale", IsOnSale()}, {"Price", Price()}});
}
std::string CurrencyInAppPurchase::ToString() const {
    return Describe(*this, {"GivenCurrency", GivenCurrency()});
}
std::string VirtualItemInAppPurchase::ToString() const {
    return Describe(*this, {"GivenItem", Helpers::IdOrNull(GivenItem())});
}
std::string FeatureAccessInAppPurchase::ToString() const {
    return Describe(*this, {"GivenFeatureAccess", Helpers::IdOrNull(GivenFeatureAccess())});
}

template <class Purchase, class... Goods>
void DeliveryEvents<Purchase, Goods...>::SetUpOnFirstUse() {
    EventManager::ForwardToObject(OnDelivery, &Purchase::OnDelivery);
    const auto raise = [this](void* product, void* transaction, Goods... goods) {
        OnDelivery(PurchaseAs<Purchase>(product), TransactionOf(transaction), goods...);
    };
    if constexpr (std::is_same_v<Purchase, CurrencyInAppPurchase>) {
        RegisterEvent(EventID::Economy_OnCurrencyIAPDelivered, raise);
    } else if constexpr (std::is_same_v<Purchase, VirtualItemInAppPurchase>) {
        RegisterEvent(EventID::Economy_OnVirtualItemIAPDelivered,
                      [raise](void* product, void* transaction, void* item) {
                          raise(product, transaction,
                                VirtualItem::GetOrAddVirtualItem(AsHandle(item)));
                      });
    } else if constexpr (std::is_same_v<Purchase, FeatureAccessInAppPurchase>) {
        RegisterEvent(EventID::Economy_OnFeatureAccessIAPDelivered, raise);
    } else {
        RegisterEvent(EventID::Economy_OnCustomIAPDelivered, raise);
    }
}

DeliveryEvents<CurrencyInAppPurchase, int>& CurrencyInAppPurchase::Events() {
    return Engine::PerApplication<DeliveryEvents<CurrencyInAppPurchase, int>>();
}
DeliveryEvents<VirtualItemInAppPurchase, std::shared_ptr<VirtualItem>>&
VirtualItemInAppPurchase::Events() {
    return Engine::PerApplication<
        DeliveryEvents<VirtualItemInAppPurchase, std::shared_ptr<VirtualItem>>>();
}
DeliveryEvents<FeatureAccessInAppPurchase>& FeatureAccessInAppPurchase::Events() {
    return Engine::PerApplication<DeliveryEvents<FeatureAccessInAppPurchase>>();
}
DeliveryEvents<CustomInAppPurchase>& CustomInAppPurchase::Events() {
    return Engine::PerApplication<DeliveryEvents<CustomInAppPurchase>>();
}

}  // namespace Tolvane::Economy
