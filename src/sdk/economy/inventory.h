/*
 * Gives access to what a user owns through wrappers round native handles. An Inventory hands its
 * one handle to its item and slot lists, and a group pairs the two lists narrowed to one group id.
 * Item lists hold no cache and ask the native layer for their counts at each call, whereas slot
 * lists carry caches and so are not const to use. InventoryCollection is the way in, and
 * consumption reaches handlers through a static event or through the event on a wrapper.
 */
#pragma once

#include "sdk/economy/inventory_slot.h"

namespace Tolvane::Economy {

/// Owned items, and the slots that they can be equipped in. Its lists work in a range `for`.
///
///     const auto packs = InventoryCollection::Root()->GetInventoryGroup("RewardPacks");
///     packs->Slots[0]->EquipItem(packs->Items[0]);
class Inventory final : public IdentifiedObject<Native::zqEconomyInventory_getID> {
public:
    using InfoPtr = const std::shared_ptr<VirtualItemInfo>&;
    using ItemPtr = std::shared_ptr<VirtualItem>;
    using SlotPtr = std::shared_ptr<InventorySlot>;

    class VirtualItemCollection {
    public:
        explicit VirtualItemCollection(Handle inventory) : _inventory(inventory) {}

        int ItemCount() const { return Native::zqEconomyInventory_getVirtualItemCount(_inventory); }
        ItemPtr GetVirtualItem(int index) const;
        ItemPtr operator[](int index) const { return GetVirtualItem(index); }
        Objects<VirtualItem>::Iterator begin() const;
        // The sentinel carries no position, so it is the iterator from begin() that has to tell
        // when the list is exhausted.
        std::default_sentinel_t end() const { return {}; }

        /// The first item of a kind, or null.
        ItemPtr GetVirtualItem(const std::string& itemID) const;
        // Null in gives null out here, while the overloads below that take an info throw for null,
        // because they go through IdOf.
        ItemPtr GetVirtualItem(InfoPtr info) const {
            return info ? GetVirtualItem(info->ID()) : nullptr;
        }
        ItemPtr GetVirtualItem(const std::string& itemID, int index) const;
        ItemPtr GetVirtualItem(InfoPtr info, int index) const {
            return GetVirtualItem(IdOf(info), index);
        }
        int GetVirtualItemCount(const std::string& itemID) const {
            return Native::zqEconomyInventory_getVirtualItemCountByItemID(_inventory,
                                                                          itemID.c_str());
        }
        int GetVirtualItemCount(InfoPtr info) const { return GetVirtualItemCount(IdOf(info)); }

    private:
        // Throws for null before any native call is made. The reference must not be kept longer
        // than the info that it came from.
        static const std::string& IdOf(InfoPtr info) {
            return Helpers::Exceptions::NotNull(info, "info").ID();
        }

        Handle _inventory;
    };

    class VirtualItemGroupCollection {
    public:
        // The id is taken by value and moved in, so the list owns its text and the caller's string
        // may go away.
        VirtualItemGroupCollection(Handle inventory, std::string groupID)
            : GroupID(std::move(groupID)), _inventory(inventory) {}

        int ItemCount() const {
            return Native::zqEconomyInventory_getVirtualItemCountByGroup(_inventory,
                                                                         GroupID.c_str());
        }
        ItemPtr GetVirtualItem(int index) const;
        ItemPtr operator[](int index) const { return GetVirtualItem(index); }
        Objects<VirtualItem>::Iterator begin() const;
        std::default_sentinel_t end() const { return {}; }

        // Being const, it ties the list to one group for life, and it also rules out assigning one
        // list to another.
        const std::string GroupID;

    private:
        Handle _inventory;
    };

    class InventorySlotCollection {
    public:
        explicit InventorySlotCollection(Handle inventory) : _inventory(inventory) {}

        int SlotCount();
        SlotPtr GetInventorySlot(int index);
        /// Throws for an unknown id.
        SlotPtr GetInventorySlot(const std::string& slotID);
        SlotPtr operator[](int index) { return GetInventorySlot(index); }
        // A literal index still works beside this overload: Slots[0] takes the int version, an
        // exact match, although 0 could also be converted to a string.
        SlotPtr operator[](const std::string& slotID) { return GetInventorySlot(slotID); }
        Objects<InventorySlot>::Iterator begin();
        std::default_sentinel_t end() const { return {}; }

    private:
        Handle _inventory;
        // Lookups by index and by id have a cache each, which belongs to this list. Filling them
        // changes the list, so the lookups are not const.
        ObjectListCache<InventorySlot> _listCache;
        ObjectStringDictionaryCache<InventorySlot> _dictionaryCache;
    };

