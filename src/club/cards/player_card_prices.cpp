// What it costs to train, keep, heal, promote and rename a card, and what it sells for.

#include "club/cards/player_card.h"
#include "club/economy_controller.h"
#include "engine/core/log.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/key_values.h"

namespace Club {

using namespace Tolvane::Economy;

namespace {

using Name = std::string EconomyController::*;

// Gives an empty name both without an economy controller and for a null field, so callers can pass
// on what ItemFor gives them unchecked.
std::string NameIn(Name field) {
    const EconomyController* economy = EconomyController::Instance();
    return economy && field ? economy->*field : "";
}

// An item that is not found leaves VItem null and Cost 0, so a cost of 0 alone does not mean that
// something is free: look at VItem first.
PlayerCard::PriceInfo PriceOf(Name item) {
    const auto info = EconomyController::GetVirtualItemInfo(NameIn(item));
    return {info, info ? info->PurchaseCurrency().Amount : 0};
}

int FirstValueOf(const PlayerCard::PriceInfo& price) {
    const std::vector<int> values =
        price.VItem ? price.VItem->GamePerformanceData() : std::vector<int>();
    return values.empty() ? 0 : values.front();
}

/// For each rarity; null where it has none.
Name ItemFor(Card::Rarity rarity, const std::array<Name, Card::kRarityLevels>& items) {
    // A rarity outside the list, even a negative one, which the cast turns into a huge index,
    // gives null instead of reading past the end.
    const auto index = static_cast<std::size_t>(rarity);
    return index < items.size() ? items[index] : nullptr;
}

struct TrainingCost {
    // The default of -1 tells a missing key from a configured cost of 0, which is accepted as it
    // is.
    TrainingCost()
        : perLevel(
              KeyValues::GetKeyValue(NameIn(&EconomyController::TrainingCostPerLevelName), -1)) {
        if (perLevel >= 0) return;
        perLevel = 50;
        Engine::Log::Warning("Can't find key-value pair for training cost, assuming 50");
    }

    int perLevel;
};

}  // namespace

int PlayerCard::GetTrainingPointsRequired(int currentAttribute) {
    if (IsAttributeMaxed(currentAttribute)) return kMaximumAttribute;
    // Multiplies before dividing, since in whole numbers the division alone would lose the
    // fraction: at 50 per level, an attribute of 75 costs 75 * 50 / 100 = 37 points.
    return currentAttribute * Engine::PerApplication<TrainingCost>().perLevel / 100;
}

int PlayerCard::GetSalePrice() const {
    if (_rarity == Rarity::Initial) return 0;
    return KeyValues::GetKeyValue(NameIn(&EconomyController::SalePriceFactorName), 0) *
           Engine::ToInt(Overall());
}

PlayerCard::ContractRenewalInfo PlayerCard::GetContractRenewalInfo() const {
    using E = EconomyController;
    const PriceInfo price =
        PriceOf(ItemFor(_rarity, {nullptr, nullptr, &E::ContractsBronzeKey, &E::ContractsSilverKey,
                                  &E::ContractsGoldKey, &E::ContractsLegendaryKey}));
    return {price, FirstValueOf(price)};
}

PlayerCard::QualityUpgradeInfo PlayerCard::GetQualityUpgradeInfo() const {
    using E = EconomyController;
    // Shifted by one place against the contracts' list: where that has the item for bronze, this
    // has the one that leads from bronze to silver. The last entry is null because nothing follows
    // legendary.
    return PriceOf(ItemFor(_rarity, {nullptr, &E::PromoteToBronzeName, &E::PromoteToSilverName,
                                     &E::PromoteToGoldName, &E::PromoteToLegendaryName, nullptr}));
}

PlayerCard::RenameInfo PlayerCard::GetRenameInfo() const {
    return PriceOf(&EconomyController::RenameItemName);
}

PlayerCard::MedicalItemInfo PlayerCard::GetMedicalItem() const {
    PriceInfo price = PriceOf(&EconomyController::MedicalItemName);
    // A first value of at least 1 is the price for each injured match and replaces the item's own
    // price: 20 with 3 matches to miss costs 60. Otherwise the item's price stands.
    if (const std::int64_t perMatch = FirstValueOf(price); perMatch >= 1)
        price.Cost = perMatch * InjuredMatches;
    return {price};
}

bool PlayerCard::MedicalItemInfo::CanBuy() const {
    const auto currency = VItem ? VItem->PurchaseCurrency().Currency : nullptr;
    return currency && currency->Balance() >= Cost;
}

bool PlayerCard::MedicalItemInfo::Buy() const {
    // Pays the Cost worked out when GetMedicalItem ran, so fetch the info anew if InjuredMatches
    // has changed since.
    return VItem &&
           VItem->BuyVariable(Engine::ToInt(static_cast<double>(Cost)), InventoryCollection::Root(),
                              /*overwrite=*/false, /*autoEquip=*/true);
}

}  // namespace Club
