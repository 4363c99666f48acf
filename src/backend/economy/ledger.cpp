#include "backend/economy/ledger.h"

#include "backend/core/clock.h"

namespace Backend {

bool Ledger::Settle() {
    bool changed = false;
    for (const CurrencyDefinition& currency : catalogue.currencies) {
        changed |= holdings.purses.try_emplace(currency.id, currency.start, now).second;
        changed |= Regenerate(currency);
    }
    SettleItems();
    FillDefaultSlots();
    holdings.latestTime = std::max(holdings.latestTime, now);

    const int64_t offerPeriod = now / catalogue.dailyOffers.seconds;
    if (std::exchange(holdings.offerPeriod, offerPeriod) != offerPeriod) {
        holdings.offersBought.clear();
        Announce(EventID::Economy_OnDailyOffersUpdated);
    }
    return changed || !announcements.empty();
}

int32_t Ledger::LevelIndex() const {
    const auto reached = std::ranges::count_if(
        catalogue.levels,
        [this](const LevelDefinition& level) { return level.firstXP <= holdings.xp; });
    return Saturated(reached - 1);
}

float Ledger::XPMultiplier() const {
    float multiplier = 1;
    for (const ItemDefinition* kind : EquippedKinds()) multiplier *= kind->xpMultiplier;
    return multiplier;
}

void Ledger::AwardXP(int64_t amount) {
    const int32_t oldXP = holdings.xp, oldLevel = LevelIndex();
    holdings.xp = Saturated(int64_t{oldXP} + Saturated(amount));
    // A bonus of experience may reach the next level in its turn.
    for (int32_t level = oldLevel + 1; holdings.autoAwardsBonuses && level <= LevelIndex();
         ++level) {
        for (const Grant& bonus : At(catalogue.levels, level)->bonuses) {
            if (bonus.type == Grant::Type::XP) {
                holdings.xp = Saturated(int64_t{holdings.xp} + bonus.amount);
            } else {
                Give(bonus);
            }
        }
    }
    if (holdings.xp != oldXP) Announce(EventID::Economy_OnXPChange, oldXP, holdings.xp);
    if (LevelIndex() != oldLevel) Announce(EventID::Economy_OnLevelChange, oldLevel, LevelIndex());
}

Entitlement& Ledger::Entitle(const std::string& feature, int64_t seconds) {
    using enum Entitlement::Term;
    Entitlement& entitlement = holdings.entitlements[feature];
    if (seconds == 0 || entitlement.term == Permanent) {
        entitlement.term = Permanent;
        entitlement.expiresAt = 0;
        return entitlement;
    }
    if (entitlement.term != Subscription) entitlement.term = Period;
    entitlement.expiresAt = std::max(entitlement.expiresAt, now) + seconds;
    return entitlement;
}

Api::AccessStatus Ledger::StatusOf(const FeatureDefinition& feature) const {
    using enum Api::AccessStatus;
    using Term = Entitlement::Term;
    const auto found = holdings.entitlements.find(feature.id);
    if (found == holdings.entitlements.end()) return Inactive;
    const Entitlement& entitlement = found->second;

    if (entitlement.term == Term::Permanent || now < entitlement.expiresAt) {
        return std::ranges::count(holdings.unconfirmed, entitlement.product, &Transaction::product)
                   ? ActiveNotDelivered
                   : Active;
    }
    const bool inGrace = now < entitlement.expiresAt + feature.graceSeconds;
    switch (entitlement.term) {
        case Term::Subscription:
            return inGrace ? ConnectionIssueGracePeriod : ConnectionIssueAccessPaused;
        case Term::Unpaid: return inGrace ? BillingIssueGracePeriod : BillingIssueAccessPaused;
        case Term::Cancelled: return Cancelled;
        default: return Expired;
    }
}

bool Ledger::Give(const Grant& grant) {
    switch (grant.type) {
        case Grant::Type::Currency: AddToBalance(Currency(grant.id), grant.amount); break;
        case Grant::Type::XP: AwardXP(grant.amount); break;
        case Grant::Type::Feature: Entitle(grant.id, grant.amount); break;
        case Grant::Type::Item:
            for (int32_t count = 0; count < grant.amount; ++count) {
                if (!Acquire(*catalogue.FindItem(grant.id),
                             {.inventory = grant.inventory, .autoEquip = true}))
                    return count > 0;
            }
    }
    return true;
}

}  // namespace Backend
