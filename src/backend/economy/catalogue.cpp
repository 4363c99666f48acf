#include "backend/economy/catalogue.h"

#include <algorithm>
#include <set>

#include "backend/content/content_node.h"
#include "backend/core/clock.h"
#include "backend/core/token.h"

namespace Backend {

namespace {

using Node = const ContentNode&;

constexpr const char* kRootInventory = "Root";
constexpr int32_t kDefaultMaximumBalance = 999'999'999;
constexpr int32_t kDefaultRushSecondsPerUnit = 600;

class CatalogueReader {
public:
    Catalogue Read(Node root) {
        ReadAll(root["currencies"], _catalogue.currencies, &CatalogueReader::Currency);
        ReadAll(root["itemGroups"], _catalogue.groups, &CatalogueReader::Group);
        ReadInventories(root);
        ReadAll(root["features"], _catalogue.features, &CatalogueReader::Feature);
        ReadAll(root["levels"], _catalogue.levels, &CatalogueReader::Level);
        ReadAll(root["rewards"], _catalogue.rewards, &CatalogueReader::Reward);
        ReadAll(root["bundles"], _catalogue.bundles, &CatalogueReader::Bundle);
        ReadDailyOffers(root["dailyOffers"]);
        ReadAll(root["flashSales"], _catalogue.flashSales, &CatalogueReader::FlashSale);
        ReadStore(root["store"]);
        CheckReferences();
        return std::move(_catalogue);
    }

private:
    using Name = std::pair<std::string, std::string>;  ///< what it is, and its id

    template <class T>
    void ReadAll(Node list, std::vector<T>& into, T (CatalogueReader::*read)(Node)) {
        for (Node node : list.Children()) into.push_back((this->*read)(node));
    }

    std::string Define(const std::string& what, Node node) {
        const std::string id = node.Required("id").Text();
        if (id.empty() || !_defined.emplace(what, id).second)
            node.Fail("the " + what + " '" + id + "' is defined twice");
        return id;
    }

    /// Checked at the end, so that the order of definitions does not matter.
    std::string Refer(const std::string& what, Node where, const std::string& id) {
        if (where) _references.emplace_back(Name(what, id), &where);
        return id;
    }
    std::string Refer(const std::string& what, Node node) { return Refer(what, node, node.Text()); }

    void CheckReferences() const {
        for (const auto& [name, where] : _references) {
            if (!_defined.contains(name))
                where->Fail("there is no " + name.first + " '" + name.second + "'");
        }
    }

    /// `{Cash: 100}`, or `{Cash: [5, 20]}` if the buyer may choose.
    Price ReadPrice(Node node) {
        if (!node) return {};
        if (node.Children().size() != 1) node.Fail("a price names one currency");
        Node amount = node.Children().front();
        const std::string currency = Refer("currency", amount, amount.Key());
        if (amount.IsScalar()) return {currency, amount.Count(), amount.Count()};
        const auto& range = amount.Children();
        if (range.size() != 2) amount.Fail("a range is [least, most]");
        return {currency, range[0].Count(), range[1].Count(0, range[0].Count())};
    }

    Grant ReadGrant(Node node) {
        if (node["xp"]) return {Grant::Type::XP, "", node["xp"].Count()};
        if (node["feature"])
            return {Grant::Type::Feature, Refer("feature", node["feature"]),
                    node["duration"].Duration()};
        if (node["currency"])
            return {Grant::Type::Currency, Refer("currency", node["currency"]),
                    node.Required("amount").Count()};
        return {Grant::Type::Item, Refer("item", node.Required("item")), node["amount"].Count(1),
                Refer("inventory", node["inventory"], node["inventory"].Text(kRootInventory))};
    }

    /// Returns their ids, cheapest first.
    std::vector<std::string> ReadProducts(Node list, Api::ProductKind kind,
                                          const std::string& owner) {
        std::vector<ProductDefinition> products;
        for (Node node : list.Children()) {
            ProductDefinition product{Define("product", node), kind, owner};
            if (kind == Api::ProductKind::Currency) product.amount = node.Required("gives").Count();
            if (kind == Api::ProductKind::FeatureAccess) ReadPeriod(node, product);
            product.price = node.Required("price").Real();
            product.onSale = node["onSale"].Flag();
            products.push_back(product);
        }
        std::ranges::sort(products, {}, [](const ProductDefinition& product) {
            return std::tie(product.price, product.id);
        });
        std::vector<std::string> ids;
        for (const ProductDefinition& product : products)
            ids.push_back(_catalogue.products.emplace_back(product).id);
        return ids;
    }

