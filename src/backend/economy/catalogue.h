#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/currencies.h"
#include "backend/api/offers.h"
#include "backend/api/store.h"
#include "backend/core/object.h"

namespace Backend {

class ContentNode;

// Definitions refer to one another by id; reading the catalogue checks that every id exists.

struct Price {
    std::string currency;         ///< empty if the thing is not for sale
    int32_t least = 0, most = 0;  ///< the same unless the buyer may choose
};

/// Something that a user is given.
struct Grant {
    enum class Type { Currency, Item, Feature, XP };

    Type type = Type::Currency;
    std::string id;
    int32_t amount = 1;  ///< of a feature: seconds, or 0 for good
    std::string inventory;
};

struct ExchangeDefinition {
    std::string id, currency;
    int32_t gives = 0;
    Price price;
};

struct CurrencyDefinition {
    struct Regeneration {
        int32_t seconds = 0, vipSeconds = 0, amount = 0, upTo = 0;
    };

    std::string id;
    Api::CurrencyType type = Api::CurrencyType::GameCurrency;
    int64_t start = 0, maximum = 0;
    Regeneration regeneration;  ///< all 0 if there is none
    int32_t rushSecondsPerUnit = 0;
    std::vector<ExchangeDefinition> exchanges;
    std::vector<std::string> products;
};

struct ItemDefinition {
    enum class Ownership {
        Once,
        Many,
        Spent,  ///< paid for and gone at once, like a service
    };
    /// A consumable in these units runs down by the clock while it is equipped.
    static constexpr std::string_view kTimedUnits = "_Minutes_";

    bool IsConsumable() const { return !units.empty(); }
    bool IsTimed() const { return units == kTimedUnits; }
    float MultiplierFor(const std::string& currency) const {
        return currencyMultipliers.contains(currency) ? currencyMultipliers.at(currency) : 1;
    }
    int32_t BonusFor(const std::string& currency) const {
        return currencyBonuses.contains(currency) ? currencyBonuses.at(currency) : 0;
    }

    std::string id, group;
    Price price;
    bool onSale = false;
    Ownership ownership = Ownership::Once;
    std::string dependency;  ///< an item that must be owned and delivered first
    int32_t level = 0;
    int32_t deliverySeconds = 0;
    std::string rushCurrency;
    std::string units;
    int32_t life = 0;           ///< uses, or seconds if it is timed
    std::vector<int32_t> data;  ///< means whatever the game says
    std::vector<std::string> products;

    // Effects while it is equipped.
    std::map<std::string, float> currencyMultipliers;
    std::map<std::string, int32_t> currencyBonuses;
    float xpMultiplier = 1;
    std::string speedsUpGroup;
    float deliveryMultiplier = 1;
};

struct ItemGroup {
    std::string id;
    std::vector<std::string> items;
};

struct SlotDefinition {
    std::string id, group;
    std::string
        defaultItem;  ///< every user is given it, and it fills the slot when nothing else does
};

struct InventoryDefinition {
    std::string id;
    std::vector<SlotDefinition> slots;
};

/// What the store sells for money.
struct ProductDefinition {
    std::string id;
    Api::ProductKind kind = Api::ProductKind::Unknown;
    std::string gives;  ///< a currency, an item or a feature
    int32_t amount = 1;
    double price = 0;  ///< in the currency of the first store region
    bool onSale = false;
    Api::DurabilityType durability = Api::DurabilityType::Unknown;
    Api::TimePeriodUnit periodUnit = Api::TimePeriodUnit::Undefined;
    int32_t periodCount = 0;
};

struct StoreRegion {
    std::string id;  ///< two letters
    std::string currencyName, symbol;
    double rate = 1;
};

struct FeatureDefinition {
    std::string id;
    int32_t graceSeconds = 0;  ///< how long a subscription that could not be renewed still counts
    std::vector<std::string> products;
};

struct LevelDefinition {
    std::string id;
    int32_t firstXP = 0, endXP = 0;
    std::vector<Grant> bonuses;
};

struct RewardDefinition {
    std::string id;
    Grant grant;
};

struct BundleDefinition {
    std::string id;
    std::vector<Grant> entries;
};

struct OfferDefinition {
    Api::OfferType Type() const {
        return item.empty() ? Api::OfferType::CurrencyExchange : Api::OfferType::VirtualItem;
    }

    std::string id;
    std::string item;
    std::string currency, exchange;
    Price price;
    int32_t limit = 0, priority = 0;
    std::vector<std::string> flags;
};

/// Each period, the next `items` item offers and `exchanges` exchange offers of the pool are up.
struct DailyOffersDefinition {
    int32_t seconds = 0, items = 0, exchanges = 0;
    std::vector<OfferDefinition> pool;
};

struct FlashSaleDefinition {
    std::string id, group, item;
    int32_t discountPercent = 0;
    Api::FlashSalePriority priority = Api::FlashSalePriority::Medium;
    Api::Instant from = 0, until = 0;
};

/// Everything that can be owned, bought or earned.
struct Catalogue {
    static Catalogue Read(const ContentNode& root);

    const ItemDefinition* FindItem(std::string_view id) const;
    const InventoryDefinition& Root() const { return inventories.front(); }

    std::vector<CurrencyDefinition> currencies;
    std::map<std::string, ItemDefinition, std::less<>> items;
    std::vector<ItemGroup> groups;
    std::vector<InventoryDefinition> inventories;  ///< the root first
    std::vector<ProductDefinition> products;
    std::vector<StoreRegion> regions;  ///< never empty
    double customProductPrice = 0;
    std::vector<FeatureDefinition> features;
    std::vector<LevelDefinition> levels;
    std::vector<RewardDefinition> rewards;
    std::vector<BundleDefinition> bundles;
    DailyOffersDefinition dailyOffers;
    std::vector<FlashSaleDefinition> flashSales;
};

}  // namespace Backend
