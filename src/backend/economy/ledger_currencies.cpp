#include <algorithm>

#include "backend/core/clock.h"
#include "backend/economy/ledger.h"

namespace Backend {

void Ledger::AddToBalance(const CurrencyDefinition& currency, int64_t amount) {
    Purse& purse = PurseOf(currency);
    const int64_t old = purse.balance;
    const int64_t change = std::clamp(amount, -old, std::max<int64_t>(0, currency.maximum - old));
    if (change == 0) return;
    // The first step starts when the balance drops below its limit; a running one goes on.
    if (!WillRegenerate(currency)) purse.regeneratingSince = now;
    purse.balance += change;
    purse.escrow = std::min(purse.escrow, purse.balance);
    Announce(EventID::Economy_OnCurrencyBalanceChange, TokenFor(Kind::Currency, currency.id), old,
             purse.balance);
}

bool Ledger::CanPay(const std::string& currency, int64_t amount) const {
    return !currency.empty() && PurseOf(Currency(currency)).balance >= amount;
}

bool Ledger::Pay(const std::string& currency, int64_t amount) {
    if (!CanPay(currency, amount)) return false;
    AddToBalance(Currency(currency), -amount);
    return true;
}

bool Ledger::CanExchange(const ExchangeDefinition& exchange, const Price& price) const {
    const CurrencyDefinition& given = Currency(exchange.currency);
    return CanPay(price.currency, price.most) && PurseOf(given).balance < given.maximum;
}

bool Ledger::Exchange(const ExchangeDefinition& exchange, const Price& price) {
    if (!CanExchange(exchange, price)) return false;
    Pay(price.currency, price.most);
    AddToBalance(Currency(exchange.currency), exchange.gives);
    return true;
}

float Ledger::Multiplier(const CurrencyDefinition& currency) const {
    float multiplier = 1;
    for (const ItemDefinition* kind : EquippedKinds())
        multiplier *= kind->MultiplierFor(currency.id);
    return multiplier;
}

int64_t Ledger::Boosted(const CurrencyDefinition& currency, int64_t amount) const {
    double boosted = std::round(static_cast<double>(amount) * Multiplier(currency));
    for (const ItemDefinition* kind : EquippedKinds()) boosted += kind->BonusFor(currency.id);
    return static_cast<int64_t>(std::min(static_cast<double>(currency.maximum), boosted));
}

bool Ledger::WillRegenerate(const CurrencyDefinition& currency) const {
    // A currency that does not regenerate has no step to divide the time by, whatever it holds.
    return RegenerationSeconds(currency) > 0 &&
           PurseOf(currency).balance < currency.regeneration.upTo;
}

int32_t Ledger::RegenerationSeconds(const CurrencyDefinition& currency) const {
    return PurseOf(currency).vip ? currency.regeneration.vipSeconds : currency.regeneration.seconds;
}

int32_t Ledger::SecondsToRegeneration(const CurrencyDefinition& currency) const {
    return WillRegenerate(currency) ? Saturated(PurseOf(currency).regeneratingSince +
                                                RegenerationSeconds(currency) - now)
                                    : 0;
}

int32_t Ledger::RushPrice(const CurrencyDefinition& currency, int32_t seconds) {
    return Saturated((int64_t{seconds} + currency.rushSecondsPerUnit - 1) /
                     currency.rushSecondsPerUnit);
}

bool Ledger::Regenerate(const CurrencyDefinition& currency) {
    if (!WillRegenerate(currency)) return false;
    Purse& purse = PurseOf(currency);
    const int64_t steps = (now - purse.regeneratingSince) / RegenerationSeconds(currency);
    if (steps <= 0) return false;
    purse.regeneratingSince += steps * RegenerationSeconds(currency);
    const int64_t missing = currency.regeneration.upTo - purse.balance;
    AddToBalance(currency,
                 std::min(missing, std::min(steps, missing) * currency.regeneration.amount));
    Announce(EventID::Economy_OnCurrencyRegenerate, TokenFor(Kind::Currency, currency.id),
             purse.balance);
    return true;
}

}  // namespace Backend
