#include "backend/api/items.h"
#include "backend/economy/catalogue_entries.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Definition = const ItemDefinition&;

template <class Body>
auto WithInfo(Handle info, Body body) {
    return EnterWith(
        info, Kind::ItemInfo,
        [](Device& device, const Token& token) {
            return device.economy.catalogue.FindItem(token.id);
        },
        body);
}

template <class Body>
auto WithItem(Handle item, Body body) {
    return EnterWith(
        item, Kind::Item,
        [](Device& device, const Token& token) { return device.economy.View().ItemOf(token); },
        body);
}

/// Asks the ledger about an item.
template <class Question>
auto Ask(Handle item, Question question) {
    return WithItem(item, [&](Device& device, const OwnedItem& owned) {
        return std::invoke(question, device.economy.View(), owned);
    });
}

template <class Work>
bool ChangeItem(Handle item, std::string_view action, Utf8 trackingID, Work work) {
    return Enter(item, Kind::Item, [&](Device& device, const Token& token) {
        return device.economy.Change(NoteOf(action, token.id, trackingID), [&](Ledger& ledger) {
            OwnedItem* owned = ledger.ItemOf(token);
            return owned && work(ledger, *owned);
        });
    });
}

std::vector<std::string> ItemsOfGroup(Utf8 id) {
    return WithCatalogue([&](const Catalogue& catalogue) {
        const ItemGroup* group = WithId(catalogue.groups, TextOf(id));
        return group ? group->items : std::vector<std::string>();
    });
}

Price PriceOf(Handle info) {
    return WithInfo(info, &ItemDefinition::price);
}
Utf8 LendIfAny(const std::string& text) {
    return text.empty() ? nullptr : LendUtf8(text);
}

}  // namespace

Handle zqEconomyVirtualItemInfo_getVirtualItemInfoByID(Utf8 id) {
    return WithCatalogue([&](const Catalogue& catalogue) {
        return TokenOf(Kind::ItemInfo, catalogue.FindItem(TextOf(id)));
    });
}

Handle zqEconomyVirtualItemInfo_getVirtualItemInfoByGroupAndIndex(Utf8 group, int32_t index) {
    const auto items = ItemsOfGroup(group);
    return TokenOf(Kind::ItemInfo, At(items, index));
}

int32_t zqEconomyVirtualItemInfo_getVirtualItemInfoCountInGroup(Utf8 group) {
    return CountOf(ItemsOfGroup(group));
}
int32_t zqEconomyVirtualItemInfo_getGroupCount() {
    return CountListed(&Catalogue::groups);
}

Utf8 zqEconomyVirtualItemInfo_getGroupIDByIndex(int32_t index) {
    return WithCatalogue([&](const Catalogue& catalogue) {
        const ItemGroup* group = At(catalogue.groups, index);
        return group ? LendUtf8(group->id) : nullptr;
    });
}

Utf8 zqEconomyVirtualItemInfo_getID(Handle info) {
    return IdOf(info, Kind::ItemInfo);
}
Utf8 zqEconomyVirtualItemInfo_getItemGroupID(Handle info) {
    return LendIfAny(WithInfo(info, &ItemDefinition::group));
}
Bool zqEconomyVirtualItemInfo_isConsumable(Handle info) {
    return WithInfo(info, &ItemDefinition::IsConsumable);
}
Utf8 zqEconomyVirtualItemInfo_getConsumptionUnits(Handle info) {
    return LendIfAny(WithInfo(info, &ItemDefinition::units));
}
int32_t zqEconomyVirtualItemInfo_getConsumableLife(Handle info) {
    return WithInfo(info, &ItemDefinition::life);
}
Handle zqEconomyVirtualItemInfo_getPurchaseCurrency(Handle info) {
    return TokenIfAny(Kind::Currency, PriceOf(info).currency);
}
Bool zqEconomyVirtualItemInfo_isVariablePrice(Handle info) {
    return PriceOf(info).least != PriceOf(info).most;
}
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmount(Handle info) {
    return PriceOf(info).most;
}
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMin(Handle info) {
    return PriceOf(info).least;
}
int32_t zqEconomyVirtualItemInfo_getPurchaseCurrencyAmountVariableMax(Handle info) {
    return PriceOf(info).most;
}
Handle zqEconomyVirtualItemInfo_getRushCurrency(Handle info) {
    return TokenIfAny(Kind::Currency, WithInfo(info, &ItemDefinition::rushCurrency));
}
Bool zqEconomyVirtualItemInfo_isOnSale(Handle info) {
    return WithInfo(info, &ItemDefinition::onSale);
}
int32_t zqEconomyVirtualItemInfo_getLevelAvailableAt(Handle info) {
    return WithInfo(info, &ItemDefinition::level);
}
float zqEconomyVirtualItemInfo_getXPMultiplier(Handle info) {
    return WithInfo(info, &ItemDefinition::xpMultiplier);
}
int32_t zqEconomyVirtualItemInfo_getDeliveryTime(Handle info) {
    return WithInfo(info, &ItemDefinition::deliverySeconds);
}
Bool zqEconomyVirtualItemInfo_isMultipleOwnershipAllowed(Handle info) {
    return WithInfo(info, &ItemDefinition::ownership) != ItemDefinition::Ownership::Once;
}
Bool zqEconomyVirtualItemInfo_hasDeliveryTimeReduction(Handle info) {
    return !WithInfo(info, &ItemDefinition::speedsUpGroup).empty();
}
Utf8 zqEconomyVirtualItemInfo_getDeliveryReductionGroupID(Handle info) {
    return LendIfAny(WithInfo(info, &ItemDefinition::speedsUpGroup));
}
float zqEconomyVirtualItemInfo_getDeliveryReductionMultiplier(Handle info) {
    return WithInfo(info, &ItemDefinition::deliveryMultiplier);
}
int32_t zqEconomyVirtualItemInfo_getIAPCount(Handle info) {
    return CountOf(WithInfo(info, &ItemDefinition::products));
}

