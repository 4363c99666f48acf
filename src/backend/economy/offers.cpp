#include "backend/economy/offers.h"

#include <algorithm>

namespace Backend {

namespace {

void AppendTurn(std::vector<const OfferDefinition*>& offers, const Ledger& ledger,
                Api::OfferType type, int32_t count) {
    std::vector<const OfferDefinition*> pool;
    for (const OfferDefinition& offer : ledger.catalogue.dailyOffers.pool) {
        if (offer.Type() == type) pool.push_back(&offer);
    }
    const int64_t first = std::abs(ledger.holdings.offerPeriod) * count;
    for (int32_t taken = 0; taken < std::min(count, CountOf(pool)); ++taken)
        offers.push_back(*At(pool, (first + taken) % CountOf(pool)));
}

}  // namespace

std::vector<const OfferDefinition*> CurrentOffers(const Ledger& ledger) {
    std::vector<const OfferDefinition*> offers;
    AppendTurn(offers, ledger, Api::OfferType::VirtualItem, ledger.catalogue.dailyOffers.items);
    AppendTurn(offers, ledger, Api::OfferType::CurrencyExchange,
               ledger.catalogue.dailyOffers.exchanges);
    std::ranges::sort(offers, [](const OfferDefinition* a, const OfferDefinition* b) {
        return std::tie(b->priority, a->id) < std::tie(a->priority, b->id);
    });
    return offers;
}

bool HasReachedLimit(const Ledger& ledger, const OfferDefinition& offer) {
    const auto bought = ledger.holdings.offersBought.find(offer.id);
    return offer.limit > 0 && bought != ledger.holdings.offersBought.end() &&
           bought->second >= offer.limit;
}

bool TakeOffer(Ledger& ledger, const OfferDefinition& offer, int64_t period) {
    if (period != ledger.holdings.offerPeriod || HasReachedLimit(ledger, offer)) return false;
    ++ledger.holdings.offersBought[offer.id];
    return true;
}

int32_t SalePrice(const Catalogue& catalogue, const FlashSaleDefinition& sale) {
    return static_cast<int32_t>(int64_t{catalogue.FindItem(sale.item)->price.most} *
                                (100 - sale.discountPercent) / 100);
}

bool CanBeOffered(const Ledger& ledger, const FlashSaleDefinition& sale, bool overrideDependency) {
    const ItemDefinition& item = *ledger.catalogue.FindItem(sale.item);
    return ledger.now >= sale.from && ledger.now < sale.until && ledger.MayOwn(item, false) &&
           (overrideDependency || ledger.MeetsRequirements(item));
}

const FlashSaleDefinition* PreferredSale(const Ledger& ledger, const std::string& group,
                                         bool overrideDependency) {
    const FlashSaleDefinition* best = nullptr;
    for (const FlashSaleDefinition& sale : ledger.catalogue.flashSales) {
        if (sale.group != group || !CanBeOffered(ledger, sale, overrideDependency)) continue;
        if (!best || sale.priority > best->priority) best = &sale;
    }
    return best;
}

}  // namespace Backend
