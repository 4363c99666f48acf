/*
 * Keeps what does not depend on one network: which advert is on screen, when a kind may load, the
 * time-outs and the raising of the shared events. Update drives it, first ending what has waited
 * too long, then letting the subclass handle its queued events, and last asking for the kinds that
 * have no usable advert. The base class reports no implementation and loads nothing, so a subclass
 * overrides the availability, fetch and show methods. It calls the Trigger methods as its adverts
 * open, reward and finish.
 */
#include "online/adverts/ad_provider.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "online/adverts/advertisement_placement.h"
#include "sdk/community/device/reachability.h"

namespace Log = Engine::Log;

namespace Online {

using Type = AdFetchControl::AdType;
using Availability = AdProvider::AdAvailabilityStatus;

ENGINE_TYPE(AdProvider, Engine::Component);

namespace {

/// After a pause the clock jumps; these frames pass before the time-out is looked at again.
constexpr int kFramesToSkipTimeoutAfterPause = 5;

constexpr Type kFetchOrder[] = {Type::Interstitial, Type::Rewarded, Type::RewardedInterstitial};

}  // namespace

Availability AdProvider::RewardedAdAvailability() const {
    return Availability::kNoAdProviderImplementation;
}
Availability AdProvider::InterstitialAdAvailability() const {
    return Availability::kNoAdProviderImplementation;
}
Availability AdProvider::RewardedInterstitialAdAvailability() const {
    return Availability::kNoAdProviderImplementation;
}

void AdProvider::ShowRewardedAd(AdvertisementPlacement&) {
    SetShowing(AdShowingState::kRewardedAdShowing);
}
void AdProvider::ShowInterstitialAd(AdvertisementPlacement&) {
    SetShowing(AdShowingState::kInterstitialAdShowing);
}
void AdProvider::ShowRewardedInterstitialAd(AdvertisementPlacement&) {
    SetShowing(AdShowingState::kRewardedInterstitialAdShowing);
}

// Stores the start time with the state, because Update measures the time-out from it. An advert
// set showing at 100 s is given up in the first checked Update at 220 s or later.
void AdProvider::SetShowing(AdShowingState state) {
    _currentShowingState = state;
    _timeSetAdShowing = Engine::Time::RealSinceStart();
}

const AdFetchControl& AdProvider::FetchControl(Type type) const {
    switch (type) {
        case Type::Interstitial: return _interstitialFetchController;
        case Type::Rewarded: return _rewardedFetchController;
        case Type::RewardedInterstitial: break;
    }
    return _rewardedInterstitialFetchController;
}

AdFetchControl& AdProvider::MutableFetchControl(Type type) {
    return const_cast<AdFetchControl&>(std::as_const(*this).FetchControl(type));
}

// The override lifts only the wait between attempts; initialisation, the kind's enabled flag and a
// showing advert still hold a load back.
bool AdProvider::CanBeFetched(Type type, bool overrideRetryTime) const {
    const AdFetchControl& control = FetchControl(type);
    if (_initialiseState != AdInitialiseState::kFullyInitialised || !control.Enabled())
        return false;
    if (IsAdShowing()) return false;
    return overrideRetryTime || control.FetchRequestAllowed();
}

Availability AdProvider::AvailabilityOf(Type type) const {
    switch (type) {
        case Type::Interstitial: return InterstitialAdAvailability();
        case Type::Rewarded: return RewardedAdAvailability();
        case Type::RewardedInterstitial: break;
    }
    return RewardedInterstitialAdAvailability();
}

void AdProvider::FetchOf(Type type, bool overrideRetryTime) {
    switch (type) {
        case Type::Interstitial: return FetchInterstitialAdvert(overrideRetryTime);
        case Type::Rewarded: return FetchRewardedAdvert(overrideRetryTime);
        case Type::RewardedInterstitial: return FetchRewardedInterstitialAdvert(overrideRetryTime);
    }
}

void AdProvider::Update() {
    const float now = Engine::Time::RealSinceStart();
    if (_advertTimeoutCheckSkipCounter > 0) {
        --_advertTimeoutCheckSkipCounter;
    } else if (IsAdShowing() && now - _timeSetAdShowing >= kAdvertShowStateTimeout) {
        // The network never said it closed: stop waiting, without an event.
        _currentShowingState = AdShowingState::kNoAdShowing;
    }

    for (const Type type : kFetchOrder) {
        AdFetchControl& control = MutableFetchControl(type);
        if (control.FetchingAd() &&
            now - control.TimeFetchStarted() >= control.FetchTimeoutSeconds())
            control.FetchEnded(AdFetchControl::FetchResult::TimedOut);
    }

    // Handled before the check for missing adverts, so an advert that arrived by this frame is
    // seen there and not requested again.
    ProcessProviderEvents();

    if (!Tolvane::Networking::Reachability::IsReachable()) return;
    for (const Type type : kFetchOrder) {
        const Availability availability = AvailabilityOf(type);
        if ((availability == Availability::kNoAdFetched ||
             availability == Availability::kFetchedAdIsInvalid) &&
            CanBeFetched(type, false))
            FetchOf(type, false);
    }
}

// Acts on pausing and resuming alike, as the argument is ignored. The next five Updates only count
// down and the sixth compares with the time stored here, so time spent away does not use up the
// 120 seconds.
void AdProvider::OnApplicationPause(bool) {
    if (!IsAdShowing()) return;
    _timeSetAdShowing = Engine::Time::RealSinceStart();
    _advertTimeoutCheckSkipCounter = kFramesToSkipTimeoutAfterPause;
}

void AdProvider::TriggerAdStarting(AdvertisementPlacement* placement) {
    Log::Info("[AdProvider] Advert is starting to be shown.");
    AdStarting()(placement);
}

// Listeners run while IsAdShowing is still true, so CanBeFetched refuses a fetch made from one;
// the state is cleared last. The placement may be null.
void AdProvider::TriggerAdFinishing(AdvertisementPlacement* placement, AdFinishResult result) {
    Log::Info("[AdProvider] Advert is finishing being shown.");
    if (placement) placement->ClearRewardOverrides();
    AdFinishing()(placement, result);
    _currentShowingState = AdShowingState::kNoAdShowing;
}

// The placement is told first, so listeners run after AdAwardReward has returned.
void AdProvider::TriggerAdAwardedReward(AdvertisementPlacement* placement) {
    Log::Info("[AdProvider] Advert awarded reward.");
    if (placement) placement->AdAwardReward();
    AdAwardedReward()(placement);
}

}  // namespace Online
