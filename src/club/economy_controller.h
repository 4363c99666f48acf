#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "club/cards/economy_settings.h"
#include "engine/scene/service.h"

namespace Tolvane::Economy {
class Currency;
class CurrencyExchange;
class CurrencyInAppPurchase;
class VirtualItem;
class VirtualItemInAppPurchase;
class VirtualItemInfo;
}  // namespace Tolvane::Economy

namespace Club {

/// The game's front door to the economy: its names for currencies, items and live values, buying,
/// and what the user's arena is worth. A look-up of something unknown gives null.
class EconomyController : public Engine::Service<EconomyController> {
public:
    using Currency = Tolvane::Economy::Currency;
    using CurrencyPtr = std::shared_ptr<Currency>;
    using ItemInfoPtr = std::shared_ptr<Tolvane::Economy::VirtualItemInfo>;
    using ItemPtr = std::shared_ptr<Tolvane::Economy::VirtualItem>;

    // Currencies.
    std::string CashCurrencyName, PucksCurrencyName, ArenaCurrencyName, TrainingCurrencyName;
    std::string ContractsCurrencyName, MedicalCurrencyName, StrategyCurrencyName;
    std::string FreeRewardsAvailableCurrencyName, ShortTermFreeRewardsAvailableCurrencyName;
    // Item groups.
    std::string StadiumInventoryGroupName, SeatsInventoryGroupName, JumbotronsInventoryGroupName;
    std::string ClubShopsInventoryGroupName, FastFoodInventoryGroupName;
    std::string TrainingGroupName, ContractGroupName;
    // Live values.
    std::string TrainingCostPerLevelName, SalePriceFactorName;
    std::string LineBoostCaptain, LineBoostAlternateCaptain, LineBoostSameClub,
        LineBoostSameNationality, LineBoostStrategy;
    std::string InjuryChance, InjuryMinGames, InjuryMaxGames;
    std::string MinimumBronzePlayers, MinimumSilverPlayers;
    std::string RulesAvailable, RulesIcingDefault, RulesOffsideDefault, RulesPenaltiesDefault,
        RulesSinglePeriodDefault;
    // Items.
    std::string ContractsBronzeKey, ContractsSilverKey, ContractsGoldKey, ContractsLegendaryKey;
    std::string PromoteToBronzeName, PromoteToSilverName, PromoteToGoldName, PromoteToLegendaryName;
    std::string MedicalItemName, RenameItemName;

    Engine::Color AffordColour = Engine::kWhite, CannotAffordColour = Engine::kWhite;

    /// With the item's id: after a purchase, and after a rushed delivery.
    Engine::Event<const std::string&> OnStorePurchase, OnItemDelivered;

    // Look-ups.
    CurrencyPtr GetCurrency(CurrencyCard::CurrencyType type) const;
    /// One of the seven that can be spent.
    CurrencyPtr GetCurrency(const std::string& name) const;
    CurrencyPtr GetCashCurrency() const { return FindCurrency(CashCurrencyName); }
    CurrencyPtr GetPucksCurrency() const { return FindCurrency(PucksCurrencyName); }
    CurrencyPtr GetArenaCurrency() const { return FindCurrency(ArenaCurrencyName); }
    CurrencyPtr GetTrainingCurrency() const { return FindCurrency(TrainingCurrencyName); }
    CurrencyPtr GetContractsCurrency() const { return FindCurrency(ContractsCurrencyName); }
    CurrencyPtr GetMedicalCurrency() const { return FindCurrency(MedicalCurrencyName); }
    CurrencyPtr GetStrategyCurrency() const { return FindCurrency(StrategyCurrencyName); }
    CurrencyPtr GetFreeRewardsAvailableCurrency() const {
        return FindCurrency(FreeRewardsAvailableCurrencyName);
    }
    static ItemInfoPtr GetVirtualItemInfo(const std::string& name);
    /// Null unless the user owns one.
    static ItemPtr GetVirtualItem(const std::string& name);
    static std::chrono::duration<double> GetDeliveryTime(const std::string& id);
    // These three remember what they find by its name alone.
    std::shared_ptr<Tolvane::Economy::CurrencyExchange> GetCurrencyExchange(
        Currency& currency, const std::string& exchangeName);
    std::shared_ptr<Tolvane::Economy::CurrencyInAppPurchase> GetCurrencyIAP(
        Currency& currency, const std::string& iapName);
    std::shared_ptr<Tolvane::Economy::VirtualItemInAppPurchase> GetItemIAP(
        Tolvane::Economy::VirtualItemInfo& itemInfo, const std::string& iapName);
    /// Read from the live values once.
    const EconomyTeamSettings& GetEconomyTeamSettings();
    /// Reads them again at the next use, after a tester changed a live value.
    void ForgetEconomyTeamSettings() { _teamSettings.reset(); }

