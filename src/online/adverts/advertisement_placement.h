#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Tolvane::Economy {
class Currency;
class VirtualItemInfo;
}  // namespace Tolvane::Economy

namespace Online {

class AdProvider;
class AdWatchLimiterInterstitial;
class AdWatchLimiterRewarded;

/// A named use of adverts: which kind it shows, what a completed rewarded advert grants, and which
/// limiter decides whether it may be offered now. Placements sit on the advert controller's object.
class AdvertisementPlacement : public Engine::Component {
public:
    enum class AdType { Interstitial, Rewarded, RewardedInterstitial };
    enum class AdRewardType { EconomyCurrency, EconomyItem, GameCustom };

    std::string PlacementName;
    AdType PlacementAdType = AdType::Rewarded;
    bool IsRewarded = false;  ///< consulted only for the wait until the next advert
    AdRewardType RewardType = AdRewardType::GameCustom;
    std::string RewardIdentifier;  ///< a currency id, an item id or a free tag, by `RewardType`
    int RewardAmount = 0;
    Engine::Ref<AdWatchLimiterInterstitial> InterstitialAdWatchLimiter;
    Engine::Ref<AdWatchLimiterRewarded> RewardedAdWatchLimiter;

    using AttemptEvent = Engine::Event<AdvertisementPlacement*, const std::string&, bool>;
    using RewardEvent =
        Engine::Event<AdvertisementPlacement*, AdRewardType, const std::string&, int>;
    /// Every show of a known kind, with whether the advert was handed to the provider.
    static AttemptEvent& AttemptedStartAdvertEvent() {
        return Engine::PerApplication<Events>().attempted;
    }
    /// After a rewarded advert's reward was granted: identifier and amount as they then were.
    static RewardEvent& RewardGivenEvent() { return Engine::PerApplication<Events>().given; }

    const std::string& CurrentRewardIdentifier() const {
        return _overrideRewardIdentifier ? _overriddenRewardIdentifier : RewardIdentifier;
    }
    int CurrentRewardAmount() const {
        return _overrideRewardAmount ? _overriddenRewardAmount : RewardAmount;
    }
    bool HasAssociatedReward() const { return PlacementAdType != AdType::Interstitial; }

    bool ShowAdvert(AdProvider& provider, std::string location);
    bool ShouldShowAd(AdProvider& provider, float progressMeasure);
    void EvaluateAdAvailability(float progressMeasure);
    bool HasReachedAdWatchLimit() const;
    void OverrideRewardIdentifierNextWatch(std::string identifier);
    void OverrideRewardAmountNextWatch(int amount);
    std::shared_ptr<Tolvane::Economy::Currency> GetCurrencyGiven() const;
    std::shared_ptr<Tolvane::Economy::VirtualItemInfo> GetItemGiven() const;

    /// The provider's: a rewarded kind closed with its reward.
    void AdAwardReward();
    /// Ends the overrides, whatever the outcome.
    void AdShowCompleted(bool success);
    void ClearRewardOverrides();

private:
    struct Events {
        AttemptEvent attempted;
        RewardEvent given;
    };

    bool _overrideRewardIdentifier = false;
    std::string _overriddenRewardIdentifier;
    bool _overrideRewardAmount = false;
    int _overriddenRewardAmount = 0;
};

}  // namespace Online
