#pragma once

#include "backend/api/offers.h"
#include "sdk/economy/virtual_item.h"

namespace Tolvane::Economy {

/// An item at a discount for a limited time.
class FlashSaleInfo final : public IdentifiedObject<Native::zqEconomyFlashSaleInfo_getID> {
public:
    using FlashSalePriority = Native::FlashSalePriority;

    using IdentifiedObject::IdentifiedObject;

    NullableText GroupID() const {
        return BorrowedUtf8(Native::zqEconomyFlashSaleInfo_getGroupID(_ptr));
    }
    std::shared_ptr<VirtualItemInfo> OfferItem() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyFlashSaleInfo_getOfferItem(_ptr));
    }
    Currency::CurrencyPair OfferPrice() const {
        return {OfferItem()->PurchaseCurrency().Currency,
                Native::zqEconomyFlashSaleInfo_getOfferPrice(_ptr)};
    }
    float DiscountPercentage() const {
        return Native::zqEconomyFlashSaleInfo_getDiscountPercentage(_ptr);
    }
    FlashSalePriority Priority() const { return Native::zqEconomyFlashSaleInfo_getPriority(_ptr); }
    bool CanAfford() const { return Native::zqEconomyFlashSaleInfo_canAfford(_ptr); }
    bool CanBeOffered(bool overrideDependency) const {
        return Native::zqEconomyFlashSaleInfo_canBeOffered(_ptr, overrideDependency);
    }

    /// Unlike other purchases of items, it does not raise `OnBuy`.
    bool Buy(const std::shared_ptr<Inventory>& inventory, bool overwrite, bool autoEquip,
             bool overrideDependency);
    bool Buy(std::shared_ptr<VirtualItem>& newItem, const std::shared_ptr<Inventory>& inventory,
             bool overwrite, bool autoEquip, bool overrideDependency);

    std::string ToString() const override;
};

class FlashSaleInfoCollection {
public:
    /// Throws if the group has no sale to offer now.
    static std::shared_ptr<FlashSaleInfo> GetPreferredFlashSale(Text groupID,
                                                                bool overrideDependency);
};

}  // namespace Tolvane::Economy