    // Buying.
    static bool CanBuyItem(const ItemInfoPtr& itemInfo);
    static bool CanBuyItem(const std::string& name);
    bool BuyItem(const ItemInfoPtr& itemInfo);
    bool BuyItem(const std::string& name) { return BuyItem(GetVirtualItemInfo(name)); }
    static bool CanRushBuyItem(const std::string& name);
    bool RushBuyItem(const ItemPtr& item);
    bool RushBuyItem(const std::string& name) { return RushBuyItem(GetVirtualItem(name)); }
    /// True if the purchase has begun; the store's events bring its outcome.
    static bool Buy(Tolvane::Economy::VirtualItemInAppPurchase& product);

    // The arena.
    void EquipHighestOwnedPerArenaStoreGroup() const;
    static void EquipHighestOwnedInArenaStoreGroup(const std::string& group);
    /// What is being built, if anything is.
    ItemPtr GetUndeliveredItemInArenaStore() const;
    static ItemPtr GetUndeliveredItemInArenaStoreGroup(const std::string& group);
    int GetUserIncomeBoostPercent() const;
    int GetUserStadiumGameDayIncome(bool onlineMode, bool playOffMode, bool winterGamesMode) const;
    /// Gives the next match the stadium's home advantage.
    static void UpdateDynamicEconomyDerivedMatchDataValues();
    /// Also its scene's name; empty if he has none.
    static std::string GetUserStadiumItemName();
    static std::optional<int> GetUserJumbotronModelIndex();

    // Texts and colours.
    static std::string GetPackI2Text(const std::string& packTypeAsString);
    static std::string GetArenaVirtualItemI2Text(const std::string& itemId);
    /// The term, not its translation.
    std::string GetCurrencyI2Term(const Currency& currency) const;
    /// The term of a currency's name beside an amount of it: "1 Contract", "3 Contracts". The
    /// singulars stand under "CurrencySingular/" as the plurals under "Currency/"; any other term,
    /// or one with no singular, is given back as it is.
    static std::string CurrencyNameTerm(std::string_view term, std::int64_t amount);
    Engine::Color GetPriceColour(const CurrencyPtr& currency, std::int64_t amount) const;

    /// A spendable currency under the name of its card: the field that holds its id, and the term
    /// of its name.
    struct SpendableRow {
        CurrencyCard::CurrencyType type;
        std::string EconomyController::* name;
        std::string_view term;
    };
    static std::span<const SpendableRow> SpendableRows();

private:
    void OnStart() override;
    static CurrencyPtr FindCurrency(const std::string& name);
    std::array<std::string, 5> ArenaGroups() const;

    std::map<std::string, std::shared_ptr<Tolvane::Economy::CurrencyExchange>> _exchanges;
    std::map<std::string, std::shared_ptr<Tolvane::Economy::CurrencyInAppPurchase>>
        _currencyProducts;
    std::map<std::string, std::shared_ptr<Tolvane::Economy::VirtualItemInAppPurchase>>
        _itemProducts;
    std::optional<EconomyTeamSettings> _teamSettings;
};

}  // namespace Club
