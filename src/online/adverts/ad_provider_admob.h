#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "online/adverts/ad_network.h"
#include "online/adverts/ad_provider.h"
#include "online/gdpr_consent_controller.h"

namespace Online {

/// Something that the network told the provider, queued from its thread for the main one.
struct AdProviderEvent {
    enum class ProviderAdType { Interstitial, Rewarded, RewardedInterstitial };
    enum class ProviderEventType {
        AdFailedToLoad,
        AdLoaded,
        AdOpening,
        AdClosing,
        AdDelayedClose,
        AdFailedToShow,
        AdRewarded,
        AdGeneratedImpression,
        AdGeneratedClick
    };

    ProviderAdType _adType = ProviderAdType::Interstitial;
    ProviderEventType _eventType = ProviderEventType::AdLoaded;
    std::string _errorMessage;  ///< of a failed load or show
    std::string _rewardUnits;   ///< of a reward
    double _rewardAmount = 0;
    /// What a load brought, handed over here rather than kept on the network's thread.
    std::shared_ptr<AdNetwork::Advert> _loadedAdvert;
    AdFetchControl::FetchResult _fetchResult = AdFetchControl::FetchResult::UnknownError;
};

/// One advert as it is shown: where it came from, and what happened to it so far.
class AdMobAdvert {
public:
    static constexpr const char* kDefaultAdvertSource = "unknown";

    AdMobAdvert(AdvertisementPlacement* placement, std::string sourceName);

    AdvertisementPlacement* SourcePlacement() const { return _sourcePlacement.Get(); }
    const std::string& SourceName() const { return _advertSourceName; }
    void SetReward(std::string type, double amount);

    bool _advertOpened = false, _advertGeneratedImpression = false, _advertGeneratedClick = false;
    bool _advertClosed = false, _rewardTriggered = false, _rewardDelivered = false;
    std::string _rewardType;
    double _rewardAmount = 0;

private:
    Engine::Ref<AdvertisementPlacement> _sourcePlacement;
    std::string _advertSourceName;
};

/// Loads and shows the three kinds of advert through an advertising network (a component on the
/// same object that implements `AdNetwork`), passes it the user's consent, and turns its
/// callbacks, which come on other threads, into events on the main thread.
class AdProviderAdMob : public AdProvider {
public:
    using Kind = AdNetwork::Kind;
    using ConsentStatus = GDPRConsentController::ConsentStatus;

    static constexpr float kDelayedCloseDuration = 0.5f;           ///< real seconds
    static constexpr float kDelayedLoadNextAdvertDuration = 1.0f;  ///< real seconds
    static constexpr const char* kErrorReasonInternalError = "Internal error";
    static constexpr const char* kErrorReasonInvalidRequest = "Invalid request";
    static constexpr const char* kErrorReasonNetworkError = "Network error";
    static constexpr const char* kErrorReasonNoFill = "No fill";

    std::string AndroidAppID, IOSAppID;
    std::string AndroidInterstitialLocation, AndroidRewardedLocation,
        AndroidRewardedInterstitialLocation;
    std::string IOSInterstitialLocation, IOSRewardedLocation, IOSRewardedInterstitialLocation;
    int MinSecondsBetweenFetches = 2;
    int MaxSecondsBetweenFetches = 15;
    bool WaitForGdprBeforeInitialising = true;

    static AdProviderAdMob* Instance() {
        return Engine::PerApplication<Engine::Ref<AdProviderAdMob>>();
    }

    AdAvailabilityStatus RewardedAdAvailability() const override;
    AdAvailabilityStatus InterstitialAdAvailability() const override;
    AdAvailabilityStatus RewardedInterstitialAdAvailability() const override;
    AdvertisementPlacement* PlacementBeingWatched() const override;
    void FetchRewardedAdvert(bool overrideRetryTime) override;
    void FetchInterstitialAdvert(bool overrideRetryTime) override;
    void FetchRewardedInterstitialAdvert(bool overrideRetryTime) override;
    void ShowRewardedAd(AdvertisementPlacement& placement) override;
    void ShowInterstitialAd(AdvertisementPlacement& placement) override;
    void ShowRewardedInterstitialAd(AdvertisementPlacement& placement) override;
    void ShowDebugMenu() override;

    void OnConsentStatusChanged(std::optional<ConsentStatus> status);
    /// Starts the network once, and loads every kind again so that new consent applies.
    void Initialise();

    /// The consent last applied, if any.
    std::optional<ConsentStatus> Consent() const { return _consent; }
    static AdFetchControl::FetchResult ConvertError(const std::optional<std::string>& error);

protected:
    void ProcessProviderEvents() override;

private:
    struct Queue {
        std::mutex lock;
        std::deque<AdProviderEvent> events;
        void Push(AdProviderEvent event);
        std::optional<AdProviderEvent> Pop();
    };

    void OnCreate() override;
    void OnDestroy() override;

    const std::string& AdUnitOf(Kind kind) const;
    std::shared_ptr<AdNetwork::Advert>& LoadedAdvertOf(Kind kind);
    const std::shared_ptr<AdNetwork::Advert>& LoadedAdvertOf(Kind kind) const;
    AdAvailabilityStatus AvailabilityOf(Kind kind) const;
    void Fetch(Kind kind, bool overrideRetryTime);
    void LoadAdvert(Kind kind);
    Engine::Routine LoadAfterDelay(Kind kind);
    void Show(Kind kind, AdvertisementPlacement& placement);
    static void RegisterCallbacks(AdNetwork::Advert& advert, Kind kind,
                                  const std::shared_ptr<Queue>& queue);
    void ApplyConsent(std::optional<ConsentStatus> status);
    AdNetwork::Request BuildRequest() const;

    void HandleEvent(AdProviderEvent& event);
    void HandleLoad(AdProviderEvent& event);
    void HandleClosing(Kind kind);
    void HandleDelayedClose(Kind kind);
    void FinishAndReload(Kind kind, AdFinishResult result);
    Engine::Routine QueueDelayedClose(Kind kind);

    AdNetwork* _network = nullptr;
    std::shared_ptr<AdNetwork::Advert> _interstitialAd, _rewardedAd, _rewardedInterstitialAd;
    std::optional<ConsentStatus> _consent;
    std::shared_ptr<AdMobAdvert> _advertBeingWatched;
    std::shared_ptr<Queue> _adEventQueue = std::make_shared<Queue>();
    bool _isInstance = false;
};

}  // namespace Online
