#pragma once

#include "backend/api/inventories.h"
#include "sdk/economy/virtual_item.h"

namespace Tolvane::Economy {

/// A place for one delivered item of one group.
class InventorySlot final : public IdentifiedObject<Native::zqEconomyInventorySlot_getID> {
public:
    using IdentifiedObject::IdentifiedObject;

    std::string ItemGroupID() const {
        return BorrowedUtf8(Native::zqEconomyInventorySlot_getItemGroupID(_ptr)).value_or("");
    }
    bool IsEmpty() const { return Native::zqEconomyInventorySlot_isEmpty(_ptr); }
    std::shared_ptr<VirtualItem> CurrentItem() const {
        return VirtualItem::GetOrAddVirtualItem(
            Native::zqEconomyInventorySlot_getCurrentItem(_ptr));
    }
    bool HasDefaultItemDefinition() const {
        return Native::zqEconomyInventorySlot_hasDefaultItemDefinition(_ptr);
    }
    std::shared_ptr<VirtualItemInfo> DefaultItemInfo() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyInventorySlot_getDefaultItemInfo(_ptr));
    }

    /// What was in the slot stays in the inventory. Throws for null.
    bool EquipItem(const std::shared_ptr<VirtualItem>& item) {
        return Native::zqEconomyInventorySlot_equipItem(
            _ptr, Helpers::Exceptions::NotNull(item, "item").Ptr());
    }
    bool UnequipItem() { return Native::zqEconomyInventorySlot_unequipItem(_ptr); }
    /// Destroys the item in the slot.
    bool BurnItem() { return Native::zqEconomyInventorySlot_burnItem(_ptr); }

    std::string ToString() const override;
};

}  // namespace Tolvane::Economy
