/*
 * Turns the ids and keys held in the controller's fields into SDK currencies, items, products and
 * numbers, and adds the game's rules for buying and for the arena. Currencies are found through
 * the SpendableRows table or straight through FindCurrency, items through GetVirtualItemInfo and
 * the root inventory. Arena figures are worked out afresh from the first slot of a group, while
 * exchanges, purchase products and team settings are kept after their first use. Numbers for
 * matches are written into EconomyDerivedMatchData::Current(): OnStart fills the tuning once, and
 * UpdateDynamicEconomyDerivedMatchDataValues must be called to refresh the home advantage.
 */
#include "club/economy_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "match/teams/economy_derived_match_data.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/virtual_item.h"

namespace Club {

using namespace Tolvane::Economy;
using HockeyBase::EconomyDerivedMatchData;
using ItemPtr = EconomyController::ItemPtr;

}  // namespace Club

namespace Log = Engine::Log;

namespace Club {

// Some of these fields hold a key, not a value: InjuryChance is the text that
// GetEconomyTeamSettings hands to KeyValues, and the chance itself comes back from there. A
// currency field left empty makes FindCurrency return null for that currency.
ENGINE_TYPE(EconomyController, Engine::Component)
    .Field("CashCurrencyName", &EconomyController::CashCurrencyName)
    .Field("PucksCurrencyName", &EconomyController::PucksCurrencyName)
    .Field("ArenaCurrencyName", &EconomyController::ArenaCurrencyName)
    .Field("TrainingCurrencyName", &EconomyController::TrainingCurrencyName)
    .Field("ContractsCurrencyName", &EconomyController::ContractsCurrencyName)
    .Field("MedicalCurrencyName", &EconomyController::MedicalCurrencyName)
    .Field("StrategyCurrencyName", &EconomyController::StrategyCurrencyName)
    .Field("FreeRewardsAvailableCurrencyName", &EconomyController::FreeRewardsAvailableCurrencyName)
    .Field("ShortTermFreeRewardsAvailableCurrencyName",
           &EconomyController::ShortTermFreeRewardsAvailableCurrencyName)
    .Field("StadiumInventoryGroupName", &EconomyController::StadiumInventoryGroupName)
    .Field("SeatsInventoryGroupName", &EconomyController::SeatsInventoryGroupName)
    .Field("JumbotronsInventoryGroupName", &EconomyController::JumbotronsInventoryGroupName)
    .Field("ClubShopsInventoryGroupName", &EconomyController::ClubShopsInventoryGroupName)
    .Field("FastFoodInventoryGroupName", &EconomyController::FastFoodInventoryGroupName)
    .Field("TrainingGroupName", &EconomyController::TrainingGroupName)
    .Field("ContractGroupName", &EconomyController::ContractGroupName)
    .Field("TrainingCostPerLevelName", &EconomyController::TrainingCostPerLevelName)
    .Field("SalePriceFactorName", &EconomyController::SalePriceFactorName)
    .Field("LineBoostCaptain", &EconomyController::LineBoostCaptain)
    .Field("LineBoostAlternateCaptain", &EconomyController::LineBoostAlternateCaptain)
    .Field("LineBoostSameClub", &EconomyController::LineBoostSameClub)
    .Field("LineBoostSameNationality", &EconomyController::LineBoostSameNationality)
    .Field("LineBoostStrategy", &EconomyController::LineBoostStrategy)
    .Field("InjuryChance", &EconomyController::InjuryChance)
    .Field("InjuryMinGames", &EconomyController::InjuryMinGames)
    .Field("InjuryMaxGames", &EconomyController::InjuryMaxGames)
    .Field("MinimumBronzePlayers", &EconomyController::MinimumBronzePlayers)
    .Field("MinimumSilverPlayers", &EconomyController::MinimumSilverPlayers)
    .Field("RulesAvailable", &EconomyController::RulesAvailable)
    .Field("RulesIcingDefault", &EconomyController::RulesIcingDefault)
    .Field("RulesOffsideDefault", &EconomyController::RulesOffsideDefault)
    .Field("RulesPenaltiesDefault", &EconomyController::RulesPenaltiesDefault)
    .Field("RulesSinglePeriodDefault", &EconomyController::RulesSinglePeriodDefault)
    .Field("ContractsBronzeKey", &EconomyController::ContractsBronzeKey)
    .Field("ContractsSilverKey", &EconomyController::ContractsSilverKey)
    .Field("ContractsGoldKey", &EconomyController::ContractsGoldKey)
    .Field("ContractsLegendaryKey", &EconomyController::ContractsLegendaryKey)
    .Field("PromoteToBronzeName", &EconomyController::PromoteToBronzeName)
    .Field("PromoteToSilverName", &EconomyController::PromoteToSilverName)
    .Field("PromoteToGoldName", &EconomyController::PromoteToGoldName)
    .Field("PromoteToLegendaryName", &EconomyController::PromoteToLegendaryName)
    .Field("MedicalItemName", &EconomyController::MedicalItemName)
    .Field("RenameItemName", &EconomyController::RenameItemName)
    .Field("AffordColour", &EconomyController::AffordColour)
    .Field("CannotAffordColour", &EconomyController::CannotAffordColour);

namespace {

// The static look-ups below cannot read the controller's fields, so they use these fixed ids.
// ArenaGroups takes the same groups from StadiumInventoryGroupName and
// JumbotronsInventoryGroupName, so a renamed group has to change in both places.
constexpr auto kStadiumGroup = "Stadium";
constexpr auto kJumbotronGroup = "Jumbotrons";

/// The meaning of an arena item's numbers.
enum ArenaValue { kIncomeBoostPercent, kHomeAdvantageHundredths };

// Copies live values into the shared match data. They are whole numbers, so a fraction is held
// enlarged and scaled down here: outOfPositionDeductionLow falls back to 50, and 50 * 0.001 gives
// 0.05.
void ReadMatchTuning() {
    using Data = EconomyDerivedMatchData;
    struct LiveValue {
        const char* key;
        // In the same enlarged unit as the live value, because the scale is applied to whichever
        // of the two comes back.
        int fallback;
        float scale;
        // A pointer to member lets one loop fill differently named fields of the object that
        // Current() returns.
        float Data::* field;
    };
    // The scale differs between rows, so a new row needs its own: a fallback of 6 at 0.0001
    // becomes 0.0006, while 15 at 0.000001 becomes 0.000015.
    constexpr LiveValue kLiveValues[] = {
        {"dynamicDifficultyAdjustScale", 1000, 0.001f, &Data::DynamicDifficultyScalingFactor},
        {"outOfPositionDeductionLow", 50, 0.001f, &Data::OutOfPositionPenaltyLow},
        {"outOfPositionDeductionMed", 70, 0.001f, &Data::OutOfPositionPenaltyMedium},
        {"outOfPositionDeductionHigh", 100, 0.001f, &Data::OutOfPositionPenaltyHigh},
        {"attributeAdjustGoaliePulled", 100, 0.001f, &Data::PullGoalieAdjustment},
        {"attributeAdjustPowerPlay", 100, 0.001f, &Data::PowerPlayAdjustment},
        {"conditionEffectScaleFactor", 500, 0.001f, &Data::ConditionEffectScale},
        {"bodyCheckCheckeeMinimumCondition", 6, 0.0001f,
         &Data::BodyCheckCheckeeMinimumConditionLoss},
        {"bodyCheckCheckeeMaximumCondition", 15, 0.0001f,
         &Data::BodyCheckCheckeeMaximumConditionLoss},
        {"bodyCheckCheckerMinimumCondition", 3, 0.0001f,
         &Data::BodyCheckCheckerMinimumConditionLoss},
        {"bodyCheckCheckerMaximumCondition", 9, 0.0001f,
         &Data::BodyCheckCheckerMaximumConditionLoss},
        {"conditionLossPerMeterBasedOnPerf", 15, 0.000001f,
         &Data::ConditionLossPerMeterBasedOnPerfectStamina},
        {"conditionLossPerMeterBasedOnZero", 28, 0.000001f,
         &Data::ConditionLossPerMeterBasedOnZeroStamina},
    };
    for (const auto& [key, fallback, scale, field] : kLiveValues) {
        Data::Current().*field = static_cast<float>(KeyValues::GetKeyValue(key, fallback)) * scale;
    }
}

/// An item bought for money goes into the slot that is named for its group.
void EquipDelivery(const std::shared_ptr<VirtualItemInAppPurchase>&, const TransactionPtr&,
                   const ItemPtr& item) {
    // A null item, or one that belongs to no inventory, leaves the slots as they are.
    const auto inventory = item ? item->GetInventory() : nullptr;
    if (!inventory) return;
    for (const auto& slot : inventory->Slots) {
        // Slots are matched by id here, not by position, so an item whose group has no slot of
        // that name is delivered but not equipped.
        if (slot->ID() == item->Info()->ItemGroupID()) slot->EquipItem(item);
    }
}

// Returns the cached object for a name, or searches the candidates and caches the first match. A
// miss is not cached, so an unknown name is searched for and logged again on each call. The caller
// builds the candidate list before this runs, even when the cache already has the answer.
template <class Object, class Candidates>
std::shared_ptr<Object> FindByName(std::map<std::string, std::shared_ptr<Object>>& cache,
                                   const std::string& name, Candidates candidates,
                                   const char* kind) {
    if (const auto known = cache.find(name); known != cache.end()) return known->second;
    for (const auto& candidate : candidates) {
        if (candidate->ID() == name) return cache[name] = candidate;
    }
    Log::Info("No {} found: {}", kind, name);
    return nullptr;
}

// Only the first slot of the group counts. The slot count is tested before indexing, so a group
// without slots gives null, just as an empty slot does.
std::shared_ptr<VirtualItemInfo> EquippedIn(const std::string& groupName) {
    const auto group = InventoryCollection::Root()->GetInventoryGroup(groupName);
    const ItemPtr item = group->Slots.SlotCount() > 0 ? group->Slots[0]->CurrentItem() : nullptr;
    return item ? item->Info() : nullptr;
}

// Reads one of the equipped item's numbers by its position. An empty slot or a list that is too
// short gives 0: with the single value {5}, kIncomeBoostPercent reads 5 and
// kHomeAdvantageHundredths, at index 1, reads 0.
int EquippedValue(const std::string& group, ArenaValue value) {
    const auto info = EquippedIn(group);
    const std::vector<int> values = info ? info->GamePerformanceData() : std::vector<int>();
    return value < std::ssize(values) ? values[value] : 0;
}

}  // namespace

// Subscribes to deliveries so that items bought for money are equipped on arrival, then loads the
// match tuning. The tuning is read only here, so a live value that changes later does not reach
// the match data until this runs again.
void EconomyController::OnStart() {
    VirtualItemInAppPurchase::Events().OnDelivery.Add(this, &EquipDelivery);
    ReadMatchTuning();
}

// Rows point at the fields that hold the ids, not at the ids themselves, so one table serves
// whatever ids the controller was given. The two free-reward currencies have no row, so the
// look-up by card type cannot reach them.
std::span<const EconomyController::SpendableRow> EconomyController::SpendableRows() {
    using enum CurrencyCard::CurrencyType;
    using E = EconomyController;
    // Static storage is needed because the returned span only refers to the rows and would dangle
    // if they were local to the call.
    static constexpr SpendableRow kRows[] = {
        {Cash, &E::CashCurrencyName, "Currency/Cash"},
        {Pucks, &E::PucksCurrencyName, "Currency/Pucks"},
        {Arena, &E::ArenaCurrencyName, "Currency/Blueprints"},
        {Training, &E::TrainingCurrencyName, "Currency/Training"},
        {Medical, &E::MedicalCurrencyName, "Currency/Medical"},
        {Contracts, &E::ContractsCurrencyName, "Currency/Contracts"},
        {Strategy, &E::StrategyCurrencyName, "Currency/Strategy"},
    };
    return kRows;
}

// The order matters to GetUndeliveredItemInArenaStore, which stops at the first group that has
// something undelivered.
std::array<std::string, 5> EconomyController::ArenaGroups() const {
    return {StadiumInventoryGroupName, SeatsInventoryGroupName, JumbotronsInventoryGroupName,
            ClubShopsInventoryGroupName, FastFoodInventoryGroupName};
}

EconomyController::CurrencyPtr EconomyController::FindCurrency(const std::string& name) {
    // An unset name field must not match anything, so it ends here without a search.
    if (name.empty()) return nullptr;
    for (const CurrencyPtr& currency : CurrencyCollection::Currencies()) {
        if (currency->ID() == name) return currency;
    }
    return nullptr;
}

EconomyController::CurrencyPtr EconomyController::GetCurrency(
    CurrencyCard::CurrencyType type) const {
    const auto rows = SpendableRows();
    const auto found = std::ranges::find(rows, type, &SpendableRow::type);
    // A type without a row gives null, and so does a row whose id the SDK does not list.
    return found == rows.end() ? nullptr : FindCurrency(this->*found->name);
}

// The name must equal one of the spendable fields before the SDK is asked, so an existing currency
// outside the table still gives null. If an unset field matches an empty name, FindCurrency turns
// it into null.
EconomyController::CurrencyPtr EconomyController::GetCurrency(const std::string& name) const {
    const auto isNamed = [&](const SpendableRow& row) { return this->*row.name == name; };
    return std::ranges::any_of(SpendableRows(), isNamed) ? FindCurrency(name) : nullptr;
}

EconomyController::ItemInfoPtr EconomyController::GetVirtualItemInfo(const std::string& name) {
    try {
        return VirtualItemInfoCollection::GetVirtualItemInfo(name);
    } catch (const std::exception&) {
        // The SDK's only way to say that its catalogue lacks an id.
        return nullptr;
    }
}

ItemPtr EconomyController::GetVirtualItem(const std::string& name) {
    return InventoryCollection::Root()->Items.GetVirtualItem(GetVirtualItemInfo(name));
}

// An unknown id gives zero, which a caller cannot tell from an item that is delivered at once.
std::chrono::duration<double> EconomyController::GetDeliveryTime(const std::string& id) {
    const ItemInfoPtr info = GetVirtualItemInfo(id);
    return info ? info->DeliveryTime() : std::chrono::duration<double>::zero();
}

std::shared_ptr<CurrencyExchange> EconomyController::GetCurrencyExchange(
    Currency& currency, const std::string& exchangeName) {
    return FindByName(_exchanges, exchangeName, currency.CurrencyExchanges(), "exchange");
}

std::shared_ptr<CurrencyInAppPurchase> EconomyController::GetCurrencyIAP(
    Currency& currency, const std::string& iapName) {
    return FindByName(_currencyProducts, iapName, currency.InAppPurchases(), "iap");
}

std::shared_ptr<VirtualItemInAppPurchase> EconomyController::GetItemIAP(
    VirtualItemInfo& itemInfo, const std::string& iapName) {
    return FindByName(_itemProducts, iapName, itemInfo.InAppPurchases(), "iap");
}

// The settings are built at the first call and kept. The reference points into _teamSettings, so
// it must not be held across ForgetEconomyTeamSettings, which destroys the object.
const EconomyTeamSettings& EconomyController::GetEconomyTeamSettings() {
    if (_teamSettings) return *_teamSettings;
    // Fields name the keys, and a key with no live value counts as 0, which means no boost and no
    // injury chance.
    const auto whole = [](const std::string& key) { return KeyValues::GetKeyValue(key, 0); };
    // Fractions are held in thousandths: a live value of 150 becomes 0.15.
    const auto perMille = [&whole](const std::string& key) {
        return static_cast<float>(whole(key)) / 1000;
    };
    // The initialiser goes by position: five line boosts, then the injury chance, then the fewest
    // and the most games. Swapping two entries of the same type would still compile.
    _teamSettings = {{perMille(LineBoostCaptain), perMille(LineBoostAlternateCaptain),
                      perMille(LineBoostSameClub), perMille(LineBoostSameNationality),
                      perMille(LineBoostStrategy)},
                     perMille(InjuryChance),
                     whole(InjuryMinGames),
                     whole(InjuryMaxGames)};
    return *_teamSettings;
}

bool EconomyController::CanBuyItem(const ItemInfoPtr& itemInfo) {
    // The null test comes first, so callers may pass a failed look-up straight in.
    return itemInfo && itemInfo->CanBuy(InventoryCollection::Root());
}

// An unknown name is logged as an error and then refused by the other overload, because its info
// is null.
bool EconomyController::CanBuyItem(const std::string& name) {
    const ItemInfoPtr info = GetVirtualItemInfo(name);
    if (!info) Log::Error("Couldn't find {}", name);
    return CanBuyItem(info);
}

bool EconomyController::BuyItem(const ItemInfoPtr& itemInfo) {
    if (!itemInfo) {
        Log::Info("No itemInfo found");
        return false;
    }
    // Buy runs only when CanBuyItem agrees, and either refusal ends in the same log line. Nothing
    // owned is overwritten, and the new item is equipped by the SDK.
    if (!CanBuyItem(itemInfo) ||
        !itemInfo->Buy(InventoryCollection::Root(), /*overwrite=*/false, /*autoEquip=*/true)) {
        Log::Info("Cannot buy {}", itemInfo->ID());
        return false;
    }
    // Raised only after the purchase has succeeded, so listeners never hear of a refused one.
    OnStorePurchase(itemInfo->ID());
    return true;
}

bool EconomyController::CanRushBuyItem(const std::string& name) {
    const ItemPtr item = GetVirtualItem(name);
    if (!item) Log::Error("Couldn't find {}", name);
    return item && item->CanRushBuy();
}

// Null and a refused rush both give false, but only null is logged. OnItemDelivered follows a
// successful rush only.
bool EconomyController::RushBuyItem(const ItemPtr& item) {
    if (!item) Log::Info("No item found");
    if (!item || !item->RushBuy()) return false;
    OnItemDelivered(item->Info()->ID());
    return true;
}

bool EconomyController::Buy(VirtualItemInAppPurchase& product) {
    // Buy is not attempted when CanBuy refuses, so false covers both a product that is not for
    // sale and a purchase that failed to start.
    return product.CanBuy() && product.Buy(false) == InAppPurchase::PurchaseStatus::NoError;
}

void EconomyController::EquipHighestOwnedPerArenaStoreGroup() const {
    for (const std::string& group : ArenaGroups()) EquipHighestOwnedInArenaStoreGroup(group);
}

// Ids are ranked as text, which follows their numbers only while these have equal width: "Rink_09"
// sorts below "Rink_10", but "Rink_9" sorts above it. Items still being delivered are passed over.
void EconomyController::EquipHighestOwnedInArenaStoreGroup(const std::string& groupName) {
    const auto group = InventoryCollection::Root()->GetInventoryGroup(groupName);
    ItemPtr highest;
    for (const ItemPtr& item : group->Items) {
        if (item->IsDelivered() && (!highest || item->Info()->ID() > highest->Info()->ID()))
            highest = item;
    }
    // Nothing is equipped when the best item is already in use, when none has been delivered, or
    // when the group has no slot.
    if (highest && !highest->IsEquipped() && group->Slots.SlotCount() > 0)
        group->Slots[0]->EquipItem(highest);
}

ItemPtr EconomyController::GetUndeliveredItemInArenaStore() const {
    for (const std::string& group : ArenaGroups()) {
        if (ItemPtr item = GetUndeliveredItemInArenaStoreGroup(group)) return item;
    }
    return nullptr;
}

ItemPtr EconomyController::GetUndeliveredItemInArenaStoreGroup(const std::string& groupName) {
    const auto group = InventoryCollection::Root()->GetInventoryGroup(groupName);
    for (const ItemPtr& item : group->Items) {
        if (!item->IsDelivered()) return item;
    }
    return nullptr;
}

// Adds up the boosts of the equipped items: 5 from the stadium and 10 from the seats give 15. A
// group with nothing equipped adds 0.
int EconomyController::GetUserIncomeBoostPercent() const {
    int boost = 0;
    for (const std::string& group : ArenaGroups())
        boost += EquippedValue(group, kIncomeBoostPercent);
    return boost;
}

int EconomyController::GetUserStadiumGameDayIncome(bool onlineMode, bool playOffMode,
                                                   bool winterGamesMode) const {
    // The first flag that is set wins, so an online match takes the online base even when
    // playOffMode is also true.
    const int base = onlineMode        ? KeyValues::GetKeyValue("OnMaRewardHomeBase", 5)
                     : playOffMode     ? KeyValues::GetKeyValue("PORewardHomeBase", 5)
                     : winterGamesMode ? KeyValues::GetKeyValue("WGRewardHomeBase", 5)
                                       : KeyValues::GetKeyValue("matchRewardHomeBase", 50);
    // The boost is a percentage added to the base: 50 with a boost of 20 gives 50 + 1000 / 100 =
    // 60.
    return base + Engine::ToInt(static_cast<float>(base * GetUserIncomeBoostPercent()) / 100);
}

void EconomyController::UpdateDynamicEconomyDerivedMatchDataValues() {
    // The stadium's number is in hundredths, so 5 becomes 0.05, and no stadium gives 0. The value
    // is a copy, so equipping another stadium has no effect on it until the next call.
    EconomyDerivedMatchData::Current().HomeTeamAdvantage =
        static_cast<float>(EquippedValue(kStadiumGroup, kHomeAdvantageHundredths)) * 0.01f;
}

std::string EconomyController::GetUserStadiumItemName() {
    const ItemInfoPtr stadium = EquippedIn(kStadiumGroup);
    return stadium ? stadium->ID() : "";
}

// The last two characters of the id are a number counted from 1, and the index counts from 0: an
// id ending in "03" gives 2. No jumbotron, an id shorter than two characters, or an ending that
// does not parse gives no index.
std::optional<int> EconomyController::GetUserJumbotronModelIndex() {
    const ItemInfoPtr jumbotron = EquippedIn(kJumbotronGroup);
    const std::string id = jumbotron ? jumbotron->ID() : "";
    const auto number =
        id.size() >= 2 ? Engine::ParseInteger(id.substr(id.size() - 2)) : std::nullopt;
    return number ? std::optional(static_cast<int>(*number) - 1) : std::nullopt;
}

// The pack type becomes part of the term, so "Gold" looks up "CardPackInfo/GoldCardPack".
std::string EconomyController::GetPackI2Text(const std::string& packTypeAsString) {
    return Engine::Localization::Translate(
        Engine::Format("CardPackInfo/{0}CardPack", packTypeAsString));
}

std::string EconomyController::GetArenaVirtualItemI2Text(const std::string& itemId) {
    return Engine::Localization::Translate(Engine::Format("Arenas/{0}", itemId));
}

// Compares ids with the spendable fields, so a currency outside the table logs an error and gives
// an empty term.
std::string EconomyController::GetCurrencyI2Term(const Currency& currency) const {
    for (const SpendableRow& row : SpendableRows()) {
        if (this->*row.name == currency.ID()) return std::string(row.term);
    }
    Log::Error("Couldn't find Currency ID");
    return "";
}

std::string EconomyController::CurrencyNameTerm(std::string_view term, std::int64_t amount) {
    constexpr std::string_view kPlurals = "Currency/";
    // Only exactly 1 takes the singular; 0 and negative amounts keep the plural.
    if (amount != 1 || !term.starts_with(kPlurals)) return std::string(term);
    // Swaps the prefix and keeps the rest, so "Currency/Contracts" becomes
    // "CurrencySingular/Contracts".
    std::string singular = "CurrencySingular/" + std::string(term.substr(kPlurals.size()));
    return Engine::Localization::HasTerm(singular) ? singular : std::string(term);
}

Engine::Color EconomyController::GetPriceColour(const CurrencyPtr& currency,
                                                std::int64_t amount) const {
    // A balance equal to the price is enough, and a null currency counts as one that cannot pay.
    return currency && currency->DisplayBalance() >= amount ? AffordColour : CannotAffordColour;
}

}  // namespace Club
