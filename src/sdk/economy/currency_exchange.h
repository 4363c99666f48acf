#pragma once

#include "sdk/economy/currency.h"

namespace Tolvane::Economy {

/// Gives an amount of one currency for an amount of another, all or nothing.
class CurrencyExchange final : public IdentifiedObject<Native::zqEconomyCurrencyExchange_getID> {
public:
    CurrencyExchange(Handle ptr, std::weak_ptr<Currency> givenCurrency)
        : IdentifiedObject(ptr), _givenCurrencyObject(std::move(givenCurrency)) {}

    Currency::CurrencyPair GivenCurrency() const {
        return {_givenCurrencyObject.lock(),
                Native::zqEconomyCurrencyExchange_getGivenCurrencyAmount(_ptr)};
    }
    Currency::CurrencyPair TakenCurrency() const;
    bool CanBuy() const { return Native::zqEconomyCurrencyExchange_canBuy(_ptr); }
    bool Buy(Text entityTrackingID = {}) {
        return Native::zqEconomyCurrencyExchange_buy(_ptr, entityTrackingID);
    }

    std::string ToString() const override;

private:
    std::weak_ptr<Currency> _givenCurrencyObject;  ///< it owns this wrapper
};

}  // namespace Tolvane::Economy
