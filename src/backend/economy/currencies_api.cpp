/*
 * Answers the game's calls about currencies and their exchanges, taking handles in and giving
 * plain values or further handles back. A handle is turned into its catalogue definition first,
 * and the body then runs with the device and that definition. Questions about the user's purse go
 * through Economy::View, which settles the holdings to the present time before it answers.
 * Balances, the vip flag and exchanges are altered inside Economy::Change, on a draft that is
 * stored and noted in the journal; escrow is written directly through a view.
 */
#include <fmt/format.h>

#include "backend/api/currencies.h"
#include "backend/economy/catalogue_entries.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Definition = const CurrencyDefinition&;
using Exchange = const ExchangeDefinition&;

// The body may be a callable taking device and definition, or a pointer to a field of the
// definition. The result comes back by value, so a field such as a vector is copied.
template <class Body>
auto WithCurrency(Handle currency, Body body) {
    return WithListed(currency, Kind::Currency, &Catalogue::currencies, body);
}

/// Asks the ledger about a currency.
template <class Question>
auto Ask(Handle currency, Question question) {
    return WithCurrency(currency, [&](Device& device, Definition definition) {
        return std::invoke(question, device.economy.View(), definition);
    });
}

// Gives a copy, so writing to it would not reach the holdings; MoveEscrow therefore takes its
// reference inside the question.
Purse PurseOf(Handle currency) {
    return Ask(currency, &Ledger::PurseOf);
}
auto RegenerationOf(Handle currency) {
    return WithCurrency(currency, &CurrencyDefinition::regeneration);
}

// Returns the escrow after the move, not the part that was moved.
int64_t MoveEscrow(Handle currency, int64_t amount) {
    return Ask(currency, [&](const Ledger& ledger, Definition definition) {
        Purse& purse = ledger.PurseOf(definition);
        // The bounds keep escrow between 0 and the balance. With a balance of 100 and an escrow of
        // 30, adding 90 moves only 70 and gives 100; removing 50 moves only 30 and gives 0.
        return purse.escrow += std::clamp(amount, -purse.escrow, purse.balance - purse.escrow);
    });
}

// The sign of the amount decides the direction. Details, amount and id form the journal's line, so
// "win", 50 and "gold" are noted as "win +50 gold", with the amount as it was before any boost.
int64_t MoveBalance(Handle currency, int64_t amount, bool boosted, Utf8 details, Utf8 trackingID) {
    return WithCurrency(currency, [&](Device& device, Definition definition) {
        device.economy.Change(
            NoteOf(TextOf(details), fmt::format("{:+} {}", amount, definition.id), trackingID),
            [&](Ledger& ledger) {
                ledger.AddToBalance(definition,
                                    boosted ? ledger.Boosted(definition, amount) : amount);
                // An amount of 0 drops the draft, so nothing is stored or noted.
                return amount != 0;
            },
            // What is earned stands on a full disk too; what is spent waits for room.
            amount > 0 ? Economy::Unstored::Kept : Economy::Unstored::Refused);
        // Read afresh after the change: if it was refused, this is the balance without it. The
        // caller gets no other sign of failure.
        return device.economy.View().PurseOf(definition).balance;
    });
}

// Keeps a negative amount from turning an award into a deduction, or the reverse: -5 counts as 0.
// As the result is never below 0, negating it cannot overflow.
int64_t Positive(int64_t amount) {
    return std::max<int64_t>(amount, 0);
}

template <class Body>
auto WithExchange(Handle exchange, Body body) {
    // An exchange is sought only within the currency named by the token's scope, which
    // getCurrencyExchange fills in. The result is null if either the currency or the exchange is
    // not found.
    const auto find = [](Device& device, const Token& token) {
        const CurrencyDefinition* currency =
            WithId(device.economy.catalogue.currencies, token.scope);
        return currency ? WithId(currency->exchanges, token.id) : nullptr;
    };
    return EnterWith(exchange, Kind::Exchange, find, body);
}

}  // namespace

int32_t zqEconomyCurrency_getCurrencyCount() {
    return CountListed(&Catalogue::currencies);
}
// Asking clears the notice, so a second call gives false unless holdings have been lost again.
Bool zqEconomyCurrency_takeHoldingsLostNotice() {
    return Enter([](Device& device) { return device.economy.TakeHoldingsLostNotice(); });
}
Handle zqEconomyCurrency_getCurrencyByIndex(int32_t index) {
    return ListedAt(Kind::Currency, &Catalogue::currencies, index);
}
Handle zqEconomyCurrency_getCurrencyByID(Utf8 id) {
    return ListedWithId(Kind::Currency, &Catalogue::currencies, id);
}
Utf8 zqEconomyCurrency_getID(Handle currency) {
    return IdOf(currency, Kind::Currency);
}
CurrencyType zqEconomyCurrency_getType(Handle currency) {
    return WithCurrency(currency, &CurrencyDefinition::type);
}
int64_t zqEconomyCurrency_getBalance(Handle currency) {
    return PurseOf(currency).balance;
}
int64_t zqEconomyCurrency_getMaximumBalance(Handle currency) {
    return WithCurrency(currency, &CurrencyDefinition::maximum);
}
float zqEconomyCurrency_getCurrentMultiplier(Handle currency) {
    return Ask(currency, &Ledger::Multiplier);
}

int64_t zqEconomyCurrency_awardCurrency(Utf8 details, Handle currency, int64_t amount,
                                        Bool applyMultiplier, Utf8 trackingID) {
    return MoveBalance(currency, Positive(amount), applyMultiplier, details, trackingID);
}
int64_t zqEconomyCurrency_deductCurrency(Utf8 details, Handle currency, int64_t amount,
                                         Utf8 trackingID) {
    // Spending is never boosted.
    return MoveBalance(currency, -Positive(amount), false, details, trackingID);
}

