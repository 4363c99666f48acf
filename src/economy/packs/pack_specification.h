#pragma once

#include <optional>
#include <vector>

#include "economy/packs/pack.h"
#include "engine/content/asset.h"

namespace Economy {

/// What the packs of one kind and tier hold.
struct PackRow {
    Pack::PackType Type = Pack::PackType::Free;
    int Tier = 0;

    // The amounts of currency cards. A lower bound of cash or pucks above 0 guarantees that card.
    int CashLower = 0, CashUpper = 0, PucksLower = 0, PucksUpper = 0;
    int ArenaLower = 0, ArenaUpper = 0, TrainingLower = 0, TrainingUpper = 0;
    int MedicalLower = 0, MedicalUpper = 0, ContractsLower = 0, ContractsUpper = 0;
    // Guaranteed players.
    int BronzeLower = 0, SilverLower = 0, GoldLower = 0, LegendaryLower = 0;
    // The weights of the random draws. They should add up to 1, since the store shows them as odds.
    float CommonChance = 0, BronzeChance = 0, SilverChance = 0, GoldChance = 0, LegendaryChance = 0;
    float ArenaChance = 0, TrainingChance = 0, MedicalChance = 0, ContractsChance = 0,
          StrategyChance = 0;

    int TotalGuaranteedPlayers() const {
        return BronzeLower + SilverLower + GoldLower + LegendaryLower;
    }
    int TotalGuaranteedCashCards() const { return CashLower != 0; }
    int TotalGuaranteedPucksCards() const { return PucksLower != 0; }
    int TotalGuaranteedCards() const {
        return TotalGuaranteedPlayers() + TotalGuaranteedCashCards() + TotalGuaranteedPucksCards();
    }
    float PlayerChance() const {
        return CommonChance + BronzeChance + SilverChance + GoldChance + LegendaryChance;
    }
    float TotalChance() const {
        return PlayerChance() + ArenaChance + TrainingChance + MedicalChance + ContractsChance +
               StrategyChance;
    }

    /// The chance that at least one of the random draws gives the card.
    static float GetChanceOfCardInDraw(float chanceOfCard, int cardDrawCount,
                                       int guaranteedCardCount);
    /// One weighted draw. A kind without weight never comes; with no weight at all, nothing does.
    std::optional<Pack::PackCard> GetRandomCardType() const;
};

class PackSpecification : public Engine::Asset {
public:
    std::vector<PackRow> Specifications;

    const PackRow* FindRow(Pack::PackType type, int tier) const;
};

}  // namespace Economy
