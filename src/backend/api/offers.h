/*
 * Declares the C calls for two kinds of special offer, daily offers and flash sales. A daily offer
 * is fetched by index along with its type, which decides whether the item calls or the currency
 * exchange calls fit it. A flash sale is fetched singly, as the preferred one of a group, and
 * offers an item at a price.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class OfferType : int32_t { Unknown, CurrencyExchange, VirtualItem };
// The values rise with the priority, from 0 for Lowest to 4 for Highest, so they can be compared
// as numbers.
enum class FlashSalePriority : int32_t { Lowest, Low, Medium, High, Highest };

#pragma GCC visibility push(default)
extern "C" {

int32_t zqEconomyOffer_getNumberDailyOffers();
Handle zqEconomyOffer_getDailyOfferByIndex(int32_t index, OfferType* type);
Instant zqEconomyOffer_getExpiryOfDailyOffers();
StringHandle zqEconomyOffer_getGuid(Handle offer);
Bool zqEconomyOffer_isFlagSet(Handle offer, Utf8 flag);
OfferType zqEconomyOffer_getType(Handle offer);
int32_t zqEconomyOffer_getDisplayPriority(Handle offer);
/// 0 if there is no limit.
int32_t zqEconomyOffer_getBuyLimit(Handle offer);
Bool zqEconomyOffer_hasReachedBuyLimit(Handle offer);
Handle zqEconomyOffer_getPriceCurrency(Handle offer);
int32_t zqEconomyOffer_getPriceAmount(Handle offer);
Handle zqEconomyOffer_getItemOnOffer(Handle offer);
/// The currency that owns the exchange.
Handle zqEconomyOffer_getCurrencyExchangeOnOffer(Handle offer, int32_t* exchangeIndex);
Bool zqEconomyOffer_buyVirtualItem(Handle offer, Handle inventory, Bool overwrite, Bool autoEquip,
                                   Handle* newItem, Utf8 trackingID);
Bool zqEconomyOffer_buyCurrencyExchange(Handle offer, Utf8 trackingID);

Handle zqEconomyFlashSaleInfo_getPreferredFlashSale(Utf8 group, Bool overrideDependency);
Utf8 zqEconomyFlashSaleInfo_getID(Handle sale);
Utf8 zqEconomyFlashSaleInfo_getGroupID(Handle sale);
Handle zqEconomyFlashSaleInfo_getOfferItem(Handle sale);
int32_t zqEconomyFlashSaleInfo_getOfferPrice(Handle sale);
FlashSalePriority zqEconomyFlashSaleInfo_getPriority(Handle sale);
float zqEconomyFlashSaleInfo_getDiscountPercentage(Handle sale);
Bool zqEconomyFlashSaleInfo_canAfford(Handle sale);
Bool zqEconomyFlashSaleInfo_canBeOffered(Handle sale, Bool overrideDependency);
// Pass the same `overrideDependency` here as to the calls that found and checked the sale, so that
// all of them are asked under the same condition.
Bool zqEconomyFlashSaleInfo_buy(Handle sale, Handle inventory, Bool overwrite, Bool autoEquip,
                                Bool overrideDependency, Handle* newItem);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
