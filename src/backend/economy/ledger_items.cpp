#include <algorithm>

#include "backend/core/clock.h"
#include "backend/economy/ledger.h"

namespace Backend {

namespace {

template <class Test>
OwnedItem* FindItem(Holdings& holdings, Test test) {
    const auto found = std::ranges::find_if(holdings.items, test);
    return found == holdings.items.end() ? nullptr : &*found;
}

}  // namespace

const ItemDefinition& Ledger::KindOf(const OwnedItem& item) const {
    // An item that the catalogue has dropped is kept, in case it comes back, and does nothing.
    static const ItemDefinition withdrawn;
    const ItemDefinition* kind = catalogue.FindItem(item.kind);
    return kind ? *kind : withdrawn;
}

OwnedItem* Ledger::FirstOfKind(const std::string& kind) const {
    return FindItem(holdings, [&](const OwnedItem& item) { return item.kind == kind; });
}

OwnedItem* Ledger::InSlot(const std::string& inventory, const std::string& slot) const {
    return FindItem(holdings, [&](const OwnedItem& item) {
        return item.slot == slot && item.placement.inventory == inventory;
    });
}

std::vector<const ItemDefinition*> Ledger::EquippedKinds() const {
    std::vector<const ItemDefinition*> kinds;
    for (const OwnedItem& item : holdings.items) {
        if (!item.slot.empty()) kinds.push_back(&KindOf(item));
    }
    return kinds;
}

// The token names the item's kind and inventory, so that they can be read after it is gone.
Handle Ledger::HandleOf(const OwnedItem& item) const {
    return TokenFor(Kind::Item, item.kind, item.id, user + " " + item.placement.inventory);
}

std::string Ledger::InventoryOf(const Token& item) {
    return item.scope.substr(item.scope.find(' ') + 1);
}

OwnedItem* Ledger::ItemOf(const Token& token) const {
    OwnedItem* item = WithId(holdings.items, token.number);
    return item && item->kind == token.id && token.scope.starts_with(user) ? item : nullptr;
}

bool Ledger::MayOwn(const ItemDefinition& kind, bool overwrite) const {
    return kind.ownership != ItemDefinition::Ownership::Once || overwrite || !FirstOfKind(kind.id);
}

bool Ledger::MeetsRequirements(const ItemDefinition& kind) const {
    const auto isDependency = [&](const OwnedItem& item) {
        return item.kind == kind.dependency && item.delivered;
    };
    return LevelIndex() + 1 >= kind.level &&
           (kind.dependency.empty() || FindItem(holdings, isDependency));
}

Handle Ledger::Acquire(const ItemDefinition& kind, const Placement& placement) {
    if (!MayOwn(kind, placement.overwrite)) return nullptr;
    if (!MayOwn(kind, false)) Burn(*FirstOfKind(kind.id));

    double seconds = kind.deliverySeconds;
    for (const ItemDefinition* equipped : EquippedKinds()) {
        if (equipped->speedsUpGroup == kind.group)
            seconds *= std::min(equipped->deliveryMultiplier, 1.0f);
    }
    const OwnedItem item{.id = ++holdings.lastSerial,
                         .kind = kind.id,
                         .placement = placement,
                         .orderedAt = now,
                         .deliverySeconds = static_cast<int32_t>(std::round(seconds)),
                         .life = kind.life};
    Announce(EventID::Economy_OnVirtualItemGranted, HandleOf(item));
    if (kind.ownership != ItemDefinition::Ownership::Spent) {
        OwnedItem& kept = holdings.items.emplace_back(item);
        kept.delivered = kept.deliverySeconds == 0;
        if (kept.delivered) AutoEquip(kept);
    }
    return HandleOf(item);
}

Handle Ledger::Buy(const ItemDefinition& kind, const std::string& currency, int32_t cost,
                   const Placement& placement) {
    return Pay(currency, cost) ? Acquire(kind, placement) : nullptr;
}

int32_t Ledger::SecondsToDelivery(const OwnedItem& item) const {
    return item.delivered ? 0 : Saturated(item.orderedAt + item.deliverySeconds - now);
}

bool Ledger::CanRush(const OwnedItem& item) const {
    const std::string& currency = KindOf(item).rushCurrency;
    return !item.delivered && !currency.empty() &&
           CanPay(currency, RushPrice(Currency(currency), SecondsToDelivery(item)));
}

bool Ledger::Rush(OwnedItem& item) {
    if (!CanRush(item)) return false;
    const std::string& currency = KindOf(item).rushCurrency;
    Pay(currency, RushPrice(Currency(currency), SecondsToDelivery(item)));
    Deliver(item);
    return true;
}

void Ledger::Deliver(OwnedItem& item) {
    if (std::exchange(item.delivered, true)) return;
    Announce(EventID::Economy_OnVirtualItemDelivered, HandleOf(item));
    AutoEquip(item);
}

void Ledger::AutoEquip(OwnedItem& item) {
    const InventoryDefinition* inventory = WithId(catalogue.inventories, item.placement.inventory);
    if (!item.placement.autoEquip || !inventory) return;
    const SlotDefinition* firstOccupied = nullptr;
    for (const SlotDefinition& slot : inventory->slots) {
        if (slot.group != KindOf(item).group) continue;
        const OwnedItem* occupant = InSlot(inventory->id, slot.id);
        if (!occupant || occupant->kind == slot.defaultItem) {
            Equip(item, inventory->id, slot);
            return;
        }
        if (!firstOccupied) firstOccupied = &slot;
    }
    if (firstOccupied && item.placement.overwrite) Equip(item, inventory->id, *firstOccupied);
}

int32_t Ledger::RemainingLife(const OwnedItem& item) const {
    const bool runningDown = KindOf(item).IsTimed() && !item.slot.empty();
    return runningDown ? Saturated(item.life - (now - item.equippedAt)) : item.life;
}

bool Ledger::Equip(OwnedItem& item, const std::string& inventory, const SlotDefinition& slot) {
    if (!item.delivered || item.placement.inventory != inventory ||
        KindOf(item).group != slot.group)
        return false;
    if (item.slot == slot.id) return true;
    Unequip(item);
    if (OwnedItem* occupant = InSlot(inventory, slot.id)) Unequip(*occupant);
    item.slot = slot.id;
    item.equippedAt = now;
    Announce(EventID::Economy_OnVirtualItemEquip, HandleOf(item));
    return true;
}

void Ledger::Unequip(OwnedItem& item) {
    if (item.slot.empty()) return;
    item.life = RemainingLife(item);
    item.slot.clear();
    Announce(EventID::Economy_OnVirtualItemUnequip, HandleOf(item));
}

void Ledger::Burn(OwnedItem& item) {
    Unequip(item);
    Announce(EventID::Economy_OnVirtualItemBurn, HandleOf(item));
    holdings.items.erase(holdings.items.begin() + (&item - holdings.items.data()));
}

bool Ledger::ConsumeEquipped(const std::string& inventory, const std::string& units) {
    bool consumed = false;
    for (OwnedItem& item : holdings.items) {
        const ItemDefinition& kind = KindOf(item);
        if (item.slot.empty() || item.placement.inventory != inventory || !kind.IsConsumable() ||
            kind.IsTimed() || kind.units != units)
            continue;
        --item.life;
        Announce(EventID::Economy_OnVirtualItemConsume, HandleOf(item));
        consumed = true;
    }
    if (consumed)
        Announce(EventID::Economy_OnInventoryConsume, TokenFor(Kind::Inventory, inventory));
    SettleItems();
    return consumed;
}

void Ledger::FillDefaultSlots() {
    for (const InventoryDefinition& inventory : catalogue.inventories) {
        for (const SlotDefinition& slot : inventory.slots) {
            if (slot.defaultItem.empty() || InSlot(inventory.id, slot.id)) continue;
            OwnedItem* spare = FindItem(holdings, [&](const OwnedItem& item) {
                return item.kind == slot.defaultItem && item.slot.empty() &&
                       item.placement.inventory == inventory.id;
            });
            if (!spare && Acquire(*catalogue.FindItem(slot.defaultItem), {inventory.id}))
                spare = &holdings.items.back();
            if (!spare) continue;
            spare->delivered = true;
            Equip(*spare, inventory.id, slot);
        }
    }
}

void Ledger::SettleItems() {
    for (OwnedItem& item : holdings.items) {
        if (!catalogue.FindItem(item.kind)) Unequip(item);
        if (SecondsToDelivery(item) == 0) Deliver(item);
    }
    while (OwnedItem* usedUp = FindItem(holdings, [this](const OwnedItem& item) {
               return KindOf(item).IsConsumable() && !item.slot.empty() && RemainingLife(item) <= 0;
           })) {
        if (KindOf(*usedUp).IsTimed())
            Announce(EventID::Economy_OnVirtualItemConsume, HandleOf(*usedUp));
        Burn(*usedUp);
    }
}

}  // namespace Backend
