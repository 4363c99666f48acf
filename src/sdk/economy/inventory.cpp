#include "sdk/economy/inventory.h"

#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"

namespace Tolvane::Economy {

using Helpers::Exceptions::CheckIndex;

namespace {

struct InventoryCaches {
    void ClearCache() { *this = {}; }

    std::shared_ptr<Inventory> root;
    ObjectListCache<Inventory> list;
    ObjectStringDictionaryCache<Inventory> dictionary;
};

InventoryCaches& Caches() {
    return Cloud::UserCache<InventoryCaches>();
}

template <class Collection>
auto BeginItems(const Collection& items) {
    return Indexed([items] { return items.ItemCount(); },
                   [items](int index) { return items[index]; })
        .begin();
}

template <class Collection>
auto BeginSlots(Collection& slots) {
    return Indexed([&slots] { return slots.SlotCount(); },
                   [&slots](int index) { return slots[index]; })
        .begin();
}

std::shared_ptr<Inventory> FindShared(Handle ptr) {
    if (const auto root = InventoryCollection::Root(); root && root->Ptr() == ptr) return root;
    for (const auto& inventory : InventoryCollection::AdditionalInventories()) {
        if (inventory && inventory->Ptr() == ptr) return inventory;
    }
    return nullptr;
}

}  // namespace

Inventory::ItemPtr Inventory::VirtualItemCollection::GetVirtualItem(int index) const {
    CheckIndex(index, ItemCount());
    return VirtualItem::GetOrAddVirtualItem(
        Native::zqEconomyInventory_getVirtualItemByIndex(_inventory, index));
}

Inventory::ItemPtr Inventory::VirtualItemCollection::GetVirtualItem(
    const std::string& itemID) const {
    return VirtualItem::GetOrAddVirtualItem(
        Native::zqEconomyInventory_getVirtualItemByID(_inventory, itemID.c_str()));
}

Inventory::ItemPtr Inventory::VirtualItemCollection::GetVirtualItem(const std::string& itemID,
                                                                    int index) const {
    CheckIndex(index, GetVirtualItemCount(itemID));
    return VirtualItem::GetOrAddVirtualItem(
        Native::zqEconomyInventory_getVirtualItemByIDAndIndex(_inventory, itemID.c_str(), index));
}

Objects<VirtualItem>::Iterator Inventory::VirtualItemCollection::begin() const {
    return BeginItems(*this);
}

Inventory::ItemPtr Inventory::VirtualItemGroupCollection::GetVirtualItem(int index) const {
    CheckIndex(index, ItemCount());
    return VirtualItem::GetOrAddVirtualItem(
        Native::zqEconomyInventory_getVirtualItemByGroupAndIndex(_inventory, GroupID.c_str(),
                                                                 index));
}

Objects<VirtualItem>::Iterator Inventory::VirtualItemGroupCollection::begin() const {
    return BeginItems(*this);
}

int Inventory::InventorySlotCollection::SlotCount() {
    return _listCache.Count(
        [this] { return Native::zqEconomyInventory_getInventorySlotCount(_inventory); });
}

Inventory::SlotPtr Inventory::InventorySlotCollection::GetInventorySlot(int index) {
    CheckIndex(index, SlotCount());
    return _listCache.GetOrSetCachedObject(index, [&] {
        return _dictionaryCache.GetOrWrap(
            Native::zqEconomyInventory_getInventorySlotByIndex(_inventory, index));
    });
}

Inventory::SlotPtr Inventory::InventorySlotCollection::GetInventorySlot(const std::string& slotID) {
    return _dictionaryCache.GetOrFind(slotID, "slotID", [this](Native::Utf8 id) {
        return Native::zqEconomyInventory_getInventorySlotByID(_inventory, id);
    });
}

Objects<InventorySlot>::Iterator Inventory::InventorySlotCollection::begin() {
    return BeginSlots(*this);
}

int Inventory::InventorySlotGroupCollection::SlotCount() {
    return _slotCache.Count([this] {
        return Native::zqEconomyInventory_getInventorySlotCountByGroup(_inventory, GroupID.c_str());
    });
}

Inventory::SlotPtr Inventory::InventorySlotGroupCollection::GetInventorySlot(int index) {
    CheckIndex(index, SlotCount());
    return _slotCache.GetOrSetCachedObject(index, [&] {
        return SafeNull<InventorySlot>(Native::zqEconomyInventory_getInventorySlotByGroupAndIndex(
            _inventory, GroupID.c_str(), index));
    });
}

Objects<InventorySlot>::Iterator Inventory::InventorySlotGroupCollection::begin() {
    return BeginSlots(*this);
}

Inventory::StaticEvents& Inventory::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void Inventory::StaticEvents::SetUpOnFirstUse() {
    EventManager::ForwardToObject(OnConsume, &Inventory::OnConsume);
    EventManager::RegisterEvent(EventManager::EventID::Economy_OnInventoryConsume,
                                [this](void* ptr) {
                                    if (const auto inventory = FindShared(AsHandle(ptr)))
                                        OnConsume(inventory);
                                });
}

std::shared_ptr<Inventory::InventoryGroup> Inventory::GetInventoryGroup(
    const std::string& groupID) {
    return _inventoryGroups.GetOrSetCachedObject(
        groupID, [&] { return std::make_shared<InventoryGroup>(_ptr, groupID); });
}

std::shared_ptr<Inventory> InventoryCollection::Root() {
    return FieldCache::GetSetValue(Caches().root, [] {
        return SafeNull<Inventory>(Native::zqEconomyInventory_getRootInventory());
    });
}

int InventoryCollection::AdditionalInventoryCount() {
    return Caches().list.Count(Native::zqEconomyInventory_getInventoryCount);
}

std::shared_ptr<Inventory> InventoryCollection::GetInventory(int index) {
    CheckIndex(index, AdditionalInventoryCount());
    return Caches().list.GetOrSetCachedObject(index, [&] {
        return GetOrSetInventory(Native::zqEconomyInventory_getInventoryByIndex(index));
    });
}

std::shared_ptr<Inventory> InventoryCollection::GetInventory(const std::string& id) {
    return Caches().dictionary.GetOrFind(id, "id", Native::zqEconomyInventory_getInventoryByID);
}
Objects<Inventory> InventoryCollection::AdditionalInventories() {
    return Indexed(AdditionalInventoryCount, [](int index) { return GetInventory(index); });
}
std::shared_ptr<Inventory> InventoryCollection::GetOrSetInventory(Handle ptr) {
    return Caches().dictionary.GetOrWrap(ptr);
}

}  // namespace Tolvane::Economy
