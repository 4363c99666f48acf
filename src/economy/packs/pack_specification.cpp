/*
 * Holds the odds side of the packs: a table of rows keyed by type and tier, a weighted draw of a
 * card kind from one row, and the chance of meeting a given card over several draws. FindRow picks
 * the row, and the row's own methods do the rest.
 */
#include "economy/packs/pack_specification.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/type_table.h"

namespace Economy {

ENGINE_TYPE(PackRow)
    .Field("Type", &PackRow::Type)
    .Field("Tier", &PackRow::Tier)
    .Field("CashLower", &PackRow::CashLower)
    .Field("CashUpper", &PackRow::CashUpper)
    .Field("PucksLower", &PackRow::PucksLower)
    .Field("PucksUpper", &PackRow::PucksUpper)
    .Field("ArenaLower", &PackRow::ArenaLower)
    .Field("ArenaUpper", &PackRow::ArenaUpper)
    .Field("TrainingLower", &PackRow::TrainingLower)
    .Field("TrainingUpper", &PackRow::TrainingUpper)
    .Field("MedicalLower", &PackRow::MedicalLower)
    .Field("MedicalUpper", &PackRow::MedicalUpper)
    .Field("ContractsLower", &PackRow::ContractsLower)
    .Field("ContractsUpper", &PackRow::ContractsUpper)
    .Field("BronzeLower", &PackRow::BronzeLower)
    .Field("SilverLower", &PackRow::SilverLower)
    .Field("GoldLower", &PackRow::GoldLower)
    .Field("LegendaryLower", &PackRow::LegendaryLower)
    .Field("CommonChance", &PackRow::CommonChance)
    .Field("BronzeChance", &PackRow::BronzeChance)
    .Field("SilverChance", &PackRow::SilverChance)
    .Field("GoldChance", &PackRow::GoldChance)
    .Field("LegendaryChance", &PackRow::LegendaryChance)
    .Field("ArenaChance", &PackRow::ArenaChance)
    .Field("TrainingChance", &PackRow::TrainingChance)
    .Field("MedicalChance", &PackRow::MedicalChance)
    .Field("ContractsChance", &PackRow::ContractsChance)
    .Field("StrategyChance", &PackRow::StrategyChance);

ENGINE_TYPE(PackSpecification, Engine::Asset)
    .Field("Specifications", &PackSpecification::Specifications);

// Chance of at least one hit in the draws that are not guaranteed, found as one minus the chance
// of missing them all. For a chance of 0.1, five draws and two guaranteed, three are free: 1 -
// 0.9^3 = 0.271. chanceOfCard is a fraction of 1, and with no free draws the result is 0.
float PackRow::GetChanceOfCardInDraw(float chanceOfCard, int cardDrawCount,
                                     int guaranteedCardCount) {
    const int freeDraws = std::max(cardDrawCount - guaranteedCardCount, 0);
    return 1 - std::pow(1 - chanceOfCard, static_cast<float>(freeDraws));
}

std::optional<Pack::PackCard> PackRow::GetRandomCardType() const {
    using enum Pack::PackCard;
    const std::pair<Pack::PackCard, float> weights[] = {
        {CommonPlayer, CommonChance},       {BronzePlayer, BronzeChance},
        {SilverPlayer, SilverChance},       {GoldPlayer, GoldChance},
        {LegendaryPlayer, LegendaryChance}, {Arena, ArenaChance},
        {Contracts, ContractsChance},       {Medical, MedicalChance},
        {Training, TrainingChance},         {Strategy, StrategyChance}};
    // Walks the weights, taking each from the roll until the roll fits. With Common 70 and Bronze
    // 30, a roll of 85 passes Common, leaves 15 and lands on Bronze.
    float rest = Engine::Random::Range(0.0f, TotalChance());
    std::optional<Pack::PackCard> drawn;
    for (const auto& [kind, weight] : weights) {
        // Skipped so that a roll of exactly 0 cannot pick a kind that has no chance. If no weight
        // is positive, the result stays empty.
        if (weight <= 0) continue;
        // Set before the test, so if rounding leaves a little of the roll over at the end, the
        // last kind with a chance is returned.
        drawn = kind;
        if (rest <= weight) break;
        rest -= weight;
    }
    return drawn;
}

// The first matching row wins if two share a type and tier. The pointer leads into Specifications,
// so it holds only until that list is changed, and it is null when no row matches.
const PackRow* PackSpecification::FindRow(Pack::PackType type, int tier) const {
    const auto found = std::ranges::find_if(
        Specifications, [=](const PackRow& row) { return row.Type == type && row.Tier == tier; });
    return found == Specifications.end() ? nullptr : &*found;
}

}  // namespace Economy