    class InventorySlotGroupCollection {
    public:
        InventorySlotGroupCollection(Handle inventory, std::string groupID)
            : GroupID(std::move(groupID)), _inventory(inventory) {}

        int SlotCount();
        SlotPtr GetInventorySlot(int index);
        SlotPtr operator[](int index) { return GetInventorySlot(index); }
        Objects<InventorySlot>::Iterator begin();
        std::default_sentinel_t end() const { return {}; }

        const std::string GroupID;

    private:
        Handle _inventory;
        ObjectListCache<InventorySlot> _slotCache;
    };

    /// The items and slots of one item group.
    struct InventoryGroup {
        // Both lists get the same handle and so describe the same inventory. Each part keeps its
        // own copy of the id.
        InventoryGroup(Handle inventory, const std::string& groupID)
            : GroupID(groupID), Items(inventory, groupID), Slots(inventory, groupID) {}

        const std::string GroupID;
        VirtualItemGroupCollection Items;
        // Its lookups need a group that is not const. A `const auto` pointer to a group will do,
        // since only the pointer is const then.
        InventorySlotGroupCollection Slots;
    };

    // The static event passes the inventory along, so one handler can serve several of them; the
    // event on a wrapper has no argument, as its handler was added to a known inventory.
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<Inventory>> OnConsume;
    };
    static StaticEvents& Events();
    /// Fires on the collection's wrappers only, and only once `Events()` has been used.
    Engine::Event<> OnConsume;

    // The base and both lists work on this one handle. The lists copy it, so they do not refer
    // back to the wrapper.
    explicit Inventory(Handle ptr) : IdentifiedObject(ptr), Items(ptr), Slots(ptr) {}
    /// Throws for null.
    static Handle PtrOf(const std::shared_ptr<Inventory>& inventory) {
        return Helpers::Exceptions::NotNull(inventory, "inventory").Ptr();
    }

    VirtualItemCollection Items;
    InventorySlotCollection Slots;
    /// An unknown group is an empty one.
    std::shared_ptr<InventoryGroup> GetInventoryGroup(const std::string& groupID);

    bool HasItem(Text itemID) const { return Native::zqEconomyInventory_hasItemByID(_ptr, itemID); }
    bool HasDeliveredItem(Text itemID) const {
        return Native::zqEconomyInventory_hasItemByIDDelivered(_ptr, itemID);
    }
    bool HasItemEquipped(Text itemID, bool recursiveSearch = false) const {
        return Native::zqEconomyInventory_hasItemByIDEquipped(_ptr, itemID, recursiveSearch);
    }
    bool HasItemEquippedInSlot(Text itemID, Text slotID) const {
        return Native::zqEconomyInventory_hasItemByIDEquippedInSlotByID(_ptr, itemID, slotID);
    }
    // A null info counts as not owned: the answer is false, with no native call and no exception.
    // The same holds for the other checks that take an info.
    bool HasItem(InfoPtr info) const { return info && HasItem(info->ID()); }
    bool HasDeliveredItem(InfoPtr info) const { return info && HasDeliveredItem(info->ID()); }
    bool HasItemEquipped(InfoPtr info, bool recursiveSearch = false) const {
        return info && HasItemEquipped(info->ID(), recursiveSearch);
    }
    bool HasItemEquippedInSlot(InfoPtr info, Text slotID) const {
        return info && HasItemEquippedInSlot(info->ID(), slotID);
    }

    /// Takes one use from each equipped consumable that counts in these units.
    bool ConsumeEquipped(Text consumptionUnits) {
        return Native::zqEconomyInventory_consumeEquipped(_ptr, consumptionUnits);
    }

private:
    // Groups are held by shared pointer, so one that a caller still holds stays alive when its
    // entry goes. It is tied to the inventory by handle only.
    DictionaryCache<std::string, std::shared_ptr<InventoryGroup>> _inventoryGroups;
};

/// After a reload of the user's data it hands out new wrappers.
class InventoryCollection {
public:
    // Since a reload brings new wrappers, fetch the inventory again afterwards and add handlers to
    // the new wrapper's OnConsume, rather than keep an old pointer.
    static std::shared_ptr<Inventory> Root();

    static int AdditionalInventoryCount();
    static std::shared_ptr<Inventory> GetInventory(int index);
    /// Throws for an unknown id.
    static std::shared_ptr<Inventory> GetInventory(const std::string& id);
    static Objects<Inventory> AdditionalInventories();
    static std::shared_ptr<Inventory> GetOrSetInventory(Handle ptr);
};

}  // namespace Tolvane::Economy
