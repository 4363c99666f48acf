#include <fmt/format.h>

#include "backend/api/offers.h"
#include "backend/economy/catalogue_entries.h"
#include "backend/economy/offers.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Offer = const OfferDefinition&;
using Sale = const FlashSaleDefinition&;

template <class Body>
auto WithOffer(Handle offer, Body body) {
    return EnterWith(
        offer, Kind::Offer,
        [](Device& device, const Token& token) {
            return WithId(device.economy.catalogue.dailyOffers.pool, token.id);
        },
        body);
}

int64_t PeriodOf(Handle offer) {
    return AsToken(offer, Kind::Offer)->number;
}

template <class Body>
auto WithSale(Handle sale, Body body) {
    return WithListed(sale, Kind::FlashSale, &Catalogue::flashSales, body);
}

}  // namespace

int32_t zqEconomyOffer_getNumberDailyOffers() {
    return Enter([](Device& device) { return CountOf(CurrentOffers(device.economy.View())); });
}

Handle zqEconomyOffer_getDailyOfferByIndex(int32_t index, OfferType* type) {
    const Handle offer = Enter([&](Device& device) {
        const Ledger ledger = device.economy.View();
        const auto offers = CurrentOffers(ledger);
        const auto* found = At(offers, index);
        return found ? TokenFor(Kind::Offer, (*found)->id, ledger.holdings.offerPeriod) : nullptr;
    });
    Put(type, zqEconomyOffer_getType(offer));
    return offer;
}

Instant zqEconomyOffer_getExpiryOfDailyOffers() {
    return Enter([](Device& device) {
        const Ledger ledger = device.economy.View();
        const Instant end =
            (ledger.holdings.offerPeriod + 1) * device.economy.catalogue.dailyOffers.seconds;
        // On the device's clock, which may stand behind the holdings' time.
        return end - (ledger.now - device.context.Now());
    });
}

StringHandle zqEconomyOffer_getGuid(Handle offer) {
    return Enter(offer, Kind::Offer, [](Device&, const Token& token) {
        return LendString(Digest(fmt::format("{} {}", token.id, token.number)));
    });
}

Bool zqEconomyOffer_isFlagSet(Handle offer, Utf8 flag) {
    return std::ranges::count(WithOffer(offer, &OfferDefinition::flags), TextOf(flag)) > 0;
}
OfferType zqEconomyOffer_getType(Handle offer) {
    return WithOffer(offer, &OfferDefinition::Type);
}
int32_t zqEconomyOffer_getDisplayPriority(Handle offer) {
    return WithOffer(offer, &OfferDefinition::priority);
}
int32_t zqEconomyOffer_getBuyLimit(Handle offer) {
    return WithOffer(offer, &OfferDefinition::limit);
}
Bool zqEconomyOffer_hasReachedBuyLimit(Handle handle) {
    return WithOffer(handle, [](Device& device, Offer offer) {
        return HasReachedLimit(device.economy.View(), offer);
    });
}
Handle zqEconomyOffer_getPriceCurrency(Handle offer) {
    return TokenIfAny(Kind::Currency, WithOffer(offer, &OfferDefinition::price).currency);
}
int32_t zqEconomyOffer_getPriceAmount(Handle offer) {
    return WithOffer(offer, &OfferDefinition::price).most;
}
Handle zqEconomyOffer_getItemOnOffer(Handle offer) {
    return TokenIfAny(Kind::ItemInfo, WithOffer(offer, &OfferDefinition::item));
}

Handle zqEconomyOffer_getCurrencyExchangeOnOffer(Handle offer, int32_t* exchangeIndex) {
    const Handle currency =
        TokenIfAny(Kind::Currency, WithOffer(offer, &OfferDefinition::currency));
    Put(exchangeIndex, zqEconomyCurrency_getCurrencyExchangeIndexByIdentifier(
                           currency, WithOffer(offer, &OfferDefinition::exchange).c_str()));
    return currency;
}

