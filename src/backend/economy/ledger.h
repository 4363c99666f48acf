#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/core/events.h"
#include "backend/core/token.h"
#include "backend/economy/catalogue.h"
#include "backend/economy/holdings.h"

namespace Backend {

/// The economy's rules, applied to one user's holdings at one moment. It stores nothing and tells
/// nobody: `Economy` keeps or discards its work as a whole, so an operation may fail half way.
class Ledger {
public:
    Ledger(const Catalogue& theCatalogue, Holdings& theHoldings, const std::string& theUser,
           Instant time)
        : catalogue(theCatalogue), holdings(theHoldings), user(theUser), now(time) {}

    /// Does what time has brought about, and sets a new user up. Returns whether anything changed
    /// besides the time reached, which is stored with the next change.
    bool Settle();

    // Currencies (ledger_currencies.cpp).
    const CurrencyDefinition& Currency(const std::string& id) const {
        return *WithId(catalogue.currencies, id);
    }
    Purse& PurseOf(const CurrencyDefinition& currency) const {
        return holdings.purses[currency.id];
    }
    /// Stops at 0 and at the currency's maximum.
    void AddToBalance(const CurrencyDefinition& currency, int64_t amount);
    bool CanPay(const std::string& currency, int64_t amount) const;
    bool Pay(const std::string& currency, int64_t amount);
    bool CanExchange(const ExchangeDefinition& exchange, const Price& price) const;
    bool Exchange(const ExchangeDefinition& exchange, const Price& price);
    float Multiplier(const CurrencyDefinition& currency) const;
    /// An award with the multipliers and bonuses of the equipped items.
    int64_t Boosted(const CurrencyDefinition& currency, int64_t amount) const;
    bool WillRegenerate(const CurrencyDefinition& currency) const;
    int32_t RegenerationSeconds(const CurrencyDefinition& currency) const;
    int32_t SecondsToRegeneration(const CurrencyDefinition& currency) const;
    static int32_t RushPrice(const CurrencyDefinition& currency, int32_t seconds);

    // Items (ledger_items.cpp). Adding or removing one invalidates pointers to all of them.
    const ItemDefinition& KindOf(const OwnedItem& item) const;
    OwnedItem* FirstOfKind(const std::string& kind) const;
    OwnedItem* InSlot(const std::string& inventory, const std::string& slot) const;
    std::vector<const ItemDefinition*> EquippedKinds() const;
    Handle HandleOf(const OwnedItem& item) const;
    /// Null if the item is gone or is another user's.
    OwnedItem* ItemOf(const Token& token) const;
    static std::string InventoryOf(const Token& item);

    bool MayOwn(const ItemDefinition& kind, bool overwrite) const;
    bool MeetsRequirements(const ItemDefinition& kind) const;
    /// These give the new item's handle, or null if it cannot be had.
    Handle Acquire(const ItemDefinition& kind, const Placement& placement);
    Handle Buy(const ItemDefinition& kind, const std::string& currency, int32_t cost,
               const Placement& placement);

    int32_t SecondsToDelivery(const OwnedItem& item) const;
    bool CanRush(const OwnedItem& item) const;
    bool Rush(OwnedItem& item);
    void Deliver(OwnedItem& item);
    int32_t RemainingLife(const OwnedItem& item) const;
    bool Equip(OwnedItem& item, const std::string& inventory, const SlotDefinition& slot);
    void Unequip(OwnedItem& item);
    void Burn(OwnedItem& item);
    bool ConsumeEquipped(const std::string& inventory, const std::string& units);
    /// Puts its default item into each slot that has one and is empty.
    void FillDefaultSlots();

    // Experience, features and grants (ledger.cpp).
    int32_t LevelIndex() const;
    float XPMultiplier() const;
    void AwardXP(int64_t amount);
    /// Extends the access by this long; 0 is for good.
    Entitlement& Entitle(const std::string& feature, int64_t seconds);
    Api::AccessStatus StatusOf(const FeatureDefinition& feature) const;
    bool Give(const Grant& grant);

    /// Notes an event, to be raised if the work is kept.
    template <class... Values>
    void Announce(EventID event, Values... values) {
        announcements.push_back([=](Events& events) { events.Raise(event, values...); });
    }

    const Catalogue& catalogue;
    Holdings& holdings;
    const std::string& user;
    const Instant now;
    std::vector<std::function<void(Events&)>> announcements;

private:
    bool Regenerate(const CurrencyDefinition& currency);
    void SettleItems();
    void AutoEquip(OwnedItem& item);
};

}  // namespace Backend
