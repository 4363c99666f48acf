#pragma once

#include <vector>

#include "backend/api/items.h"
#include "sdk/economy/currency.h"

namespace Tolvane::Economy {

class Inventory;
class VirtualItem;
class VirtualItemInAppPurchase;

/// A kind of item in the catalogue. There is one wrapper for each, for the application's life.
class VirtualItemInfo final : public IdentifiedObject<Native::zqEconomyVirtualItemInfo_getID> {
public:
    using InventoryPtr = const std::shared_ptr<Inventory>&;
    using NewItem = std::shared_ptr<VirtualItem>&;

    using IdentifiedObject::IdentifiedObject;

    std::string ItemGroupID() const {
        return BorrowedUtf8(Native::zqEconomyVirtualItemInfo_getItemGroupID(_ptr)).value_or("");
    }
    /// Its `Currency` is null if the item cannot be bought with one.
    Currency::CurrencyPairVariable PurchaseCurrency() const;
    std::shared_ptr<Currency> RushCurrency() const {
        return CurrencyCollection::GetOrSetCurrency(
            Native::zqEconomyVirtualItemInfo_getRushCurrency(_ptr));
    }
    bool IsOnSale() const { return Native::zqEconomyVirtualItemInfo_isOnSale(_ptr); }
    int LevelAvailableAt() const {
        return Native::zqEconomyVirtualItemInfo_getLevelAvailableAt(_ptr);
    }
    bool IsMultipleOwnershipAllowed() const {
        return Native::zqEconomyVirtualItemInfo_isMultipleOwnershipAllowed(_ptr);
    }
    TimeSpan DeliveryTime() const {
        return TimeSpan(Native::zqEconomyVirtualItemInfo_getDeliveryTime(_ptr));
    }
    int InventorySlotCount() const {
        return Native::zqEconomyVirtualItemInfo_getInventorySlotCount(_ptr);
    }
    /// Numbers whose meaning is the game's; empty if there are none.
    std::vector<int> GamePerformanceData() const;

    bool IsConsumable() const { return Native::zqEconomyVirtualItemInfo_isConsumable(_ptr); }
    /// Null unless it is consumable; "Seconds" if it runs down by the clock.
    NullableText ConsumptionUnits() const;
    int ConsumableLife() const { return Native::zqEconomyVirtualItemInfo_getConsumableLife(_ptr); }

    // Effects while an item of this kind is equipped.
    float XPMultiplier() const { return Native::zqEconomyVirtualItemInfo_getXPMultiplier(_ptr); }
    float GetCurrencyMultiplier(Text currencyID) const {
        return Native::zqEconomyVirtualItemInfo_getCurrencyMultiplier(_ptr, currencyID);
    }
    float GetCurrencyMultiplier(const Currency& currency) const {
        return GetCurrencyMultiplier(currency.ID());
    }
    int GetCurrencyBonus(Text currencyID) const {
        return Native::zqEconomyVirtualItemInfo_getCurrencyBonus(_ptr, currencyID);
    }
    int GetCurrencyBonus(const Currency& currency) const { return GetCurrencyBonus(currency.ID()); }
    bool HasDeliveryTimeReduction() const {
        return Native::zqEconomyVirtualItemInfo_hasDeliveryTimeReduction(_ptr);
    }
    NullableText DeliveryTimeReductionGroupID() const {
        return BorrowedUtf8(Native::zqEconomyVirtualItemInfo_getDeliveryReductionGroupID(_ptr));
    }
    float DeliveryTimeReductionMultiplier() const {
        return Native::zqEconomyVirtualItemInfo_getDeliveryReductionMultiplier(_ptr);
    }

    // These are stored, and raise `OnBuy` or `OnGift`, before they return. `autoEquip` fills a
    // free slot once the item is delivered; `overwrite` lets it take an occupied one, and replace
    // the copy of an item that can be owned only once.
    bool CanBuy(InventoryPtr inventory) const;
    bool Buy(InventoryPtr inventory, bool overwrite, bool autoEquip, Text entityTrackingID = {});
    bool Buy(NewItem newItem, InventoryPtr inventory, bool overwrite, bool autoEquip,
             Text entityTrackingID = {});
    bool BuyVariable(int cost, InventoryPtr inventory, bool overwrite, bool autoEquip,
                     Text entityTrackingID = {});
    bool BuyVariable(NewItem newItem, int cost, InventoryPtr inventory, bool overwrite,
                     bool autoEquip, Text entityTrackingID = {});
    bool Gift(InventoryPtr inventory, bool overwrite, bool autoEquip, bool overrideDependency,
              Text entityTrackingID = {});
    bool Gift(NewItem newItem, InventoryPtr inventory, bool overwrite, bool autoEquip,
              bool overrideDependency, Text entityTrackingID = {});

    /// The store's products that deliver this item.
    int InAppPurchaseCount();
    std::shared_ptr<VirtualItemInAppPurchase> GetInAppPurchase(int index);
    Objects<VirtualItemInAppPurchase> InAppPurchases();

    std::string ToString() const override;

private:
    ObjectListCache<VirtualItemInAppPurchase> _inAppPurchaseCache;
};

class VirtualItemInfoCollection {
public:
    /// The definitions of one item group. An unknown group is an empty one.
    class VirtualItemInfoGroup {
    public:
        explicit VirtualItemInfoGroup(std::string groupID) : GroupID(std::move(groupID)) {}

        int VirtualItemInfoCount();
        std::shared_ptr<VirtualItemInfo> GetVirtualItemInfo(int index);
        Objects<VirtualItemInfo>::Iterator begin();
        std::default_sentinel_t end() const { return {}; }

        const std::string GroupID;

    private:
        ObjectListCache<VirtualItemInfo> _listCache;
    };

    /// Throws for an unknown id.
    static std::shared_ptr<VirtualItemInfo> GetVirtualItemInfo(const std::string& id);
    static std::shared_ptr<VirtualItemInfo> GetOrSetVirtualItemInfo(Handle ptr);

    static int VirtualItemGroupCount();
    static std::shared_ptr<VirtualItemInfoGroup> GetVirtualItemInfoGroup(
        const std::string& groupID);
    /// Null outside the list.
    static std::shared_ptr<VirtualItemInfoGroup> GetVirtualItemInfoGroup(int groupIndex);
    static Objects<VirtualItemInfoGroup> VirtualItemGroups();
};

}  // namespace Tolvane::Economy
