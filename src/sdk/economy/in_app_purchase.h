#pragma once

#include "backend/api/store.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/economy/virtual_item.h"

namespace Tolvane::Economy {

class CustomInAppPurchase;
class FeatureAccess;
class InAppPurchase;

/// One completed purchase. It awaits delivery, also across restarts, until it is confirmed.
class InAppPurchaseTransaction final : public Types::JXObject {
public:
    using PurchaseMode = Native::PurchaseMode;

    explicit InAppPurchaseTransaction(Handle ptr) : JXObject(ptr) {}

    /// Confirming twice is harmless.
    bool ConfirmDelivery() { return Native::zqEconomyIAP_confirmTransactionDelivery(_ptr); }
    void IndicateDeliveryInProgress() {
        Native::zqEconomyIAP_setTransactionDeliveryInProgress(_ptr);
    }

    NullableText TransactionID() const {
        return BorrowedUtf8(Native::zqEconomyIAP_getTransactionID(_ptr));
    }
    std::shared_ptr<InAppPurchase> Purchase() const;
    int Quantity() const { return Native::zqEconomyIAP_getTransactionQuantity(_ptr); }
    PurchaseMode Mode() const { return Native::zqEconomyIAP_getTransactionMode(_ptr); }
    bool DeliveryInProgress() const {
        return Native::zqEconomyIAP_getTransactionIsDeliveryInProgress(_ptr);
    }
    bool Delivered() const { return Native::zqEconomyIAP_getTransactionIsDelivered(_ptr); }
};
using TransactionPtr = std::shared_ptr<InAppPurchaseTransaction>;

/// The store as a whole, and the registry through which its events reach the wrappers that the
/// game holds.
class InAppPurchaseCollection {
public:
    using RestoreStatus = Native::RestoreStatus;

    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<RestoreStatus> OnRestoreCompleted;
    };
    static StaticEvents& Events();

    static RestoreStatus RestoreAll() { return Call(Native::zqEconomyIAP_restoreAll); }
    static void EnableAppStorePromotedPurchaseProcessing(bool enable) {
        Call(Native::zqEconomyIAP_enableAppStorePromotedPurchaseProcessing, enable);
    }
    static bool ChangeStoreRegion(Text twoCharacterCountryCode) {
        return Call(Native::zqEconomyIAP_changeStoreRegion, twoCharacterCountryCode);
    }

    static int NumberTransactionsAwaitingDelivery() {
        return Call(Native::zqEconomyIAP_numberTransactionsAwaitingDelivery);
    }
    static int NumberTransactionsAwaitingValidation() {
        return Call(Native::zqEconomyIAP_numberOfTransactionsAwaitingValidation);
    }
    static TransactionPtr NextTransactionAwaitingDelivery() {
        return SafeNull<InAppPurchaseTransaction>(
            Call(Native::zqEconomyIAP_nextTransactionAwaitingDelivery));
    }

    static bool HasCompletedAnyPurchase() { return Call(Native::zqEconomyIAP_hasCompletedAnyIAP); }
    static int TotalPurchaseCount() { return Call(Native::zqEconomyIAP_getIAPPurchaseCount); }
    static double TotalSpendAmount() { return Call(Native::zqEconomyIAP_getIAPTotalSpend); }
    static Engine::DateTime TimeOfLastPurchase() {
        return DateOf(Call(Native::zqEconomyIAP_getIAPRealtimeOfLastPurchase));
    }

    static std::shared_ptr<CustomInAppPurchase> GetCustomInAppPurchase(
        const std::string& identifier);
    static std::shared_ptr<CustomInAppPurchase> GetOrCreateCustomInAppPurchase(
        const std::string& identifier, const std::string& appStoreID);

    /// Replaces an earlier wrapper of the same product.
    static void AddInAppPurchase(const std::shared_ptr<InAppPurchase>& purchase);
    /// Does nothing if the wrapper has been replaced.
    static void RemoveInAppPurchase(const InAppPurchase& purchase);
    static std::shared_ptr<InAppPurchase> GetInAppPurchase(Handle ptr);
};

/// A product that the store sells for money. The library grants its goods, except a custom one's.
class InAppPurchase : public IdentifiedObject<Native::zqEconomyIAP_getID> {
public:
    using PurchaseStatus = Native::PurchaseStatus;

    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<InAppPurchase>, TransactionPtr> OnBuyCompleted;
        Engine::Event<std::shared_ptr<InAppPurchase>, PurchaseStatus, bool /*willAutoRetry*/>
            OnBuyNotCompleted;
    };
    static StaticEvents& Events();

    /// A new, registered wrapper; null for a null handle.
    template <class T, class... Arguments>
    static std::shared_ptr<T> Wrap(Handle ptr, Arguments&&... arguments) {
        auto purchase = SafeNull<T>(ptr, std::forward<Arguments>(arguments)...);
        if (purchase) InAppPurchaseCollection::AddInAppPurchase(purchase);
        return purchase;
    }
    static std::shared_ptr<InAppPurchase> GetOrAddInAppPurchase(Handle ptr);

    bool CanBuy() const { return Native::zqEconomyIAP_canBuy(_ptr); }
    bool IsOnSale() const { return Native::zqEconomyIAP_isOnSale(_ptr); }
    bool HasUserPurchased() const { return Native::zqEconomyIAP_hasUserPurchased(_ptr); }
    /// `NoError` means only that the purchase has begun; an event brings its outcome.
    PurchaseStatus Buy(bool priceIsPersonalised = false) {
        return Native::zqEconomyIAP_buy(_ptr, priceIsPersonalised);
    }

    // Null, or 0, while the store cannot be reached.
    NullableText Price() const;
    NullableText PriceCurrency() const;
    double PriceValue() const;
    static NullableText FormatNumberAsCurrencyPrice(double price);

    std::string ToString() const override;