Bool zqEconomyOffer_buyVirtualItem(Handle handle, Handle inventory, Bool overwrite, Bool autoEquip,
                                   Handle* newItem, Utf8 trackingID) {
    return WithOffer(handle, [&](Device& device, Offer offer) {
        const ItemDefinition* item = device.economy.catalogue.FindItem(offer.item);
        return item &&
               AcquireInto(device, NoteOf("offer", offer.id, trackingID), inventory, overwrite,
                           autoEquip, newItem, [&](Ledger& ledger, const Placement& placement) {
                               const bool available = ledger.MeetsRequirements(*item) &&
                                                      TakeOffer(ledger, offer, PeriodOf(handle));
                               return available ? ledger.Buy(*item, offer.price.currency,
                                                             offer.price.most, placement)
                                                : nullptr;
                           });
    });
}

Bool zqEconomyOffer_buyCurrencyExchange(Handle handle, Utf8 trackingID) {
    return WithOffer(handle, [&](Device& device, Offer offer) {
        return offer.Type() == OfferType::CurrencyExchange &&
               device.economy.Change(NoteOf("offer", offer.id, trackingID), [&](Ledger& ledger) {
                   return TakeOffer(ledger, offer, PeriodOf(handle)) &&
                          ledger.Exchange(
                              *WithId(ledger.Currency(offer.currency).exchanges, offer.exchange),
                              offer.price);
               });
    });
}

Handle zqEconomyFlashSaleInfo_getPreferredFlashSale(Utf8 group, Bool overrideDependency) {
    return Enter([&](Device& device) {
        return TokenOf(Kind::FlashSale,
                       PreferredSale(device.economy.View(), TextOf(group), overrideDependency));
    });
}

Utf8 zqEconomyFlashSaleInfo_getID(Handle sale) {
    return IdOf(sale, Kind::FlashSale);
}
Utf8 zqEconomyFlashSaleInfo_getGroupID(Handle handle) {
    return WithSale(handle, [](Device&, Sale sale) { return LendUtf8(sale.group); });
}
Handle zqEconomyFlashSaleInfo_getOfferItem(Handle sale) {
    return TokenIfAny(Kind::ItemInfo, WithSale(sale, &FlashSaleDefinition::item));
}
int32_t zqEconomyFlashSaleInfo_getOfferPrice(Handle handle) {
    return WithSale(handle, [](Device& device, Sale sale) {
        return SalePrice(device.economy.catalogue, sale);
    });
}
FlashSalePriority zqEconomyFlashSaleInfo_getPriority(Handle sale) {
    return WithSale(sale, &FlashSaleDefinition::priority);
}
float zqEconomyFlashSaleInfo_getDiscountPercentage(Handle sale) {
    return static_cast<float>(WithSale(sale, &FlashSaleDefinition::discountPercent));
}

Bool zqEconomyFlashSaleInfo_canAfford(Handle handle) {
    return WithSale(handle, [](Device& device, Sale sale) {
        const Catalogue& catalogue = device.economy.catalogue;
        return device.economy.View().CanPay(catalogue.FindItem(sale.item)->price.currency,
                                            SalePrice(catalogue, sale));
    });
}

Bool zqEconomyFlashSaleInfo_canBeOffered(Handle handle, Bool overrideDependency) {
    return WithSale(handle, [&](Device& device, Sale sale) {
        return CanBeOffered(device.economy.View(), sale, overrideDependency);
    });
}

Bool zqEconomyFlashSaleInfo_buy(Handle handle, Handle inventory, Bool overwrite, Bool autoEquip,
                                Bool overrideDependency, Handle* newItem) {
    return WithSale(handle, [&](Device& device, Sale sale) {
        return AcquireInto(device, NoteOf("flash sale", sale.id), inventory, overwrite, autoEquip,
                           newItem, [&](Ledger& ledger, const Placement& placement) {
                               const ItemDefinition& item = *ledger.catalogue.FindItem(sale.item);
                               return CanBeOffered(ledger, sale, overrideDependency)
                                          ? ledger.Buy(item, item.price.currency,
                                                       SalePrice(ledger.catalogue, sale), placement)
                                          : nullptr;
                           });
    });
}

}  // namespace Tolvane::Native
