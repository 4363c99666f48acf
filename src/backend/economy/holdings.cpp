#include "backend/economy/holdings.h"

#include <nlohmann/json.hpp>

namespace Backend {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Purse, balance, regeneratingSince, vip)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Placement, inventory, overwrite, autoEquip)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedItem, id, kind, placement, slot, delivered,
                                                orderedAt, deliverySeconds, life, equippedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entitlement, term, expiresAt, product, purchasedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Transaction, id, product, mode, inProgress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Holdings, purses, items, lastSerial, xp,
                                                autoAwardsBonuses, entitlements, claims,
                                                unconfirmed, pendingProducts, purchaseCounts,
                                                totalSpend, lastPurchaseAt, offerPeriod,
                                                offersBought, latestTime)

Holdings Holdings::FromDocument(const std::string& document) {
    return document.empty() ? Holdings() : nlohmann::json::parse(document).get<Holdings>();
}

std::string Holdings::ToDocument() const {
    return nlohmann::json(*this).dump();
}

}  // namespace Backend
