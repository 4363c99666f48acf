#include "backend/api/inventories.h"
#include "backend/economy/catalogue_entries.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Test = std::function<bool(const OwnedItem&, const ItemDefinition&)>;

/// The items of the catalogue's kinds that pass the test.
std::vector<Handle> Items(Handle inventory, const Test& test, bool recursive = false) {
    return Enter(inventory, Kind::Inventory, [&](Device& device, const Token& token) {
        const Ledger ledger = device.economy.View();
        const bool everywhere = recursive && token.id == ledger.catalogue.Root().id;
        std::vector<Handle> found;
        for (const OwnedItem& item : ledger.holdings.items) {
            const ItemDefinition* kind = ledger.catalogue.FindItem(item.kind);
            if (kind && (everywhere || item.placement.inventory == token.id) && test(item, *kind))
                found.push_back(ledger.HandleOf(item));
        }
        return found;
    });
}

std::vector<Handle> AllItems(Handle inventory) {
    return Items(inventory, [](auto&, auto&) { return true; });
}
std::vector<Handle> ItemsOfKind(Handle inventory, Utf8 id) {
    return Items(inventory, [&](auto& item, auto&) { return id && item.kind == id; });
}
std::vector<Handle> ItemsOfGroup(Handle inventory, Utf8 group) {
    return Items(inventory, [&](auto&, auto& kind) { return group && kind.group == group; });
}

/// All slots if `group` is nothing.
std::vector<Handle> Slots(Handle inventory, const std::optional<std::string>& group = {}) {
    return WithListed(inventory, Kind::Inventory, &Catalogue::inventories,
                      [&](Device&, const InventoryDefinition& definition) {
                          std::vector<Handle> found;
                          for (const SlotDefinition& slot : definition.slots) {
                              if (!group || slot.group == *group)
                                  found.push_back(TokenOf(Kind::Slot, &slot, definition.id));
                          }
                          return found;
                      });
}

template <class Body>
auto WithSlot(Handle slot, Body body) {
    const auto find = [](Device& device, const Token& token) {
        const InventoryDefinition* inventory =
            WithId(device.economy.catalogue.inventories, token.scope);
        return inventory ? WithId(inventory->slots, token.id) : nullptr;
    };
    return EnterWith(slot, Kind::Slot, find, body);
}

/// Takes the item out of a slot. A default item stays, since it would only come back.
bool Vacate(Handle handle, std::string_view action, void (Ledger::*remove)(OwnedItem&)) {
    return WithSlot(handle, [&](Device& device, const SlotDefinition& slot) {
        return device.economy.Change(NoteOf(action, slot.id), [&](Ledger& ledger) {
            OwnedItem* item = ledger.InSlot(AsToken(handle, Kind::Slot)->scope, slot.id);
            if (!item || item->kind == slot.defaultItem) return false;
            (ledger.*remove)(*item);
            return true;
        });
    });
}

}  // namespace

Handle zqEconomyInventory_getRootInventory() {
    return ListedAt(Kind::Inventory, &Catalogue::inventories, 0);
}
int32_t zqEconomyInventory_getInventoryCount() {
    return Saturated(CountListed(&Catalogue::inventories) - 1);
}
Handle zqEconomyInventory_getInventoryByIndex(int32_t index) {
    return index < 0 ? nullptr
                     : ListedAt(Kind::Inventory, &Catalogue::inventories, int64_t{index} + 1);
}
Handle zqEconomyInventory_getInventoryByID(Utf8 id) {
    return ListedWithId(Kind::Inventory, &Catalogue::inventories, id);
}
Utf8 zqEconomyInventory_getID(Handle inventory) {
    return IdOf(inventory, Kind::Inventory);
}

Bool zqEconomyInventory_hasItemByID(Handle inventory, Utf8 id) {
    return !ItemsOfKind(inventory, id).empty();
}

Bool zqEconomyInventory_hasItemByIDEquipped(Handle inventory, Utf8 id, Bool recursive) {
    return id &&
           !Items(
                inventory, [&](auto& item, auto&) { return item.kind == id && !item.slot.empty(); },
                recursive)
                .empty();
}

Bool zqEconomyInventory_hasItemByIDEquippedInSlotByID(Handle inventory, Utf8 id, Utf8 slot) {
    return id && slot && *slot && !Items(inventory, [&](auto& item, auto&) {
                                       return item.kind == id && item.slot == slot;
                                   }).empty();
}

Bool zqEconomyInventory_hasItemByIDDelivered(Handle inventory, Utf8 id) {
    return id && !Items(inventory, [&](auto& item, auto&) {
                      return item.kind == id && item.delivered;
                  }).empty();
}

