#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class CurrencyType : int32_t { Unknown, GameCurrency, RealCurrency, Energy };

#pragma GCC visibility push(default)
extern "C" {

int32_t zqEconomyCurrency_getCurrencyCount();
/// True once after the current user's stored balances and items could be read neither on the
/// device nor from the cloud's copy, so that new ones took their place.
Bool zqEconomyCurrency_takeHoldingsLostNotice();
Handle zqEconomyCurrency_getCurrencyByIndex(int32_t index);
Handle zqEconomyCurrency_getCurrencyByID(Utf8 id);

Utf8 zqEconomyCurrency_getID(Handle currency);
CurrencyType zqEconomyCurrency_getType(Handle currency);
int64_t zqEconomyCurrency_getBalance(Handle currency);
int64_t zqEconomyCurrency_getMaximumBalance(Handle currency);
float zqEconomyCurrency_getCurrentMultiplier(Handle currency);
/// Returns the new balance.
int64_t zqEconomyCurrency_awardCurrency(Utf8 details, Handle currency, int64_t amount,
                                        Bool applyMultiplier, Utf8 trackingID);
/// Stops at 0. Returns the new balance.
int64_t zqEconomyCurrency_deductCurrency(Utf8 details, Handle currency, int64_t amount,
                                         Utf8 trackingID);
int32_t zqEconomyCurrency_getRushPrice(Handle currency, int32_t seconds);

// Escrow is the part of the balance that is not shown yet, such as coins still flying to their
// counter. Adding and removing return the new escrow.
int64_t zqEconomyCurrency_getDisplayBalance(Handle currency);
int64_t zqEconomyCurrency_getEscrowBalance(Handle currency);
int64_t zqEconomyCurrency_addCurrencyEscrow(Handle currency, int64_t amount);
int64_t zqEconomyCurrency_removeCurrencyEscrow(Handle currency, int64_t amount);

Bool zqEconomyCurrency_getRegenerates(Handle currency);
Bool zqEconomyCurrency_getWillRegenerate(Handle currency);
int32_t zqEconomyCurrency_getRegenerationTime(Handle currency);
int32_t zqEconomyCurrency_getNextRegenerateTime(Handle currency);
int32_t zqEconomyCurrency_getRegenerationAmount(Handle currency);
int32_t zqEconomyCurrency_getRegenerationMaximum(Handle currency);
Bool zqEconomyCurrency_getRegenerationVipEnabled(Handle currency);
void zqEconomyCurrency_setRegenerationVipEnabled(Handle currency, Bool enabled);

int32_t zqEconomyCurrency_getIAPCount(Handle currency);
Handle zqEconomyCurrency_getIAP(Handle currency, int32_t index);
int32_t zqEconomyCurrency_getCurrencyExchangeCount(Handle currency);
Handle zqEconomyCurrency_getCurrencyExchange(Handle currency, int32_t index);
/// -1 for an unknown id.
int32_t zqEconomyCurrency_getCurrencyExchangeIndexByIdentifier(Handle currency, Utf8 id);

Utf8 zqEconomyCurrencyExchange_getID(Handle exchange);
Bool zqEconomyCurrencyExchange_canBuy(Handle exchange);
int32_t zqEconomyCurrencyExchange_getGivenCurrencyAmount(Handle exchange);
Handle zqEconomyCurrencyExchange_getTakenCurrency(Handle exchange);
int32_t zqEconomyCurrencyExchange_getTakenCurrencyAmount(Handle exchange);
Bool zqEconomyCurrencyExchange_buy(Handle exchange, Utf8 trackingID);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