    /// `period: {months: 1}`, with `recurring: true` for a subscription. Without one it is for
    /// good.
    static void ReadPeriod(Node node, ProductDefinition& product) {
        using enum Api::DurabilityType;
        constexpr std::array kUnits = {"seconds", "minutes", "hours", "days",
                                       "weeks",   "months",  "years"};
        product.durability = Permanent;
        if (!node["period"]) return;
        product.durability =
            node["recurring"].Flag() ? AutoRecurringSubscription : OneOffPurchaseWithExpiry;
        for (int32_t unit = 1; const char* name : kUnits) {
            if (Node count = node["period"][name]) {
                product.periodUnit = static_cast<Api::TimePeriodUnit>(unit);
                product.periodCount = count.Count(0, 1);
                return;
            }
            ++unit;
        }
        node["period"].Fail("a period is such as {days: 7} or {months: 1}");
    }

    CurrencyDefinition Currency(Node node) {
        using enum Api::CurrencyType;
        CurrencyDefinition currency;
        currency.id = Define("currency", node);
        currency.type = node["type"].OneOf(
            {{"game", GameCurrency}, {"real", RealCurrency}, {"energy", Energy}}, GameCurrency);
        currency.start = node["start"].Count();
        currency.maximum = node["maximum"].Count(kDefaultMaximumBalance);
        if (Node regeneration = node["regeneration"]) {
            const int32_t seconds = regeneration.Required("every").Duration();
            currency.regeneration = {seconds, regeneration["vipEvery"].Duration(seconds),
                                     regeneration["amount"].Count(1, 1),
                                     regeneration.Required("upTo").Count(0, 1)};
            if (!seconds || !currency.regeneration.vipSeconds)
                regeneration.Fail("regeneration must take some time");
        }
        if (std::max<int64_t>(currency.start, currency.regeneration.upTo) > currency.maximum)
            node.Fail("the maximum is too low");
        currency.rushSecondsPerUnit =
            std::max(1, node["rushTimePerUnit"].Duration(kDefaultRushSecondsPerUnit));
        for (Node exchange : node["exchanges"].Children()) {
            currency.exchanges.push_back({Define("exchange for " + currency.id, exchange),
                                          currency.id, exchange.Required("gives").Count(),
                                          ReadPrice(exchange.Required("price"))});
        }
        currency.products = ReadProducts(node["products"], Api::ProductKind::Currency, currency.id);
        return currency;
    }

    ItemGroup Group(Node node) {
        ItemGroup group{Define("item group", node)};
        for (Node itemNode : node["items"].Children()) {
            ItemDefinition item;
            item.id = Define("item", itemNode);
            item.group = group.id;
            ReadItem(node["each"], item);
            ReadItem(itemNode, item);
            item.products =
                ReadProducts(itemNode["products"], Api::ProductKind::VirtualItem, item.id);
            group.items.push_back(item.id);
            _catalogue.items[item.id] = item;
        }
        return group;
    }

    /// Changes only what the node gives, so that a group's `each` can come first.
    void ReadItem(Node node, ItemDefinition& item) {
        using enum ItemDefinition::Ownership;
        if (node["price"]) item.price = ReadPrice(node["price"]);
        item.onSale = node["onSale"].Flag(item.onSale);
        item.ownership = node["ownership"].OneOf({{"once", Once}, {"many", Many}, {"spent", Spent}},
                                                 item.ownership);
        if (node["requires"]) item.dependency = Refer("item", node["requires"]);
        item.level = node["level"].Count(item.level);
        item.deliverySeconds = node["delivery"].Duration(item.deliverySeconds);
        if (node["rushCurrency"]) item.rushCurrency = Refer("currency", node["rushCurrency"]);
        if (node["units"]) {
            item.units = node["units"].Text();
            item.life = node["uses"].Count(1, 1);
        }
        if (node["lasts"]) {
            item.units = ItemDefinition::kTimedUnits;
            item.life = node["lasts"].Duration();
        }
        if (node["data"]) item.data.clear();
        for (Node value : node["data"].Children()) item.data.push_back(value.Integer());
        for (Node factor : node["multipliers"].Children()) {
            item.currencyMultipliers[Refer("currency", factor, factor.Key())] =
                static_cast<float>(factor.Real());
        }
        for (Node bonus : node["bonuses"].Children())
            item.currencyBonuses[Refer("currency", bonus, bonus.Key())] = bonus.Count();
        item.xpMultiplier = static_cast<float>(node["xpMultiplier"].Real(item.xpMultiplier));
        if (Node speedsUp = node["speedsUp"]) {
            item.speedsUpGroup = Refer("item group", speedsUp.Required("group"));
            item.deliveryMultiplier = static_cast<float>(speedsUp.Required("multiplier").Real());
        }
    }

    void ReadInventories(Node root) {
        _defined.emplace("inventory", kRootInventory);
        AddInventory(kRootInventory, root["slots"]);
        for (Node node : root["inventories"].Children())
            AddInventory(Define("inventory", node), node["slots"]);
    }