protected:
    explicit InAppPurchase(Handle ptr) : IdentifiedObject(ptr) {}
};

/// The static delivery event of one kind of product. The product's own `OnDelivery` fires first,
/// and only once this has been used.
template <class Purchase, class... Goods>
struct DeliveryEvents {
    void SetUpOnFirstUse();

    Engine::Event<std::shared_ptr<Purchase>, TransactionPtr, Goods...> OnDelivery;
};

class CurrencyInAppPurchase final : public InAppPurchase {
public:
    static DeliveryEvents<CurrencyInAppPurchase, int>& Events();
    Engine::Event<TransactionPtr, int /*amount*/> OnDelivery;

    CurrencyInAppPurchase(Handle ptr, std::weak_ptr<Currency> owner)
        : InAppPurchase(ptr), _givenCurrencyObject(std::move(owner)) {}

    Currency::CurrencyPair GivenCurrency() const {
        return {_givenCurrencyObject.lock(),
                Native::zqEconomyCurrencyIAP_getGivenCurrencyAmount(_ptr)};
    }
    std::string ToString() const override;

private:
    std::weak_ptr<Currency> _givenCurrencyObject;
};

class VirtualItemInAppPurchase final : public InAppPurchase {
public:
    static DeliveryEvents<VirtualItemInAppPurchase, std::shared_ptr<VirtualItem>>& Events();
    Engine::Event<TransactionPtr, std::shared_ptr<VirtualItem>> OnDelivery;

    explicit VirtualItemInAppPurchase(Handle ptr) : InAppPurchase(ptr) {}

    std::shared_ptr<VirtualItemInfo> GivenItem() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyVirtualItemIAP_getGivenItem(_ptr));
    }
    std::string ToString() const override;
};

class FeatureAccessInAppPurchase final : public InAppPurchase {
public:
    using DurabilityType = Native::DurabilityType;
    using TimePeriodUnit = Native::TimePeriodUnit;

    static DeliveryEvents<FeatureAccessInAppPurchase>& Events();
    Engine::Event<TransactionPtr> OnDelivery;

    FeatureAccessInAppPurchase(Handle ptr, std::weak_ptr<FeatureAccess> owner)
        : InAppPurchase(ptr), _givenFeatureAccess(std::move(owner)) {}

    std::shared_ptr<FeatureAccess> GivenFeatureAccess() const { return _givenFeatureAccess.lock(); }
    DurabilityType Durability() const {
        return Native::zqEconomyFeatureAccessIAP_getDurabilityType(_ptr);
    }
    bool IsPermanent() const { return Durability() == DurabilityType::Permanent; }
    TimePeriodUnit ExpiryTimeUnits() const {
        return Native::zqEconomyFeatureAccessIAP_getExpiryTimePeriodType(_ptr);
    }
    int64_t ExpiryTimeNumberOfUnits() const {
        return Native::zqEconomyFeatureAccessIAP_getExpiryTimePeriodAmount(_ptr);
    }
    // The library does not tell the grace period; these repeat the expiry.
    TimePeriodUnit OfflineGracePeriodTimeUnits() const { return ExpiryTimeUnits(); }
    int64_t OfflineGracePeriodNumberOfUnits() const { return ExpiryTimeNumberOfUnits(); }
    std::string ToString() const override;

private:
    std::weak_ptr<FeatureAccess> _givenFeatureAccess;
};

/// A product whose goods the game itself gives.
class CustomInAppPurchase final : public InAppPurchase {
public:
    static DeliveryEvents<CustomInAppPurchase>& Events();
    Engine::Event<TransactionPtr> OnDelivery;

    explicit CustomInAppPurchase(Handle ptr) : InAppPurchase(ptr) {}

    static std::shared_ptr<CustomInAppPurchase> GetCustomInAppPurchase(
        const std::string& identifier) {
        return InAppPurchaseCollection::GetCustomInAppPurchase(identifier);
    }
    static std::shared_ptr<CustomInAppPurchase> GetOrCreateCustomInAppPurchase(
        const std::string& identifier, const std::string& appStoreID) {
        return InAppPurchaseCollection::GetOrCreateCustomInAppPurchase(identifier, appStoreID);
    }
};

}  // namespace Tolvane::Economy
