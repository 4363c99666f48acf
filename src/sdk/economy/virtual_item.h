#pragma once

#include <functional>

#include "sdk/economy/virtual_item_info.h"

namespace Tolvane::Economy {

/// One item that the user owns. Look it up again after a reload of the user's data.
class VirtualItem final : public Types::JXObject {
public:
    using ItemEvent = Engine::Event<std::shared_ptr<VirtualItem>>;

    struct StaticEvents {
        void SetUpOnFirstUse();

        ItemEvent OnGranted;
        ItemEvent OnBuy, OnGift;  ///< inside the call; all others come in the next pump
        ItemEvent OnEquip, OnUnequip, OnBurn, OnDelivered, OnConsume;
    };
    static StaticEvents& Events();
    // These fire only once `Events()` has been used.
    Engine::Event<> OnEquip, OnUnequip, OnBurn, OnDelivered, OnConsume;

    explicit VirtualItem(Handle ptr) : JXObject(ptr) {}
    static std::shared_ptr<VirtualItem> GetOrAddVirtualItem(Handle ptr);
    /// Runs an entry point that hands out a new item, and raises `announce` (if any) on success.
    static bool Acquire(std::shared_ptr<VirtualItem>& newItem, ItemEvent StaticEvents::* announce,
                        const std::function<Native::Bool(Handle*)>& entryPoint);

    std::shared_ptr<VirtualItemInfo> Info() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyVirtualItem_getInfo(_ptr));
    }
    /// A wrapper of its own: equal to the collection's, but another object.
    std::shared_ptr<Inventory> GetInventory() const;
    bool IsEquipped() const { return Native::zqEconomyVirtualItem_isEquipped(_ptr); }
    int RemainingConsumableLife() const {
        return Native::zqEconomyVirtualItem_getRemainingConsumableLife(_ptr);
    }

    bool IsDelivered() const { return Native::zqEconomyVirtualItem_isDelivered(_ptr); }
    TimeSpan RemainingDeliveryTime() const {
        return TimeSpan(Native::zqEconomyVirtualItem_getRemainingDeliveryTime(_ptr));
    }
    /// The price of having it now; nothing if its kind cannot be rushed.
    std::optional<Currency::CurrencyPair> RushCurrency() const;
    bool CanRushBuy() const { return Native::zqEconomyVirtualItem_canRushBuy(_ptr); }
    bool RushBuy(Text entityTrackingID = {}) {
        return Native::zqEconomyVirtualItem_rushBuy(_ptr, entityTrackingID);
    }
    void ForceDelivery() { Native::zqEconomyVirtualItem_forceDelivery(_ptr); }

    std::string ToString() const override;

private:
    mutable std::shared_ptr<Inventory> _inventory;
};

}  // namespace Tolvane::Economy
