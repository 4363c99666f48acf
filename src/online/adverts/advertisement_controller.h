#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/service.h"

namespace Online {

class AdProvider;
class AdvertisementPlacement;

/// Where screens ask, by placement name, whether to offer an advert, show it, and how long until
/// the next. A name that no placement has gives false, 0 or nothing, silently.
class AdvertisementControllerBase : public Engine::Component {
public:
    virtual bool IsAdShowing() const;
    virtual bool IsFetchingRewardedAd() const;
    virtual bool IsFetchingInterstitialAd() const;
    virtual bool IsFetchingRewardedInterstitialAd() const;
    virtual bool WatchingInterstitialAd() const;
    virtual void OverrideRewardIdentifierNextWatch(const std::string& placementName,
                                                   const std::string& newRewardIdentifier);
    virtual void OverrideRewardAmountNextWatch(const std::string& placementName,
                                               int newRewardAmount);
    /// Lets the placement's limiter look again; callers run it just before `ShouldShowAd`.
    virtual void EvaluateAdAvailable(const std::string& placementName, float progressMeasure);
    virtual bool HasReachedAdWatchLimit(const std::string& placementName) const;
    virtual bool ShouldShowAd(const std::string& placementName, float progressMeasure,
                              bool gdprPromptAllowed);
    /// `location` names the screen, for analytics.
    virtual bool ShowAd(const std::string& placementName, const std::string& location,
                        bool gdprPromptAllowed);

    /// The rewarded limiter's remaining wait, for rewarded placements that have one.
    float SecondsUntilAdCanBeShown(const std::string& placementName) const;
    void ShowDebugMenu();

    AdProvider* Provider() const { return _adProvider.Get(); }
    AdvertisementPlacement* FindPlacement(const std::string& placementName) const;

protected:
    /// Collects the provider and the placements on this object.
    void CollectPlacements();
    /// Users who must still answer the consent question are asked before any advert.
    bool ConsentComesFirst(bool gdprPromptAllowed) const;

private:
    Engine::Ref<AdProvider> _adProvider;
    std::map<std::string, Engine::Ref<AdvertisementPlacement>> _adPlacementList;
};

/// The one advert controller, kept across scenes.
class AdvertisementController : public AdvertisementControllerBase {
public:
    static AdvertisementController* Instance() {
        return Engine::PerApplication<Engine::Ref<AdvertisementController>>();
    }

    bool ShowAd(const std::string& placementName, bool /*onMapMenu*/, const std::string& location,
                bool gdprPromptAllowed) {
        return AdvertisementControllerBase::ShowAd(placementName, location, gdprPromptAllowed);
    }
    using AdvertisementControllerBase::ShowAd;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Online
