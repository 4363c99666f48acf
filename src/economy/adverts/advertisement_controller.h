#pragma once

#include <map>
#include <string>

#include "economy/adverts/ad_provider.h"
#include "engine/scene/service.h"

/// A named place where the game offers an advert: what kind it shows and what watching it grants.
class AdvertisementPlacement : public Engine::Component {
public:
    enum class AdType { Interstitial, Rewarded, RewardedInterstitial };
    enum class AdRewardType { EconomyCurrency, EconomyItem, GameCustom };

    std::string PlacementName;
    AdType PlacementAdType = AdType::Interstitial;
    bool IsRewarded = false;
    AdRewardType RewardType = AdRewardType::EconomyCurrency;
    std::string RewardIdentifier;  ///< a currency's or an item's id, or a free tag
    int RewardAmount = 0;

    bool HasAssociatedReward() const { return PlacementAdType != AdType::Interstitial; }
    const std::string& CurrentRewardIdentifier() const;
    int CurrentRewardAmount() const;
    /// Both hold for the next watch that finishes.
    void OverrideRewardIdentifierNextWatch(std::string identifier);
    void OverrideRewardAmountNextWatch(int amount);
    /// Grants what a watch earned.
    void AdAwardReward();
    void AdShowCompleted(bool success);

private:
    bool _overrideRewardIdentifier = false;
    std::string _overriddenRewardIdentifier;
    bool _overrideRewardAmount = false;
    int _overriddenRewardAmount = 0;
};

/// Where screens ask by name whether to offer an advert, and show it. Every call with a name that
/// no placement has does nothing and answers false.
///
/// No advertising network is linked in: every rewarded advert is watched through at once, on the
/// frame after it is asked for, and grants its reward; interstitials never show.
class AdvertisementController : public Engine::Service<AdvertisementController> {
public:
    void EvaluateAdAvailable(const std::string& placementName, int progressMeasure);
    bool ShouldShowAd(const std::string& placementName, int progressMeasure,
                      bool gdprPromptAllowed);
    bool ShowAd(const std::string& placementName, const std::string& location,
                bool gdprPromptAllowed);
    void OverrideRewardIdentifierNextWatch(const std::string& placementName,
                                           std::string newRewardIdentifier);
    void OverrideRewardAmountNextWatch(const std::string& placementName, int newRewardAmount);
    bool IsAdShowing() const { return static_cast<bool>(_showing); }

private:
    void OnCreateService() override;
    void Update() override;
    AdvertisementPlacement* Find(const std::string& placementName) const;

    std::map<std::string, Engine::Ref<AdvertisementPlacement>> _adPlacementList;
    Engine::Ref<AdvertisementPlacement> _showing;
};
