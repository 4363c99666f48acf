#pragma once

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "engine/scene/component.h"
#include "online/adverts/ad_fetch_control.h"

namespace Online {

class AdvertisementPlacement;

/// Stands between the placements and an advertising network: which advert is showing, the loading
/// of each kind with its back-off, and the events that the rest of the game listens to. The events
/// are those of every provider, raised on the main thread.
class AdProvider : public Engine::Component {
public:
    enum class AdInitialiseState { kNotInitialised, kWaitingForGDPRConsent, kFullyInitialised };
    enum class AdShowingState {
        kNoAdShowing,
        kRewardedAdShowing,
        kInterstitialAdShowing,
        kRewardedInterstitialAdShowing
    };
    enum class AdAvailabilityStatus {
        kReadyToShow,
        kBeingFetched,
        kSdkNotInitialised,
        kAdTypeNotEnabled,
        kNoAdFetched,
        kFetchedAdIsInvalid,
        kAnotherAdShowing,
        kNoAdProviderImplementation,
        kUnknownError
    };
    enum class AdFinishResult { kFailedToShow, kShownNoReward, kShownWithReward };

    static constexpr float kAdvertShowStateTimeout = 120;  ///< real seconds
    static constexpr float kAdvertFetchStateTimeout = 15;  ///< real seconds

    using StartEvent = Engine::Event<AdvertisementPlacement*>;
    using FinishEvent = Engine::Event<AdvertisementPlacement*, AdFinishResult>;
    using RewardEvent = Engine::Event<AdvertisementPlacement*>;

    /// An advert has covered the screen.
    static StartEvent& AdStarting() { return Engine::PerApplication<Events>().starting; }
    /// It has closed, or failed to show; raised while it still counts as showing.
    static FinishEvent& AdFinishing() { return Engine::PerApplication<Events>().finishing; }
    /// A rewarded advert's reward has been granted.
    static RewardEvent& AdAwardedReward() { return Engine::PerApplication<Events>().rewarded; }

    virtual AdAvailabilityStatus RewardedAdAvailability() const;
    virtual AdAvailabilityStatus InterstitialAdAvailability() const;
    virtual AdAvailabilityStatus RewardedInterstitialAdAvailability() const;
    /// The placement of the advert shown last, if any.
    virtual AdvertisementPlacement* PlacementBeingWatched() const { return nullptr; }
    virtual void FetchRewardedAdvert(bool /*overrideRetryTime*/) {}
    virtual void FetchInterstitialAdvert(bool /*overrideRetryTime*/) {}
    virtual void FetchRewardedInterstitialAdvert(bool /*overrideRetryTime*/) {}
    virtual void ShowRewardedAd(AdvertisementPlacement& placement);
    virtual void ShowInterstitialAd(AdvertisementPlacement& placement);
    virtual void ShowRewardedInterstitialAd(AdvertisementPlacement& placement);
    virtual void ShowDebugMenu() {}

    AdInitialiseState InitialiseState() const { return _initialiseState; }
    bool IsAdShowing() const { return _currentShowingState != AdShowingState::kNoAdShowing; }
    bool IsRewardedAdShowing() const {
        return _currentShowingState == AdShowingState::kRewardedAdShowing;
    }
    bool IsInterstitialAdShowing() const {
        return _currentShowingState == AdShowingState::kInterstitialAdShowing;
    }
    bool IsRewardedInterstitialAdShowing() const {
        return _currentShowingState == AdShowingState::kRewardedInterstitialAdShowing;
    }
    bool IsWaitingForGDPRConsent() const {
        return _initialiseState == AdInitialiseState::kWaitingForGDPRConsent;
    }

    const AdFetchControl& FetchControl(AdFetchControl::AdType type) const;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    virtual void ProcessProviderEvents() {}

    void SetShowing(AdShowingState state);
    AdFetchControl& MutableFetchControl(AdFetchControl::AdType type);
    bool CanBeFetched(AdFetchControl::AdType type, bool overrideRetryTime) const;

    void TriggerAdStarting(AdvertisementPlacement* placement);
    void TriggerAdFinishing(AdvertisementPlacement* placement, AdFinishResult result);
    void TriggerAdAwardedReward(AdvertisementPlacement* placement);

    AdShowingState _currentShowingState = AdShowingState::kNoAdShowing;
    float _timeSetAdShowing = 0;
    int _advertTimeoutCheckSkipCounter = 0;
    AdFetchControl _interstitialFetchController{AdFetchControl::AdType::Interstitial};
    AdFetchControl _rewardedFetchController{AdFetchControl::AdType::Rewarded};
    AdFetchControl _rewardedInterstitialFetchController{
        AdFetchControl::AdType::RewardedInterstitial};
    AdInitialiseState _initialiseState = AdInitialiseState::kNotInitialised;

private:
    struct Events {
        StartEvent starting;
        FinishEvent finishing;
        RewardEvent rewarded;
    };

    AdAvailabilityStatus AvailabilityOf(AdFetchControl::AdType type) const;
    void FetchOf(AdFetchControl::AdType type, bool overrideRetryTime);
};

}  // namespace Online
