/*
 * Connects currency wrappers to the library and shares them across the application. Two
 * application-wide caches serve the lookups, one by index and one by id, and the index lookup
 * fills its slot through GetOrSetCurrency, so both lead to the same wrapper. Library events take
 * that path too: they are raised on the static events first and forwarded from there to the
 * currency concerned. Each currency also caches its own purchases and exchanges, which are made on
 * request.
 */
#include "sdk/economy/currency.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/in_app_purchase.h"

namespace Tolvane::Native {
ENGINE_ENUM(CurrencyType).Values({"Unknown", "GameCurrency", "RealCurrency", "Energy"});
}

namespace Tolvane::Economy {

using Helpers::Exceptions::CheckIndex;

namespace {

auto& ListCache() {
    return Engine::PerApplication<ObjectListCache<Currency>>();
}
auto& DictionaryCache() {
    return Engine::PerApplication<ObjectStringDictionaryCache<Currency>>();
}

}  // namespace

// An amount of 50 with the id "gold" gives "50 gold"; without a currency it gives "50 <Null
// Currency>".
std::string Currency::CurrencyPair::ToString() const {
    return fmt::format("{} {}", Amount, Currency ? Currency->ID() : "<Null Currency>");
}

// A range of 1 to 5 gives "1-5 gold". Without a currency the base text is used, which shows only
// Amount, here the maximum: "5 <Null Currency>".
std::string Currency::CurrencyPairVariable::ToString() const {
    return IsVariable && Currency ? VariableAmountRange.ToString() + " " + Currency->ID()
                                  : CurrencyPair::ToString();
}

Currency::StaticEvents& Currency::Events() {
    return Engine::PerApplication<StaticEvents>();
}

// The handlers registered below capture this, so the object must stay at its address for as long
// as they can be called.
void Currency::StaticEvents::SetUpOnFirstUse() {
    using namespace EventManager;
    // Ties the static event to the member event of the currency passed as its first argument. This
    // is done before the library's events are registered, so that the first of them is already
    // forwarded.
    ForwardToObject(OnBalanceChange, &Currency::OnBalanceChange);
    ForwardToObject(OnRegenerate, &Currency::OnRegenerate);
    RegisterEvent(EventID::Economy_OnCurrencyBalanceChange,
                  [this](void* currency, int64_t oldBalance, int64_t newBalance) {
                      // The handle is exchanged for the shared wrapper, so listeners get the same
                      // object that GetCurrency returns.
                      OnBalanceChange(CurrencyCollection::GetOrSetCurrency(AsHandle(currency)),
                                      oldBalance, newBalance);
                  });
    RegisterEvent(
        EventID::Economy_OnCurrencyRegenerate, [this](void* currency, int64_t newBalance) {
            OnRegenerate(CurrencyCollection::GetOrSetCurrency(AsHandle(currency)), newBalance);
        });
}

int Currency::InAppPurchaseCount() {
    return _inAppPurchaseCache.Count(
        [this] { return Native::zqEconomyCurrency_getIAPCount(_ptr); });
}

// The index is checked before the cache or the library sees it. The purchase gets a weak reference
// to this currency, so it does not keep its owner alive; weak_from_this gives an empty one unless
// a shared_ptr owns the currency.
std::shared_ptr<CurrencyInAppPurchase> Currency::GetInAppPurchase(int index) {
    CheckIndex(index, InAppPurchaseCount());
    return _inAppPurchaseCache.GetOrSetCachedObject(index, [&] {
        return InAppPurchase::Wrap<CurrencyInAppPurchase>(
            Native::zqEconomyCurrency_getIAP(_ptr, index), weak_from_this());
    });
}

// The lambdas hold a plain this, so the currency must outlive the walk. Each step goes through
// GetInAppPurchase and thus through its check and cache.
Objects<CurrencyInAppPurchase> Currency::InAppPurchases() {
    return Indexed([this] { return InAppPurchaseCount(); },
                   [this](int index) { return GetInAppPurchase(index); });
}

int Currency::CurrencyExchangeCount() {
    return _currencyExchangeCache.Count(
        [this] { return Native::zqEconomyCurrency_getCurrencyExchangeCount(_ptr); });
}

std::shared_ptr<CurrencyExchange> Currency::GetCurrencyExchange(int index) {
    CheckIndex(index, CurrencyExchangeCount());
    return ExchangeAt(index);
}

// The index comes from the library and not from the caller, so it goes to ExchangeAt without
// CheckIndex.
std::shared_ptr<CurrencyExchange> Currency::GetCurrencyExchange(
    const std::string& exchangeIdentifier) {
    return ExchangeAt(Native::zqEconomyCurrency_getCurrencyExchangeIndexByIdentifier(
        _ptr, exchangeIdentifier.c_str()));
}

// Shared by both GetCurrencyExchange overloads, so an exchange found by identifier and one found
// by index use the same cache slot. It checks no index itself.
std::shared_ptr<CurrencyExchange> Currency::ExchangeAt(int index) {
    return _currencyExchangeCache.GetOrSetCachedObject(index, [&] {
        return SafeNull<CurrencyExchange>(
            Native::zqEconomyCurrency_getCurrencyExchange(_ptr, index), weak_from_this());
    });
}

// As with InAppPurchases, the currency must outlive the walk.
Objects<CurrencyExchange> Currency::CurrencyExchanges() {
    return Indexed([this] { return CurrencyExchangeCount(); },
                   [this](int index) { return GetCurrencyExchange(index); });
}

std::string Currency::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"Type", Type()},
                                           {"Balance", Balance()},
                                           {"DisplayBalance", DisplayBalance()},
                                           {"EscrowBalance", EscrowBalance()},
                                           {"Regenerates", Regenerates()},
                                           {"RegenerationTime", RegenerationTime()},
                                           {"RegenerationMaximum", RegenerationMaximum()},
                                           {"NextRegenerateTime", NextRegenerateTime()},
                                           {"WillRegenerate", WillRegenerate()},
                                           {"CurrentMultiplier", CurrentMultiplier()}});
}

// The lambda is the way to the library: it turns the id into a handle for the cache to wrap.
std::shared_ptr<Currency> CurrencyCollection::GetCurrency(const std::string& id) {
    return DictionaryCache().GetOrFind(id, "id", [](Native::Utf8 name) {
        return Call(Native::zqEconomyCurrency_getCurrencyByID, name);
    });
}

std::shared_ptr<Currency> CurrencyCollection::GetCurrency(int index) {
    CheckIndex(index, CurrencyCount());
    return ListCache().GetOrSetCachedObject(index, [&] {
        // Going through GetOrSetCurrency, and not making a wrapper here, keeps one object for each
        // currency across both caches.
        return GetOrSetCurrency(Native::zqEconomyCurrency_getCurrencyByIndex(index));
    });
}

int CurrencyCollection::CurrencyCount() {
    return ListCache().Count([] { return Call(Native::zqEconomyCurrency_getCurrencyCount); });
}
bool CurrencyCollection::TakeHoldingsLostNotice() {
    return Call(Native::zqEconomyCurrency_takeHoldingsLostNotice);
}
Objects<Currency> CurrencyCollection::Currencies() {
    return Indexed(CurrencyCount, [](int index) { return GetCurrency(index); });
}
// The way from a bare handle to a currency, used by events, bundle entries and exchanges. Wrapping
// a handle elsewhere would make a second object, which the forwarded events would not reach.
std::shared_ptr<Currency> CurrencyCollection::GetOrSetCurrency(Handle ptr) {
    return DictionaryCache().GetOrWrap(ptr);
}

}  // namespace Tolvane::Economy