int32_t zqEconomyCurrency_getRushPrice(Handle currency, int32_t seconds) {
    return WithCurrency(currency, [&](Device&, Definition definition) {
        return Ledger::RushPrice(definition, seconds);
    });
}

int64_t zqEconomyCurrency_getDisplayBalance(Handle currency) {
    // One copy serves both figures, so they belong to the same moment: a balance of 100 with 30 in
    // escrow shows 70.
    const Purse purse = PurseOf(currency);
    return purse.balance - purse.escrow;
}

int64_t zqEconomyCurrency_getEscrowBalance(Handle currency) {
    return PurseOf(currency).escrow;
}
int64_t zqEconomyCurrency_addCurrencyEscrow(Handle currency, int64_t amount) {
    return MoveEscrow(currency, Positive(amount));
}
int64_t zqEconomyCurrency_removeCurrencyEscrow(Handle currency, int64_t amount) {
    return MoveEscrow(currency, -Positive(amount));
}

Bool zqEconomyCurrency_getRegenerates(Handle currency) {
    // The definition's figures are all 0 for a currency without regeneration, so a positive
    // ceiling tells that there is one.
    return RegenerationOf(currency).upTo > 0;
}
Bool zqEconomyCurrency_getWillRegenerate(Handle currency) {
    return Ask(currency, &Ledger::WillRegenerate);
}
int32_t zqEconomyCurrency_getRegenerationTime(Handle currency) {
    return Ask(currency, &Ledger::RegenerationSeconds);
}
int32_t zqEconomyCurrency_getNextRegenerateTime(Handle currency) {
    return Ask(currency, &Ledger::SecondsToRegeneration);
}
int32_t zqEconomyCurrency_getRegenerationAmount(Handle currency) {
    return RegenerationOf(currency).amount;
}
int32_t zqEconomyCurrency_getRegenerationMaximum(Handle currency) {
    return RegenerationOf(currency).upTo;
}
Bool zqEconomyCurrency_getRegenerationVipEnabled(Handle currency) {
    return PurseOf(currency).vip;
}

void zqEconomyCurrency_setRegenerationVipEnabled(Handle currency, Bool enabled) {
    WithCurrency(currency, [&](Device& device, Definition definition) {
        device.economy.Change(
            NoteOf(enabled ? "vip on" : "vip off", definition.id), [&](Ledger& ledger) {
                // The exchange sets the new flag and yields the old one. Setting the flag to what
                // it already was returns false, which spares a store and a journal line.
                return std::exchange(ledger.PurseOf(definition).vip, enabled) != bool(enabled);
            });
    });
}

int32_t zqEconomyCurrency_getIAPCount(Handle currency) {
    return CountOf(WithCurrency(currency, &CurrencyDefinition::products));
}

Handle zqEconomyCurrency_getIAP(Handle currency, int32_t index) {
    return WithCurrency(currency, [&](Device&, Definition definition) {
        return TokenOf(Kind::Product, At(definition.products, index));
    });
}

int32_t zqEconomyCurrency_getCurrencyExchangeCount(Handle currency) {
    return CountOf(WithCurrency(currency, &CurrencyDefinition::exchanges));
}

Handle zqEconomyCurrency_getCurrencyExchange(Handle currency, int32_t index) {
    return WithCurrency(currency, [&](Device&, Definition definition) {
        // The currency's id goes along as the token's scope; WithExchange needs it to find the
        // exchange again.
        return TokenOf(Kind::Exchange, At(definition.exchanges, index), definition.id);
    });
}

int32_t zqEconomyCurrency_getCurrencyExchangeIndexByIdentifier(Handle currency, Utf8 id) {
    // A local copy of the list, which must outlive the search: the index is the distance from its
    // start to the entry found, so the third entry gives 2. It suits getCurrencyExchange, which
    // counts the same list.
    const auto exchanges = WithCurrency(currency, &CurrencyDefinition::exchanges);
    const ExchangeDefinition* found = WithId(exchanges, TextOf(id));
    return found ? static_cast<int32_t>(found - exchanges.data()) : -1;
}

Utf8 zqEconomyCurrencyExchange_getID(Handle exchange) {
    return IdOf(exchange, Kind::Exchange);
}
int32_t zqEconomyCurrencyExchange_getGivenCurrencyAmount(Handle exchange) {
    return WithExchange(exchange, &ExchangeDefinition::gives);
}
Handle zqEconomyCurrencyExchange_getTakenCurrency(Handle exchange) {
    return TokenIfAny(Kind::Currency, WithExchange(exchange, &ExchangeDefinition::price).currency);
}
int32_t zqEconomyCurrencyExchange_getTakenCurrencyAmount(Handle exchange) {
    return WithExchange(exchange, &ExchangeDefinition::price).most;
}

// Only asks, and changes nothing. A true here does not promise that buying succeeds, as buy also
// fails when the result cannot be stored.
Bool zqEconomyCurrencyExchange_canBuy(Handle handle) {
    return WithExchange(handle, [](Device& device, Exchange exchange) {
        return device.economy.View().CanExchange(exchange, exchange.price);
    });
}

Bool zqEconomyCurrencyExchange_buy(Handle handle, Utf8 trackingID) {
    return WithExchange(handle, [&](Device& device, Exchange exchange) {
        // Payment and gain are made on one draft, so if the ledger declines or the store fails,
        // neither remains and the result is false.
        return device.economy.Change(
            NoteOf("exchange", exchange.id, trackingID),
            [&](Ledger& ledger) { return ledger.Exchange(exchange, exchange.price); });
    });
}

}  // namespace Tolvane::Native
