#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "club/cards/card.h"

namespace Tolvane::Economy {
class Currency;
}  // namespace Tolvane::Economy

namespace Economy {

/// What a pack being shown brings of each currency and has not shown yet, held in the currency's
/// escrow: every shown balance leaves it out until its card turns. The escrow is never stored, so a
/// game killed mid-pack shows the whole balance when it comes back.
class PackEscrow {
public:
    using CurrencyType = Club::CurrencyCard::CurrencyType;

    /// To be kept back, once the balance holds it.
    void Add(CurrencyType type, int64_t amount);
    /// Keeps back what is wanted and not yet held. The escrow cannot pass the balance, so what a
    /// pack brings is held in full only once the pack has been given.
    void Hold();
    /// Lets an amount show, as its card turns.
    void Release(CurrencyType type, int64_t amount);
    void ReleaseAll();

private:
    struct Entry {
        std::shared_ptr<Tolvane::Economy::Currency> currency;
        int64_t wanted = 0, held = 0;
    };
    static std::shared_ptr<Tolvane::Economy::Currency> CurrencyOf(CurrencyType type);
    static void Free(Entry& entry, int64_t amount);

    std::map<std::string, Entry> _entries;  ///< by currency id
};

}  // namespace Economy