// The slots of the root inventory that take the item.
int32_t zqEconomyVirtualItemInfo_getInventorySlotCount(Handle info) {
    return WithInfo(info, [](Device& device, Definition kind) {
        return Saturated(std::ranges::count(device.economy.catalogue.Root().slots, kind.group,
                                            &SlotDefinition::group));
    });
}

float zqEconomyVirtualItemInfo_getCurrencyMultiplier(Handle info, Utf8 currency) {
    return WithInfo(info,
                    [&](Device&, Definition kind) { return kind.MultiplierFor(TextOf(currency)); });
}
int32_t zqEconomyVirtualItemInfo_getCurrencyBonus(Handle info, Utf8 currency) {
    return WithInfo(info,
                    [&](Device&, Definition kind) { return kind.BonusFor(TextOf(currency)); });
}

const int32_t* zqEconomyVirtualItemInfo_getGamePerformanceData(Handle info, int32_t* length) {
    const auto data = WithInfo(info, [](Device&, Definition kind) { return std::span(kind.data); });
    Put(length, data.size());
    return data.empty() ? nullptr : data.data();
}

Handle zqEconomyVirtualItemInfo_getIAPByIndex(Handle info, int32_t index) {
    return WithInfo(info, [&](Device&, Definition kind) {
        return TokenOf(Kind::Product, At(kind.products, index));
    });
}

Bool zqEconomyVirtualItemInfo_canBuy(Handle info, Handle inventory) {
    return AsToken(inventory, Kind::Inventory) &&
           WithInfo(info, [](Device& device, Definition kind) {
               const Ledger ledger = device.economy.View();
               return ledger.CanPay(kind.price.currency, kind.price.least) &&
                      ledger.MayOwn(kind, false) && ledger.MeetsRequirements(kind);
           });
}

Bool zqEconomyVirtualItemInfo_buy(Handle info, Handle inventory, Bool overwrite, Bool autoEquip,
                                  Handle* newItem, Utf8 trackingID) {
    return zqEconomyVirtualItemInfo_buyVariable(info, PriceOf(info).most, inventory, overwrite,
                                                autoEquip, newItem, trackingID);
}

Bool zqEconomyVirtualItemInfo_buyVariable(Handle info, int32_t cost, Handle inventory,
                                          Bool overwrite, Bool autoEquip, Handle* newItem,
                                          Utf8 trackingID) {
    return WithInfo(info, [&](Device& device, Definition kind) {
        if (cost < kind.price.least || cost > kind.price.most) return false;
        return AcquireInto(device, NoteOf("buy", kind.id, trackingID), inventory, overwrite,
                           autoEquip, newItem, [&](Ledger& ledger, const Placement& placement) {
                               return ledger.MeetsRequirements(kind)
                                          ? ledger.Buy(kind, kind.price.currency, cost, placement)
                                          : nullptr;
                           });
    });
}

Bool zqEconomyVirtualItemInfo_gift(Handle info, Handle inventory, Bool overwrite, Bool autoEquip,
                                   Bool overrideDependency, Handle* newItem, Utf8 trackingID) {
    return WithInfo(info, [&](Device& device, Definition kind) {
        return AcquireInto(device, NoteOf("gift", kind.id, trackingID), inventory, overwrite,
                           autoEquip, newItem, [&](Ledger& ledger, const Placement& placement) {
                               return overrideDependency || ledger.MeetsRequirements(kind)
                                          ? ledger.Acquire(kind, placement)
                                          : nullptr;
                           });
    });
}

Handle zqEconomyVirtualItem_getInfo(Handle item) {
    return TokenIfAny(Kind::ItemInfo, TextOf(IdOf(item, Kind::Item)));
}

Handle zqEconomyVirtualItem_getInventory(Handle item) {
    return Enter(item, Kind::Item, [](Device&, const Token& token) {
        return TokenFor(Kind::Inventory, Ledger::InventoryOf(token));
    });
}

int32_t zqEconomyVirtualItem_getRemainingConsumableLife(Handle item) {
    return Ask(item, &Ledger::RemainingLife);
}
int32_t zqEconomyVirtualItem_getRemainingDeliveryTime(Handle item) {
    return Ask(item, &Ledger::SecondsToDelivery);
}
Bool zqEconomyVirtualItem_isDelivered(Handle item) {
    return AsToken(item, Kind::Item) && Ask(item, &Ledger::SecondsToDelivery) == 0;
}
Bool zqEconomyVirtualItem_isEquipped(Handle item) {
    return !WithItem(item, &OwnedItem::slot).empty();
}
Bool zqEconomyVirtualItem_canRushBuy(Handle item) {
    return Ask(item, &Ledger::CanRush);
}
Bool zqEconomyVirtualItem_rushBuy(Handle item, Utf8 trackingID) {
    return ChangeItem(item, "rush", trackingID, std::mem_fn(&Ledger::Rush));
}

void zqEconomyVirtualItem_forceDelivery(Handle item) {
    ChangeItem(item, "deliver", nullptr, [](Ledger& ledger, OwnedItem& owned) {
        ledger.Deliver(owned);
        return true;
    });
}

}  // namespace Tolvane::Native
