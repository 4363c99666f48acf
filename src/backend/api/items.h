/*
 * Declares the C calls for the catalogue's item definitions and for the items that an inventory
 * owns. A definition is found by ID or by group and index, and is passed with an inventory to the
 * buy and gift calls, which hand back the owned item through `newItem`. That handle goes to the
 * zqEconomyVirtualItem_ calls, and zqEconomyVirtualItem_getInfo leads back to the definition. Both
 * kinds are plain `Handle`, so the compiler does not tell them apart.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// Item definitions
Handle zqEconomyVirtualItemInfo_getVirtualItemInfoByID(Utf8 id);
Handle zqEconomyVirtualItemInfo_getVirtualItemInfoByGroupAndIndex(Utf8 group, int32_t index);
int32_t zqEconomyVirtualItemInfo_getVirtualItemInfoCountInGroup(Utf8 group);
int32_t zqEconomyVirtualItemInfo_getGroupCount();
Utf8 zqEconomyVirtualItemInfo_getGroupIDByIndex(int32_t index);
Utf8 zqEconomyVirtualItemInfo_getID(Handle info);
Utf8 zqEconomyVirtualItemInfo_getItemGroupID(Handle info);
Bool zqEconomyVirtualItemInfo_isConsumable(Handle info);
Utf8 zqEconomyVirtualItemInfo_getConsumptionUnits(Handle info);
int32_t zqEconomyVirtualItemInfo_getConsumableLife(Handle info);
Handle zqEconomyVirtualItemInfo_getPurchaseCurrency(Handle info);
// Decides which price calls fit: the single amount goes with zqEconomyVirtualItemInfo_buy, the Min
// and Max pair with zqEconomyVirtualItemInfo_buyVariable, where the caller names the cost.
Bool zqEconomyVirtualItemInfo_isVariablePrice(Handle info);
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmount(Handle info);
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMin(Handle info);
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMax(Handle info);
Handle zqEconomyVirtualItemInfo_getRushCurrency(Handle info);
Bool zqEconomyVirtualItemInfo_isOnSale(Handle info);
int32_t zqEconomyVirtualItemInfo_getLevelAvailableAt(Handle info);
int32_t zqEconomyVirtualItemInfo_getInventorySlotCount(Handle info);
float zqEconomyVirtualItemInfo_getXPMultiplier(Handle info);
float zqEconomyVirtualItemInfo_getCurrencyMultiplier(Handle info, Utf8 currency);
int32_t zqEconomyVirtualItemInfo_getCurrencyBonus(Handle info, Utf8 currency);
const int32_t* zqEconomyVirtualItemInfo_getGamePerformanceData(Handle info, int32_t* length);
int32_t zqEconomyVirtualItemInfo_getDeliveryTime(Handle info);
Bool zqEconomyVirtualItemInfo_isMultipleOwnershipAllowed(Handle info);
Bool zqEconomyVirtualItemInfo_hasDeliveryTimeReduction(Handle info);
Utf8 zqEconomyVirtualItemInfo_getDeliveryReductionGroupID(Handle info);
float zqEconomyVirtualItemInfo_getDeliveryReductionMultiplier(Handle info);
int32_t zqEconomyVirtualItemInfo_getIAPCount(Handle info);
Handle zqEconomyVirtualItemInfo_getIAPByIndex(Handle info, int32_t index);

// Acquiring is stored before the call returns. `autoEquip` puts the item, once it is delivered,
// into a free slot of its group. `overwrite` lets it take an occupied slot, and replace the copy of
// an item that can be owned only once.
Bool zqEconomyVirtualItemInfo_canBuy(Handle info, Handle inventory);
Bool zqEconomyVirtualItemInfo_buy(Handle info, Handle inventory, Bool overwrite, Bool autoEquip,
                                  Handle* newItem, Utf8 trackingID);
Bool zqEconomyVirtualItemInfo_buyVariable(Handle info, int32_t cost, Handle inventory,
                                          Bool overwrite, Bool autoEquip, Handle* newItem,
                                          Utf8 trackingID);
// Takes no cost, and adds `overrideDependency`, which the two buy calls lack. It comes third in a
// row of arguments of the same type, so swapping any of them still compiles.
Bool zqEconomyVirtualItemInfo_gift(Handle info, Handle inventory, Bool overwrite, Bool autoEquip,
                                   Bool overrideDependency, Handle* newItem, Utf8 trackingID);

// Owned items. The handle of one that is gone stays readable and is never given to another.
Handle zqEconomyVirtualItem_getInfo(Handle item);
Handle zqEconomyVirtualItem_getInventory(Handle item);
int32_t zqEconomyVirtualItem_getRemainingConsumableLife(Handle item);
// An item can be owned before it is delivered, and equipping by `autoEquip` waits for the
// delivery. A new handle is therefore no proof that the item is ready for use;
// zqEconomyVirtualItem_isDelivered tells.
int32_t zqEconomyVirtualItem_getRemainingDeliveryTime(Handle item);
Bool zqEconomyVirtualItem_isDelivered(Handle item);
Bool zqEconomyVirtualItem_isEquipped(Handle item);
Bool zqEconomyVirtualItem_canRushBuy(Handle item);
Bool zqEconomyVirtualItem_rushBuy(Handle item, Utf8 trackingID);
// Returns nothing, unlike zqEconomyVirtualItem_rushBuy, so a caller who needs the outcome has to
// ask zqEconomyVirtualItem_isDelivered afterwards.
void zqEconomyVirtualItem_forceDelivery(Handle item);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