    void AddInventory(const std::string& id, Node slots) {
        InventoryDefinition& inventory = _catalogue.inventories.emplace_back(id);
        for (Node node : slots.Children()) {
            SlotDefinition slot{Define("slot of " + id, node)};
            slot.group = Refer("item group", node["group"] ? node["group"] : node["id"]);
            slot.defaultItem = Refer("item", node["default"]);
            const ItemDefinition* item = _catalogue.FindItem(slot.defaultItem);
            if (item && item->group != slot.group)
                node.Fail("the default item is not of the slot's group");
            if (item &&
                (item->ownership == ItemDefinition::Ownership::Spent || item->IsConsumable()))
                node.Fail("a default item must last");
            inventory.slots.push_back(slot);
        }
    }

    FeatureDefinition Feature(Node node) {
        FeatureDefinition feature{Define("feature", node), node["grace"].Duration()};
        feature.products =
            ReadProducts(node["products"], Api::ProductKind::FeatureAccess, feature.id);
        return feature;
    }

    LevelDefinition Level(Node node) {
        LevelDefinition level{Define("level", node)};
        if (!_catalogue.levels.empty()) level.firstXP = _catalogue.levels.back().endXP;
        level.endXP = node.Required("until").Count(0, level.firstXP + 1);
        for (Node bonus : node["bonuses"].Children()) {
            level.bonuses.push_back(ReadGrant(bonus));
            if (level.bonuses.back().type == Grant::Type::Feature)
                bonus.Fail("a level cannot give a feature");
        }
        return level;
    }

    RewardDefinition Reward(Node node) {
        RewardDefinition reward{Define("reward", node), ReadGrant(node)};
        if (reward.grant.type != Grant::Type::Currency && reward.grant.type != Grant::Type::Item)
            node.Fail("a reward is a currency or an item");
        return reward;
    }

    BundleDefinition Bundle(Node node) {
        BundleDefinition bundle{Define("bundle", node)};
        ReadAll(node["entries"], bundle.entries, &CatalogueReader::ReadGrant);
        return bundle;
    }

    void ReadDailyOffers(Node node) {
        DailyOffersDefinition& offers = _catalogue.dailyOffers;
        offers.seconds = std::max(1, node["every"].Duration(kSecondsPerDay));
        offers.items = node["items"].Count();
        offers.exchanges = node["exchanges"].Count();
        ReadAll(node["pool"], offers.pool, &CatalogueReader::Offer);
    }

    OfferDefinition Offer(Node node) {
        OfferDefinition offer{Define("offer", node), Refer("item", node["item"])};
        if (offer.item.empty()) {
            offer.currency = Refer("currency", node.Required("currency"));
            offer.exchange = Refer("exchange for " + offer.currency, node.Required("exchange"));
        }
        offer.price = ReadPrice(node.Required("price"));
        offer.limit = node["limit"].Count();
        offer.priority = node["priority"].Integer();
        for (Node flag : node["flags"].Children()) offer.flags.push_back(flag.Text());
        return offer;
    }

    FlashSaleDefinition FlashSale(Node node) {
        using enum Api::FlashSalePriority;
        FlashSaleDefinition sale{Define("flash sale", node), node.Required("group").Text(),
                                 Refer("item", node.Required("item"))};
        sale.discountPercent = node.Required("discount").Count();
        const ItemDefinition* item = _catalogue.FindItem(sale.item);
        if (sale.discountPercent > 100 || (item && item->price.currency.empty()))
            node.Fail("a sale takes up to 100 percent off an item's price");
        sale.priority = node["priority"].OneOf({{"lowest", Lowest},
                                                {"low", Low},
                                                {"medium", Medium},
                                                {"high", High},
                                                {"highest", Highest}},
                                               Medium);
        sale.from = node.Required("from").Time();
        sale.until = node.Required("until").Time();
        return sale;
    }

    void ReadStore(Node store) {
        for (Node node : store["regions"].Children()) {
            _catalogue.regions.push_back({Define("region", node), node.Required("currency").Text(),
                                          node.Required("symbol").Text(), node["rate"].Real(1)});
        }
        if (_catalogue.regions.empty()) _catalogue.regions.push_back({"US", "USD", "$"});
        _catalogue.customProductPrice = store["customProductPrice"].Real();
    }

    Catalogue _catalogue;
    std::set<Name> _defined;
    std::vector<std::pair<Name, const ContentNode*>> _references;
};

}  // namespace

Catalogue Catalogue::Read(const ContentNode& root) {
    return CatalogueReader().Read(root);
}

const ItemDefinition* Catalogue::FindItem(std::string_view id) const {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

}  // namespace Backend
