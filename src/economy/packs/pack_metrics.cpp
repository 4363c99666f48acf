/*
 * Reports packs received, unlocked and opened as custom metrics events, with kinds sent by their
 * lower-case names. Opening a pack also sums up its contents, by rarity for players and by type
 * for currencies.
 */
#include "economy/packs/pack_metrics.h"

#include <algorithm>
#include <array>

#include "club/cards/card_metrics.h"
#include "engine/core/type_table.h"
#include "engine/text/unicode.h"

namespace Economy {

using Club::Card;
using Club::CardMetrics;
using Club::CurrencyCard;
using Online::Metrics;
using EventType = Metrics::CustomEventType;

namespace {

std::string PackName(Pack::PackType type) {
    return Engine::ToLower(Engine::NameOf(type));
}

}  // namespace

void PackMetrics::PackReceived(Pack::PackType packType, PackSource source, int tier) {
    Metrics::Report(EventType::PACK_RECEIVED)
        .With("packtype", PackName(packType))
        .With("packsource", source)
        .With("tier", tier)
        .Send();
}

void PackMetrics::PackUnlocked(Pack::PackType packType, int otherPacksCount) {
    Metrics::Report(EventType::PACK_UNLOCKED)
        .With("packtype", PackName(packType))
        .With("otherpacksinslots", otherPacksCount)
        .Send();
}

void PackMetrics::PackOpened(const Pack& pack, PackSource source) {
    CardMetrics::ByRarity players{};
    // The pack's own cash and pucks fill the first two entries, so those types must be numbered 0
    // and 1. Cash of 100 beside a cash card of 250 is reported as 350.
    std::array<int, CurrencyCard::kCurrencyTypes> amounts{pack.Cash, pack.Pucks};
    for (const auto& card : pack.Cards) {
        if (const auto* money = dynamic_cast<const CurrencyCard*>(card.get())) {
            amounts.at(static_cast<int>(money->Currency)) += money->Amount;
        } else {
            // A rarity below Common is counted as Common, which keeps the index from going
            // negative.
            ++players.at(static_cast<int>(std::max(card->RarityType(), Card::Rarity::Common)));
        }
    }
    Metrics::Report report(EventType::PACK_CONTENTS);
    report.With("packtype", PackName(pack.Type)).With("tier", pack.Tier).With("packsource", source);
    CardMetrics::WithPlayers(report, players);
    // The keys must stay in the order of the CurrencyType numbers, since each takes the next entry
    // of the array.
    for (int type = 0;
         const char* key : {"cashamount", "pucksamount", "arenaamount", "trainingamount",
                            "medicalamount", "contractamount", "strategyamount"}) {
        report.With(key, amounts[type++]);
    }
    report.Send();
}

}  // namespace Economy
