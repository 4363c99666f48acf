#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/api/store.h"
#include "backend/core/object.h"

namespace Backend {

struct Catalogue;

struct Purse {
    int64_t balance = 0;
    Instant regeneratingSince = 0;  ///< the start of the current step
    bool vip = false;
    int64_t escrow = 0;  ///< not stored: an animation that a crash cuts short must hide nothing
};

/// Where a new item is to go.
struct Placement {
    std::string inventory;
    bool overwrite = false, autoEquip = false;
};

struct OwnedItem {
    int64_t id = 0;  ///< never used again for this user
    std::string kind;
    Placement placement;
    std::string slot;  ///< empty unless it is equipped
    bool delivered = false;
    Instant orderedAt = 0;
    int32_t deliverySeconds = 0;
    int32_t life = 0;  ///< of a timed item: as it was at `equippedAt`
    Instant equippedAt = 0;
};

struct Entitlement {
    enum class Term { Period, Subscription, Unpaid, Cancelled, Permanent };

    Term term = Term::Period;
    Instant expiresAt = 0;
    std::string product;  ///< the last one bought; empty if the feature was a gift
    Instant purchasedAt = 0;
};

struct Transaction {
    std::string id, product;
    Api::PurchaseMode mode = Api::PurchaseMode::Normal;
    bool inProgress = false;
};

/// One user's part in the economy. It is stored whole, as a document of the user's save.
struct Holdings {
    /// Throws if the document is damaged, or holds what no purse can: a number of the wrong kind, a
    /// balance below 0, a time thousands of years away. A balance above its currency's maximum is
    /// brought down to it. An empty document is a new user's.
    static Holdings FromDocument(const std::string& document, const Catalogue& catalogue);
    std::string ToDocument() const;

    std::map<std::string, Purse> purses;
    std::vector<OwnedItem> items;
    int64_t lastSerial = 0;
    int32_t xp = 0;
    bool autoAwardsBonuses = true;
    std::map<std::string, Entitlement> entitlements;
    std::set<std::string> claims;  ///< gifts and messages whose goods were given

    std::vector<Transaction> unconfirmed;
    std::vector<std::string> pendingProducts;
    std::map<std::string, int32_t> purchaseCounts;
    double totalSpend = 0;
    Instant lastPurchaseAt = 0;

    int64_t offerPeriod = 0;
    std::map<std::string, int32_t> offersBought;  ///< in that period

    /// The latest time that the holdings were settled at. While the clock is behind it, their time
    /// moves only as the game runs: setting the clock back and forward again must leave them as
    /// they were.
    Instant latestTime = 0;
};

}  // namespace Backend
