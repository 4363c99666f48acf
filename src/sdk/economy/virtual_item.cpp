/*
 * Keeps the wrappers of owned items and routes their events. Handles become wrappers through one
 * cache for the user's data, so that an event and a caller's lookup meet in the same object.
 * Native events come in through the event manager, whereas buying and gifting raise theirs
 * straight from Acquire.
 */
#include "sdk/economy/virtual_item.h"

#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/inventory.h"

namespace Tolvane::Economy {

VirtualItem::StaticEvents& VirtualItem::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void VirtualItem::StaticEvents::SetUpOnFirstUse() {
    using enum EventManager::EventID;
    // The last argument names the event on the item itself that follows the static one. Null
    // leaves it out, as for OnGranted, which has no counterpart on an item.
    const auto bind = [](EventManager::EventID id, ItemEvent& event,
                         Engine::Event<> VirtualItem::* own) {
        if (own) EventManager::ForwardToObject(event, own);
        EventManager::RegisterObjectEvent(id, event, GetOrAddVirtualItem);
    };
    bind(Economy_OnVirtualItemGranted, OnGranted, nullptr);
    bind(Economy_OnVirtualItemEquip, OnEquip, &VirtualItem::OnEquip);
    bind(Economy_OnVirtualItemUnequip, OnUnequip, &VirtualItem::OnUnequip);
    bind(Economy_OnVirtualItemBurn, OnBurn, &VirtualItem::OnBurn);
    bind(Economy_OnVirtualItemDelivered, OnDelivered, &VirtualItem::OnDelivered);
    bind(Economy_OnVirtualItemConsume, OnConsume, &VirtualItem::OnConsume);
}

std::shared_ptr<VirtualItem> VirtualItem::GetOrAddVirtualItem(Handle ptr) {
    return Cloud::UserCache<ObjectFlatCache<VirtualItem>>().GetOrAddCachedObject(ptr);
}

bool VirtualItem::Acquire(std::shared_ptr<VirtualItem>& newItem, ItemEvent StaticEvents::* announce,
                          const std::function<Native::Bool(Handle*)>& entryPoint) {
    Handle item = nullptr;
    const bool acquired = entryPoint(&item);
    // Assigned before the event is raised, and on failure too, so the caller's old pointer is
    // replaced either way.
    newItem = GetOrAddVirtualItem(item);
    // The event is named by a pointer to member, so Events() is not touched until there is
    // something to raise.
    if (acquired && announce) (Events().*announce)(newItem);
    return acquired;
}

std::shared_ptr<Inventory> VirtualItem::GetInventory() const {
    return FieldCache::GetSetValue(_inventory, [this] {
        // Wrapped here rather than taken from InventoryCollection, so handlers on this wrapper's
        // OnConsume are not called; use the collection's wrapper for that. It is kept in
        // _inventory for later calls.
        return SafeNull<Inventory>(Native::zqEconomyVirtualItem_getInventory(_ptr));
    });
}

std::optional<Currency::CurrencyPair> VirtualItem::RushCurrency() const {
    const auto currency = Info()->RushCurrency();
    if (!currency) return std::nullopt;
    // The price is worked out from the delivery time still left, so it holds for this moment only.
    return Currency::CurrencyPair{currency, currency->GetRushPrice(RemainingDeliveryTime())};
}

std::string VirtualItem::ToString() const {
    return Helpers::ToStringParams(*this, {{"Info", Info()},
                                           {"RemainingConsumableLife", RemainingConsumableLife()},
                                           {"RemainingDeliveryTime", RemainingDeliveryTime()},
                                           {"IsDelivered", IsDelivered()},
                                           {"IsEquipped", IsEquipped()},
                                           {"RushCurrency", RushCurrency()},
                                           {"CanRushBuy", CanRushBuy()},
                                           {"Inventory", GetInventory()}});
}

}  // namespace Tolvane::Economy
