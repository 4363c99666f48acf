/*
 * Keeps a tally per currency of what should be hidden (wanted) and what the escrow has taken
 * (held). Add raises the first, Hold brings the second up to it, and the release calls lower both.
 */
#include "economy/packs/pack_escrow.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "sdk/economy/currency.h"

namespace Economy {

using Club::EconomyController;
using Tolvane::Economy::Currency;

std::shared_ptr<Currency> PackEscrow::CurrencyOf(CurrencyType type) {
    const EconomyController* economy = EconomyController::Instance();
    return economy ? economy->GetCurrency(type) : nullptr;
}

void PackEscrow::Add(CurrencyType type, int64_t amount) {
    const auto currency = amount > 0 ? CurrencyOf(type) : nullptr;
    if (!currency) return;
    Entry& entry = _entries[currency->ID()];
    entry.currency = currency;
    entry.wanted += amount;
}

void PackEscrow::Hold() {
    for (auto& [id, entry] : _entries) {
        if (entry.held >= entry.wanted) continue;
        const int64_t before = entry.currency->EscrowBalance();
        // Only the growth of the escrow is counted. If 500 is wanted and it grows by 300, held is
        // 300, and a later Hold asks for the other 200.
        entry.held += entry.currency->AddCurrencyEscrow(entry.wanted - entry.held) - before;
    }
}

void PackEscrow::Free(Entry& entry, int64_t amount) {
    amount = std::min(amount, entry.held);
    if (amount <= 0) return;
    entry.currency->RemoveCurrencyEscrow(amount);
    entry.held -= amount;
}

void PackEscrow::Release(CurrencyType type, int64_t amount) {
    const auto currency = amount > 0 ? CurrencyOf(type) : nullptr;
    const auto found = currency ? _entries.find(currency->ID()) : _entries.end();
    if (found == _entries.end()) return;
    Entry& entry = found->second;
    entry.wanted = std::max<int64_t>(0, entry.wanted - amount);
    // Frees only what exceeds the new target: with 500 wanted and 300 held, releasing 100 leaves
    // 400 wanted and frees nothing.
    Free(entry, entry.held - entry.wanted);
}

void PackEscrow::ReleaseAll() {
    for (auto& [id, entry] : _entries) Free(entry, entry.held);
    _entries.clear();
}

}  // namespace Economy
