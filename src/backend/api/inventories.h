#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

Handle zqEconomyInventory_getRootInventory();
/// Counts the inventories besides the root.
int32_t zqEconomyInventory_getInventoryCount();
Handle zqEconomyInventory_getInventoryByIndex(int32_t index);
Handle zqEconomyInventory_getInventoryByID(Utf8 id);

Utf8 zqEconomyInventory_getID(Handle inventory);
Bool zqEconomyInventory_hasItemByID(Handle inventory, Utf8 item);
/// A recursive search from the root looks into the other inventories too.
Bool zqEconomyInventory_hasItemByIDEquipped(Handle inventory, Utf8 item, Bool recursive);
Bool zqEconomyInventory_hasItemByIDEquippedInSlotByID(Handle inventory, Utf8 item, Utf8 slot);
Bool zqEconomyInventory_hasItemByIDDelivered(Handle inventory, Utf8 item);
/// Takes one unit from each equipped consumable that counts in these units.
Bool zqEconomyInventory_consumeEquipped(Handle inventory, Utf8 units);

// Items are listed in the order in which they were acquired.
int32_t zqEconomyInventory_getVirtualItemCount(Handle inventory);
Handle zqEconomyInventory_getVirtualItemByIndex(Handle inventory, int32_t index);
Handle zqEconomyInventory_getVirtualItemByID(Handle inventory, Utf8 item);
int32_t zqEconomyInventory_getVirtualItemCountByItemID(Handle inventory, Utf8 item);
Handle zqEconomyInventory_getVirtualItemByIDAndIndex(Handle inventory, Utf8 item, int32_t index);
int32_t zqEconomyInventory_getVirtualItemCountByGroup(Handle inventory, Utf8 group);
Handle zqEconomyInventory_getVirtualItemByGroupAndIndex(Handle inventory, Utf8 group,
                                                        int32_t index);

// Slots are listed in the catalogue's order.
int32_t zqEconomyInventory_getInventorySlotCount(Handle inventory);
Handle zqEconomyInventory_getInventorySlotByIndex(Handle inventory, int32_t index);
Handle zqEconomyInventory_getInventorySlotByID(Handle inventory, Utf8 slot);
int32_t zqEconomyInventory_getInventorySlotCountByGroup(Handle inventory, Utf8 group);
Handle zqEconomyInventory_getInventorySlotByGroupAndIndex(Handle inventory, Utf8 group,
                                                          int32_t index);

Utf8 zqEconomyInventorySlot_getID(Handle slot);
Utf8 zqEconomyInventorySlot_getItemGroupID(Handle slot);
Bool zqEconomyInventorySlot_isEmpty(Handle slot);
Handle zqEconomyInventorySlot_getCurrentItem(Handle slot);
Bool zqEconomyInventorySlot_hasDefaultItemDefinition(Handle slot);
Handle zqEconomyInventorySlot_getDefaultItemInfo(Handle slot);
Bool zqEconomyInventorySlot_equipItem(Handle slot, Handle item);
Bool zqEconomyInventorySlot_unequipItem(Handle slot);
Bool zqEconomyInventorySlot_burnItem(Handle slot);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
