/*
 * Serves the definitions of item kinds and the calls that buy or gift an item of a kind.
 * Definitions are kept in an application-wide cache by id, and lookups by group and index draw on
 * it too, so a kind has the same wrapper whichever way it is found. Buying and gifting share
 * VirtualItem::Acquire and differ in the entry point and the event. Groups are made on demand, and
 * each keeps its own list by index.
 */
#include "sdk/economy/virtual_item_info.h"

#include "engine/core/per_application.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"

namespace Tolvane::Economy {

using Helpers::Exceptions::CheckIndex;
using Group = VirtualItemInfoCollection::VirtualItemInfoGroup;

namespace {

// Returned by reference, and to be used that way: a copy would take in new wrappers and lose them
// again.
auto& DefinitionCache() {
    return Engine::PerApplication<ObjectStringDictionaryCache<VirtualItemInfo>>();
}
auto& ItemGroups() {
    return Engine::PerApplication<DictionaryCache<std::string, std::shared_ptr<Group>>>();
}

}  // namespace

Currency::CurrencyPairVariable VirtualItemInfo::PurchaseCurrency() const {
    auto currency = CurrencyCollection::GetOrSetCurrency(
        Native::zqEconomyVirtualItemInfo_getPurchaseCurrency(_ptr));
    // A fixed price has one amount and a variable one has two ends: a fixed 100 gives {currency,
    // 100}, while a price from 50 to 200 gives {currency, {50, 200}}.
    if (!Native::zqEconomyVirtualItemInfo_isVariablePrice(_ptr))
        return {currency, Native::zqEconomyVirtualItemInfo_getPurchaseCurrencyAmount(_ptr)};
    return {currency,
            {Native::zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMin(_ptr),
             Native::zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMax(_ptr)}};
}

std::vector<int> VirtualItemInfo::GamePerformanceData() const {
    int32_t length = 0;
    const int32_t* values = Native::zqEconomyVirtualItemInfo_getGamePerformanceData(_ptr, &length);
    // Copies the array, so the result does not depend on the library's memory. A length of 0 gives
    // an empty vector even if the pointer is null, since adding 0 to a null pointer is allowed.
    return std::vector<int>(values, values + length);
}

NullableText VirtualItemInfo::ConsumptionUnits() const {
    // Tested first, so a kind that is not consumable has no units, whatever the library holds for
    // it.
    if (!IsConsumable()) return std::nullopt;
    const NullableText units =
        BorrowedUtf8(Native::zqEconomyVirtualItemInfo_getConsumptionUnits(_ptr));
    return units == "_Minutes_" ? "Seconds" : units;
}

bool VirtualItemInfo::CanBuy(InventoryPtr inventory) const {
    // A null inventory throws here; it is not answered with false.
    return Native::zqEconomyVirtualItemInfo_canBuy(_ptr, Inventory::PtrOf(inventory));
}

bool VirtualItemInfo::Buy(InventoryPtr inventory, bool overwrite, bool autoEquip,
                          Text entityTrackingID) {
    std::shared_ptr<VirtualItem> item;
    // The pointer to the new item is dropped on return, but handlers of OnBuy still receive the
    // item.
    return Buy(item, inventory, overwrite, autoEquip, entityTrackingID);
}

bool VirtualItemInfo::Buy(NewItem newItem, InventoryPtr inventory, bool overwrite, bool autoEquip,
                          Text entityTrackingID) {
    // Acquire runs the lambda before it returns, so the arguments can be captured by reference. A
    // null inventory throws inside it, ahead of the native call, and leaves newItem as it was.
    return VirtualItem::Acquire(newItem, &VirtualItem::StaticEvents::OnBuy, [&](Handle* item) {
        return Native::zqEconomyVirtualItemInfo_buy(_ptr, Inventory::PtrOf(inventory), overwrite,
                                                    autoEquip, item, entityTrackingID);
    });
}

bool VirtualItemInfo::BuyVariable(int cost, InventoryPtr inventory, bool overwrite, bool autoEquip,
                                  Text entityTrackingID) {
    std::shared_ptr<VirtualItem> item;
    return BuyVariable(item, cost, inventory, overwrite, autoEquip, entityTrackingID);
}

bool VirtualItemInfo::BuyVariable(NewItem newItem, int cost, InventoryPtr inventory, bool overwrite,
                                  bool autoEquip, Text entityTrackingID) {
    // The cost is passed on as the caller gave it, and the entry point's answer decides whether
    // OnBuy is raised.
    return VirtualItem::Acquire(newItem, &VirtualItem::StaticEvents::OnBuy, [&](Handle* item) {
        return Native::zqEconomyVirtualItemInfo_buyVariable(
            _ptr, cost, Inventory::PtrOf(inventory), overwrite, autoEquip, item, entityTrackingID);
    });
}

bool VirtualItemInfo::Gift(InventoryPtr inventory, bool overwrite, bool autoEquip,
                           bool overrideDependency, Text entityTrackingID) {
    std::shared_ptr<VirtualItem> item;
    return Gift(item, inventory, overwrite, autoEquip, overrideDependency, entityTrackingID);
}

bool VirtualItemInfo::Gift(NewItem newItem, InventoryPtr inventory, bool overwrite, bool autoEquip,
                           bool overrideDependency, Text entityTrackingID) {
    // The path is that of a purchase, but the event is OnGift, so handlers of OnBuy do not hear of
    // gifts from here.
    return VirtualItem::Acquire(newItem, &VirtualItem::StaticEvents::OnGift, [&](Handle* item) {
        return Native::zqEconomyVirtualItemInfo_gift(_ptr, Inventory::PtrOf(inventory), overwrite,
                                                     autoEquip, overrideDependency, item,
                                                     entityTrackingID);
    });
}

int VirtualItemInfo::InAppPurchaseCount() {
    return _inAppPurchaseCache.Count(
        [this] { return Native::zqEconomyVirtualItemInfo_getIAPCount(_ptr); });
}

std::shared_ptr<VirtualItemInAppPurchase> VirtualItemInfo::GetInAppPurchase(int index) {
    // Comes before the cache is asked, so an index out of range reaches neither the cache nor the
    // entry point.
    CheckIndex(index, InAppPurchaseCount());
    return _inAppPurchaseCache.GetOrSetCachedObject(index, [&] {
        return InAppPurchase::Wrap<VirtualItemInAppPurchase>(
            Native::zqEconomyVirtualItemInfo_getIAPByIndex(_ptr, index));
    });
}

Objects<VirtualItemInAppPurchase> VirtualItemInfo::InAppPurchases() {
    // Both lambdas hold a plain this, so the info has to outlive the sequence.
    return Indexed([this] { return InAppPurchaseCount(); },
                   [this](int index) { return GetInAppPurchase(index); });
}

std::string VirtualItemInfo::ToString() const {
    const std::vector<int> values = GamePerformanceData();
    // An empty list is shown as null rather than as empty text; the values 4 and 7 become "4, 7".
    const NullableText data =
        values.empty() ? NullableText() : fmt::to_string(fmt::join(values, ", "));
    return Helpers::ToStringParams(
        *this, {{"ID", ID()},
                {"ItemGroupID", ItemGroupID()},
                {"ConsumptionUnits", ConsumptionUnits()},
                {"PurchaseCurrency", PurchaseCurrency()},
                {"RushCurrency", Helpers::IdOrNull(RushCurrency())},
                {"IsOnSale", IsOnSale()},
                {"IsConsumable", IsConsumable()},
                {"ConsumableLife", ConsumableLife()},
                {"LevelAvailableAt", LevelAvailableAt()},
                {"InventorySlotCount", InventorySlotCount()},
                {"XPMultiplier", XPMultiplier()},
                {"GamePerformanceData", data},
                {"DeliveryTime", DeliveryTime()},
                {"IsMultipleOwnershipAllowed", IsMultipleOwnershipAllowed()},
                {"HasDeliveryTimeReduction", HasDeliveryTimeReduction()},
                {"DeliveryTimeReductionGroupID", DeliveryTimeReductionGroupID()},
                {"DeliveryTimeReductionMultiplier", DeliveryTimeReductionMultiplier()}});
}

int Group::VirtualItemInfoCount() {
    return _listCache.Count([this] {
        return Call(Native::zqEconomyVirtualItemInfo_getVirtualItemInfoCountInGroup,
                    GroupID.c_str());
    });
}

std::shared_ptr<VirtualItemInfo> Group::GetVirtualItemInfo(int index) {
    CheckIndex(index, VirtualItemInfoCount());
    return _listCache.GetOrSetCachedObject(index, [&] {
        // This name is found in VirtualItemInfoCollection, because the group is a class nested in
        // it. The group's list thus holds the shared wrapper and not one of its own.
        return GetOrSetVirtualItemInfo(
            Native::zqEconomyVirtualItemInfo_getVirtualItemInfoByGroupAndIndex(GroupID.c_str(),
                                                                               index));
    });
}

// The iterator rests on lambdas that hold a plain this, so the group has to stay alive until a
// loop over it ends.
Objects<VirtualItemInfo>::Iterator Group::begin() {
    return Indexed([this] { return VirtualItemInfoCount(); },
                   [this](int index) { return GetVirtualItemInfo(index); })
        .begin();
}

std::shared_ptr<VirtualItemInfo> VirtualItemInfoCollection::GetVirtualItemInfo(
    const std::string& id) {
    return DefinitionCache().GetOrFind(id, "id", [](Native::Utf8 name) {
        return Call(Native::zqEconomyVirtualItemInfo_getVirtualItemInfoByID, name);
    });
}

std::shared_ptr<VirtualItemInfo> VirtualItemInfoCollection::GetOrSetVirtualItemInfo(Handle ptr) {
    return DefinitionCache().GetOrWrap(ptr);
}
int VirtualItemInfoCollection::VirtualItemGroupCount() {
    return Call(Native::zqEconomyVirtualItemInfo_getGroupCount);
}

std::shared_ptr<Group> VirtualItemInfoCollection::GetVirtualItemInfoGroup(
    const std::string& groupID) {
    // The id is not checked with the library, so an unknown one makes a group too. Later calls
    // with the same id find that group in the cache, along with the list it has filled.
    return ItemGroups().GetOrSetCachedObject(groupID,
                                             [&] { return std::make_shared<Group>(groupID); });
}

std::shared_ptr<Group> VirtualItemInfoCollection::GetVirtualItemInfoGroup(int groupIndex) {
    const NullableText id =
        BorrowedUtf8(Call(Native::zqEconomyVirtualItemInfo_getGroupIDByIndex, groupIndex));
    // There is no range check here, unlike in the other lookups by index: where the library has no
    // id for the index, the result is null. Going on by id gives the same group object as a lookup
    // by id.
    return id ? GetVirtualItemInfoGroup(*id) : nullptr;
}

Objects<Group> VirtualItemInfoCollection::VirtualItemGroups() {
    // The lambda is needed to choose the int overload, since the bare name could also mean the
    // lookup by id.
    return Indexed(VirtualItemGroupCount, [](int index) { return GetVirtualItemInfoGroup(index); });
}

}  // namespace Tolvane::Economy