Bool zqEconomyInventory_consumeEquipped(Handle inventory, Utf8 units) {
    return Enter(inventory, Kind::Inventory, [&](Device& device, const Token& token) {
        return device.economy.Change(NoteOf("consume", TextOf(units)), [&](Ledger& ledger) {
            return ledger.ConsumeEquipped(token.id, TextOf(units));
        });
    });
}

int32_t zqEconomyInventory_getVirtualItemCount(Handle inventory) {
    return CountOf(AllItems(inventory));
}
Handle zqEconomyInventory_getVirtualItemByIndex(Handle inventory, int32_t index) {
    return HandleAt(AllItems(inventory), index);
}
Handle zqEconomyInventory_getVirtualItemByID(Handle inventory, Utf8 id) {
    return HandleAt(ItemsOfKind(inventory, id), 0);
}
int32_t zqEconomyInventory_getVirtualItemCountByItemID(Handle inventory, Utf8 id) {
    return CountOf(ItemsOfKind(inventory, id));
}
Handle zqEconomyInventory_getVirtualItemByIDAndIndex(Handle inventory, Utf8 id, int32_t index) {
    return HandleAt(ItemsOfKind(inventory, id), index);
}
int32_t zqEconomyInventory_getVirtualItemCountByGroup(Handle inventory, Utf8 group) {
    return CountOf(ItemsOfGroup(inventory, group));
}
Handle zqEconomyInventory_getVirtualItemByGroupAndIndex(Handle inventory, Utf8 group,
                                                        int32_t index) {
    return HandleAt(ItemsOfGroup(inventory, group), index);
}

int32_t zqEconomyInventory_getInventorySlotCount(Handle inventory) {
    return CountOf(Slots(inventory));
}
Handle zqEconomyInventory_getInventorySlotByIndex(Handle inventory, int32_t index) {
    return HandleAt(Slots(inventory), index);
}
int32_t zqEconomyInventory_getInventorySlotCountByGroup(Handle inventory, Utf8 group) {
    return CountOf(Slots(inventory, TextOf(group)));
}
Handle zqEconomyInventory_getInventorySlotByGroupAndIndex(Handle inventory, Utf8 group,
                                                          int32_t index) {
    return HandleAt(Slots(inventory, TextOf(group)), index);
}

Handle zqEconomyInventory_getInventorySlotByID(Handle inventory, Utf8 slot) {
    return WithListed(inventory, Kind::Inventory, &Catalogue::inventories,
                      [&](Device&, const InventoryDefinition& definition) {
                          return TokenOf(Kind::Slot, WithId(definition.slots, TextOf(slot)),
                                         definition.id);
                      });
}

Utf8 zqEconomyInventorySlot_getID(Handle slot) {
    return IdOf(slot, Kind::Slot);
}
Utf8 zqEconomyInventorySlot_getItemGroupID(Handle slot) {
    return WithSlot(
        slot, [](Device&, const SlotDefinition& definition) { return LendUtf8(definition.group); });
}
Bool zqEconomyInventorySlot_isEmpty(Handle slot) {
    return AsToken(slot, Kind::Slot) && !zqEconomyInventorySlot_getCurrentItem(slot);
}
Bool zqEconomyInventorySlot_hasDefaultItemDefinition(Handle slot) {
    return zqEconomyInventorySlot_getDefaultItemInfo(slot) != nullptr;
}
Handle zqEconomyInventorySlot_getDefaultItemInfo(Handle slot) {
    return TokenIfAny(Kind::ItemInfo, WithSlot(slot, &SlotDefinition::defaultItem));
}

Handle zqEconomyInventorySlot_getCurrentItem(Handle slot) {
    return Enter(slot, Kind::Slot, [](Device& device, const Token& token) {
        const Ledger ledger = device.economy.View();
        const OwnedItem* item = ledger.InSlot(token.scope, token.id);
        return item ? ledger.HandleOf(*item) : nullptr;
    });
}

Bool zqEconomyInventorySlot_equipItem(Handle handle, Handle item) {
    const Token* token = AsToken(item, Kind::Item);
    return token && WithSlot(handle, [&](Device& device, const SlotDefinition& slot) {
               return device.economy.Change(NoteOf("equip", token->id), [&](Ledger& ledger) {
                   OwnedItem* owned = ledger.ItemOf(*token);
                   return owned && ledger.Equip(*owned, AsToken(handle, Kind::Slot)->scope, slot);
               });
           });
}

Bool zqEconomyInventorySlot_unequipItem(Handle slot) {
    return Vacate(slot, "unequip", &Ledger::Unequip);
}
Bool zqEconomyInventorySlot_burnItem(Handle slot) {
    return Vacate(slot, "burn", &Ledger::Burn);
}

}  // namespace Tolvane::Native
