#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/api/currencies.h"
#include "engine/core/event.h"
#include "sdk/core/types/caches.h"
#include "sdk/core/types/range.h"

namespace Tolvane::Economy {

class CurrencyExchange;
class CurrencyInAppPurchase;

/// A balance of the current user. There is one wrapper for each currency, and it outlasts reloads
/// and user switches. Changes are stored before they return; their events come in the next pump.
class Currency final : public IdentifiedObject<Native::zqEconomyCurrency_getID>,
                       public std::enable_shared_from_this<Currency> {
public:
    using CurrencyType = Native::CurrencyType;

    struct CurrencyPair {
        std::string ToString() const;

        std::shared_ptr<Economy::Currency> Currency;  ///< null if the library named none
        int64_t Amount = 0;
    };

    /// A price that the buyer may be free to choose; `Amount` is then the most.
    struct CurrencyPairVariable : CurrencyPair {
        CurrencyPairVariable(std::shared_ptr<Economy::Currency> currency, Helpers::Range<int> range)
            : CurrencyPair{std::move(currency), range.Maximum},
              IsVariable(true),
              VariableAmountRange(range) {}
        CurrencyPairVariable(std::shared_ptr<Economy::Currency> currency, int amount)
            : CurrencyPair{std::move(currency), amount},
              IsVariable(false),
              VariableAmountRange{amount, amount} {}
        std::string ToString() const;

        bool IsVariable;
        Helpers::Range<int> VariableAmountRange;
    };

    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<Currency>, int64_t /*old*/, int64_t /*new*/> OnBalanceChange;
        Engine::Event<std::shared_ptr<Currency>, int64_t /*new*/> OnRegenerate;
    };
    static StaticEvents& Events();
    // These fire only once `Events()` has been used.
    Engine::Event<int64_t, int64_t> OnBalanceChange;
    Engine::Event<int64_t> OnRegenerate;

    using IdentifiedObject::IdentifiedObject;

    CurrencyType Type() const { return Native::zqEconomyCurrency_getType(_ptr); }
    int64_t Balance() const { return Native::zqEconomyCurrency_getBalance(_ptr); }
    /// The balance without what is in escrow.
    int64_t DisplayBalance() const { return Native::zqEconomyCurrency_getDisplayBalance(_ptr); }
    int64_t EscrowBalance() const { return Native::zqEconomyCurrency_getEscrowBalance(_ptr); }
    int64_t MaximumBalance() const { return Native::zqEconomyCurrency_getMaximumBalance(_ptr); }
    float CurrentMultiplier() const { return Native::zqEconomyCurrency_getCurrentMultiplier(_ptr); }

    /// Both return the new balance; a deduction stops at 0.
    int64_t AwardCurrency(Text detailsString, int64_t amount, bool applyMultiplier = false,
                          Text entityTrackingID = {}) {
        return Native::zqEconomyCurrency_awardCurrency(detailsString, _ptr, amount, applyMultiplier,
                                                       entityTrackingID);
    }
    int64_t DeductCurrency(Text detailsString, int64_t amount, Text entityTrackingID = {}) {
        return Native::zqEconomyCurrency_deductCurrency(detailsString, _ptr, amount,
                                                        entityTrackingID);
    }
    int64_t AddCurrencyEscrow(int64_t amount) {
        return Native::zqEconomyCurrency_addCurrencyEscrow(_ptr, amount);
    }
    int64_t RemoveCurrencyEscrow(int64_t amount) {
        return Native::zqEconomyCurrency_removeCurrencyEscrow(_ptr, amount);
    }
    /// What it costs in this currency to skip a wait.
    int GetRushPrice(TimeSpan duration) const {
        return Native::zqEconomyCurrency_getRushPrice(_ptr, WholeSeconds(duration));
    }

    bool Regenerates() const { return Native::zqEconomyCurrency_getRegenerates(_ptr); }
    bool WillRegenerate() const { return Native::zqEconomyCurrency_getWillRegenerate(_ptr); }
    /// The length of one step, and what is left of the current one.
    TimeSpan RegenerationTime() const {
        return TimeSpan(Native::zqEconomyCurrency_getRegenerationTime(_ptr));
    }
    TimeSpan NextRegenerateTime() const {
        return TimeSpan(Native::zqEconomyCurrency_getNextRegenerateTime(_ptr));
    }
    int RegenerationAmount() const { return Native::zqEconomyCurrency_getRegenerationAmount(_ptr); }
    int RegenerationMaximum() const {
        return Native::zqEconomyCurrency_getRegenerationMaximum(_ptr);
    }
    bool RegenerationVipEnabled() const {
        return Native::zqEconomyCurrency_getRegenerationVipEnabled(_ptr);
    }
    void SetRegenerationVipEnabled(bool enabled) {
        Native::zqEconomyCurrency_setRegenerationVipEnabled(_ptr, enabled);
    }

    /// The store's packs of this currency, cheapest first.
    int InAppPurchaseCount();
    std::shared_ptr<CurrencyInAppPurchase> GetInAppPurchase(int index);
    Objects<CurrencyInAppPurchase> InAppPurchases();

    /// The exchanges that give this currency.
    int CurrencyExchangeCount();
    std::shared_ptr<CurrencyExchange> GetCurrencyExchange(int index);
    /// Null for an unknown identifier.
    std::shared_ptr<CurrencyExchange> GetCurrencyExchange(const std::string& exchangeIdentifier);
    Objects<CurrencyExchange> CurrencyExchanges();

    std::string ToString() const override;

private:
    std::shared_ptr<CurrencyExchange> ExchangeAt(int index);

    ObjectListCache<CurrencyExchange> _currencyExchangeCache;
    ObjectListCache<CurrencyInAppPurchase> _inAppPurchaseCache;
};

class CurrencyCollection {
public:
    /// Throws for an unknown id.
    static std::shared_ptr<Currency> GetCurrency(const std::string& id);
    static std::shared_ptr<Currency> GetCurrency(int index);
    static int CurrencyCount();
    static Objects<Currency> Currencies();
    static std::shared_ptr<Currency> GetOrSetCurrency(Handle ptr);
    /// True once after the user's balances and items could be read neither on this device nor
    /// from the cloud's copy, so that new ones took their place: the user is to be told.
    static bool TakeHoldingsLostNotice();
};

}  // namespace Tolvane::Economy
