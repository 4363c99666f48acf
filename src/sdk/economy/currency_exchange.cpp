/*
 * Reads what an exchange costs and prints the exchange for debugging, with the given and the taken
 * side as currency pairs.
 */
#include "sdk/economy/currency_exchange.h"

#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

// The pair is built anew at each call from two library reads, but its currency is the shared
// wrapper.
Currency::CurrencyPair CurrencyExchange::TakenCurrency() const {
    return {CurrencyCollection::GetOrSetCurrency(
                Native::zqEconomyCurrencyExchange_getTakenCurrency(_ptr)),
            Native::zqEconomyCurrencyExchange_getTakenCurrencyAmount(_ptr)};
}

std::string CurrencyExchange::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"CanBuy", CanBuy()},
                                           {"GivenCurrency", GivenCurrency()},
                                           {"TakenCurrency", TakenCurrency()}});
}

}  // namespace Tolvane::Economy
