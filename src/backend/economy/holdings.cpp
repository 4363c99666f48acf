#include "backend/economy/holdings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/core/clock.h"
#include "backend/core/token.h"
#include "backend/economy/catalogue.h"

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

namespace {

using Json = nlohmann::json;

/// The one stored number that need not be whole: the money spent in the store.
constexpr std::string_view kFractionalField = "totalSpend";
/// The document nests no deeper than an item's placement; anything deeper is damage.
constexpr int kDeepest = 6;
/// A stored time further than this from the epoch, either way, is damage. The holdings' arithmetic
/// on times and the log's dates hold far beyond it.
constexpr Instant kFarthestTime = int64_t{10'000} * 366 * kSecondsPerDay;

[[noreturn]] void Damaged(const std::string& what) {
    throw std::runtime_error(what);
}

/// Finds the numbers that no field converts to unchanged: fractions, where a whole number is
/// wanted, and whole numbers beyond 64 bits. Their conversion would not even be defined.
void CheckNumbers(const Json& value, std::string_view key, int depth) {
    if (depth > kDeepest) Damaged("the document nests too deeply");
    if (value.is_object()) {
        for (const auto& [name, item] : value.items()) CheckNumbers(item, name, depth + 1);
    } else if (value.is_array()) {
        for (const Json& item : value) CheckNumbers(item, key, depth + 1);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (key != kFractionalField || !std::isfinite(number) || number < 0)
            Damaged(fmt::format("\"{}\" holds {}, which is no whole number", key, value.dump()));
    } else if (value.is_number_unsigned() &&
               value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}) {
        Damaged(fmt::format("\"{}\" holds {}, beyond 64 bits", key, value.dump()));
    }
}

/// Compares every number of the document with what it came to in its field, as a number too
/// large for a 32-bit one does not come through.
void CheckConverted(const Json& stored, const Json& read, std::string_view key) {
    if (stored.is_number()) {
        if (stored != read)
            Damaged(fmt::format("\"{}\" holds {}, which its field cannot", key, stored.dump()));
    } else if (stored.is_object() && read.is_object()) {
        // A field that this version does not know is left alone.
        for (const auto& [name, item] : stored.items()) {
            if (read.contains(name)) CheckConverted(item, read.at(name), name);
        }
    } else if (stored.is_array() && read.is_array() && stored.size() == read.size()) {
        for (size_t index = 0; index < stored.size(); ++index)
            CheckConverted(stored[index], read[index], key);
    }
}

void CheckTime(std::string_view what, Instant time) {
    if (time < -kFarthestTime || time > kFarthestTime)
        Damaged(fmt::format("{} is {}, thousands of years away", what, time));
}

/// What the rules never come to: a balance below 0, experience below 0, a time far beyond any
/// clock, a state that has no name.
void CheckRanges(const Holdings& holdings) {
    for (const auto& [id, purse] : holdings.purses) {
        if (purse.balance < 0)
            Damaged(
                fmt::format("the balance of {} is {}, which no purse can hold", id, purse.balance));
        CheckTime("the regeneration of " + id, purse.regeneratingSince);
    }
    if (holdings.xp < 0) Damaged(fmt::format("the experience is {}", holdings.xp));
    for (const OwnedItem& item : holdings.items) {
        CheckTime("the order of " + item.kind, item.orderedAt);
        CheckTime("the equipping of " + item.kind, item.equippedAt);
    }
    for (const auto& [id, entitlement] : holdings.entitlements) {
        if (entitlement.term < Entitlement::Term::Period ||
            entitlement.term > Entitlement::Term::Permanent)
            Damaged("the access to " + id + " has no known term");
        CheckTime("the end of the access to " + id, entitlement.expiresAt);
        CheckTime("the purchase of the access to " + id, entitlement.purchasedAt);
    }
    for (const Transaction& transaction : holdings.unconfirmed) {
        if (transaction.mode < Api::PurchaseMode::Normal ||
            transaction.mode > Api::PurchaseMode::CompletedPromotedPurchase)
            Damaged("the purchase " + transaction.id + " has no known kind");
    }
    CheckTime("the last purchase", holdings.lastPurchaseAt);
    CheckTime("the time reached", holdings.latestTime);
}

}  // namespace

Holdings Holdings::FromDocument(const std::string& document, const Catalogue& catalogue) {
    if (document.empty()) return {};
    const Json stored = Json::parse(document);
    CheckNumbers(stored, "", 0);
    Holdings holdings = stored.get<Holdings>();
    CheckConverted(stored, Json(holdings), "");
    CheckRanges(holdings);
    // A balance above its currency's maximum was held under a catalogue that allowed more: it
    // keeps what the catalogue allows now, rather than the purse being lost to a content update.
    for (auto& [id, purse] : holdings.purses) {
        if (const CurrencyDefinition* currency = WithId(catalogue.currencies, id))
            purse.balance = std::min(purse.balance, currency->maximum);
    }
    return holdings;
}

std::string Holdings::ToDocument() const {
    return nlohmann::json(*this).dump();
}

}  // namespace Backend
