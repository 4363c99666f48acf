#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "sdk/core/data_object.h"
#include "sdk/economy/currency.h"

namespace Tolvane::Economy {
class VirtualItemInfo;
class VirtualItemInAppPurchase;
}  // namespace Tolvane::Economy

namespace Economy {

/// A bundle for money that is offered for a while: cash, pucks and a card pack in one product.
struct SpecialOffer {
    enum class OfferCondition { None, PaidOnly, UnpaidOnly };
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

    std::string UniqueId, DisplayNameKey;
    OfferCondition OfferType = OfferCondition::None;
    std::string UnlessSeenId;
    std::string VirtualItemName, ItemIAPName;
    std::string RewardCashName, RewardPucksName, RewardPackName;
    std::string DurationKey, DaysSinceInstallKey, MatchesPlayedKey, TimeSincePreviousOffer;

    int DurationSeconds() const;
    int MinimumDaysSinceInstall() const;
    int MinimumMatchesPlayed() const;
    int MinimumSecondsSincePreviousOffer() const;
    bool CanTriggerOffer(double offerTriggeredTime) const;

    std::shared_ptr<Tolvane::Economy::VirtualItemInAppPurchase> VirtualItemInAppPurchase() const;
    std::string LocalisedPriceString() const;
    /// From the rewards as they were when first cached.
    std::optional<CurrencyPair> RewardCashCurrencyPair() const;
    std::optional<CurrencyPair> RewardPucksCurrencyPair() const;
    std::string RewardPackItemName() const;
    /// What the bundle would cost at the smallest bundles' rates; cached once known.
    double TotalValue() const;
    std::int64_t TotalValueTruncated() const;
    std::string DisplayName() const;
    void AwardCurrencyRewards() const;

private:
    mutable double _totalValue = -1;
};

/// Which special offer runs, and which have run. One is active at a time.
class SpecialOfferController : public Engine::Service<SpecialOfferController> {
public:
    static constexpr const char* kFilename = "SpecialOffer";

    struct CachedRewardInfo {
        std::string ID, PackName, CashCurrencyId;
        std::int64_t CashAmount = 0;
        std::string PucksCurrencyId;
        std::int64_t PucksAmount = 0;
    };
    struct SaveStructure : Tolvane::Cloud::CloudSaveData::IDataObject {
        bool OfferTriggered = false;
        double OfferTriggeredTime = 0;
        bool OfferPurchased = false;
        std::string ActiveOfferId;
        std::vector<std::string> CompletedOfferIds, PurchasedOfferIds;
        std::vector<CachedRewardInfo> CachedRewards;

        void InitialiseToDefaults(Engine::Component* parent) override;
        void OnPostDeserialisation(Engine::Component* parent) override;
        /// A save of the single-offer days has no list of purchases: this mark shows that.
        void MarkPurchasesUnread();
        bool ArePurchasesUnread() const;
    };

    std::vector<SpecialOffer> OfferInfo;

    bool ShouldShowPopup();
    bool CanTriggerOffer();
    /// Starts the first offer that is ready; says nothing of it.
    bool TriggerOffer();
    bool OfferActive();
    int SecondsRemaining();
    const SpecialOffer* FindActiveOffer();
    const SpecialOffer* FindOfferReadyToTrigger();
    void SetOfferExpired();
    const SpecialOffer* FindOfferByIAPName(const std::string& iapName) const;
    void OnPurchasedOffer(const std::string& offerId);
    bool HasPurchasedOffer(const std::string& offerId);
    bool HasSeenOffer(const std::string& offerId);
    const CachedRewardInfo& FindOrAddCachedRewards(const SpecialOffer& offer);
    double OfferTriggeredTime();
    void Save();
    std::shared_ptr<SaveStructure> Data();

    /// A save from before there were several offers.
    void UpgradeOldSaveOf(SaveStructure& data);
};

}  // namespace Economy
