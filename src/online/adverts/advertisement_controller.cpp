/*
 * Answers a screen's questions about adverts by finding the placement of the given name and
 * passing the call on to it, along with the provider where an advert is checked or shown.
 * CollectPlacements fills the provider reference and the name map, and until it has run the
 * answers are false, 0 or nothing. ShouldShowAd and ShowAd share one consent test, so a screen
 * that was told yes because consent is pending gets the popup when it goes on to show. The derived
 * class keeps one instance across scene loads and collects only in that one.
 */
#include "online/adverts/advertisement_controller.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/ad_watch_limiter_rewarded.h"
#include "online/adverts/advertisement_placement.h"
#include "online/gdpr_consent_controller.h"

namespace Online {

using Availability = AdProvider::AdAvailabilityStatus;

ENGINE_TYPE(AdvertisementControllerBase, Engine::Component)
    .Method("ShowDebugMenu", &AdvertisementControllerBase::ShowDebugMenu);
ENGINE_TYPE(AdvertisementController, AdvertisementControllerBase);

// The map is keyed by each placement's name as it is now, so a later change of PlacementName is
// not followed. Of two placements with the same name, the one visited last stays in the map.
// Inactive ones are included and can be found too.
void AdvertisementControllerBase::CollectPlacements() {
    _adProvider = Object().GetComponent<AdProvider>();
    // Placements may sit on the controller's object or, for tidiness, below it.
    for (AdvertisementPlacement* placement :
         Object().GetComponentsInChildren<AdvertisementPlacement>(Engine::Inactive::Include))
        _adPlacementList[placement->PlacementName] = placement;
}

AdvertisementPlacement* AdvertisementControllerBase::FindPlacement(
    const std::string& placementName) const {
    // Looked up with find because operator[] would add an empty entry for an unknown name, and
    // cannot be used in a const method.
    const auto found = _adPlacementList.find(placementName);
    return found == _adPlacementList.end() ? nullptr : found->second.Get();
}

bool AdvertisementControllerBase::IsAdShowing() const {
    return _adProvider && _adProvider->IsAdShowing();
}

bool AdvertisementControllerBase::WatchingInterstitialAd() const {
    return _adProvider && _adProvider->IsInterstitialAdShowing();
}

// False covers an advert that is ready, one that is unavailable and a missing provider alike, so
// it does not mean that an advert can be shown.
bool AdvertisementControllerBase::IsFetchingRewardedAd() const {
    return _adProvider && _adProvider->RewardedAdAvailability() == Availability::kBeingFetched;
}

bool AdvertisementControllerBase::IsFetchingInterstitialAd() const {
    return _adProvider && _adProvider->InterstitialAdAvailability() == Availability::kBeingFetched;
}

bool AdvertisementControllerBase::IsFetchingRewardedInterstitialAd() const {
    return _adProvider &&
           _adProvider->RewardedInterstitialAdAvailability() == Availability::kBeingFetched;
}

// The placement holds the override until its overrides are cleared, so set it before the show
// whose reward it should change.
void AdvertisementControllerBase::OverrideRewardIdentifierNextWatch(
    const std::string& placementName, const std::string& newRewardIdentifier) {
    if (auto* placement = FindPlacement(placementName))
        placement->OverrideRewardIdentifierNextWatch(newRewardIdentifier);
}

void AdvertisementControllerBase::OverrideRewardAmountNextWatch(const std::string& placementName,
                                                                int newRewardAmount) {
    if (auto* placement = FindPlacement(placementName))
        placement->OverrideRewardAmountNextWatch(newRewardAmount);
}

void AdvertisementControllerBase::EvaluateAdAvailable(const std::string& placementName,
                                                      float progressMeasure) {
    if (auto* placement = FindPlacement(placementName))
        placement->EvaluateAdAvailability(progressMeasure);
}

bool AdvertisementControllerBase::HasReachedAdWatchLimit(const std::string& placementName) const {
    const auto* placement = FindPlacement(placementName);
    return placement && placement->HasReachedAdWatchLimit();
}

// All the conditions must hold, otherwise the advert takes its ordinary way. The null tests stand
// before the calls that depend on them, so keep their order.
bool AdvertisementControllerBase::ConsentComesFirst(bool gdprPromptAllowed) const {
    const GDPRConsentController* consent = GDPRConsentController::Instance();
    return gdprPromptAllowed && _adProvider && _adProvider->IsWaitingForGDPRConsent() && consent &&
           consent->NeedToPromptForConsent();
}

// While consent is pending this gives true even if no advert is loaded or a limiter would refuse,
// since the placement is asked only in the last line.
bool AdvertisementControllerBase::ShouldShowAd(const std::string& placementName,
                                               float progressMeasure, bool gdprPromptAllowed) {
    auto* placement = FindPlacement(placementName);
    if (!placement || !_adProvider) return false;
    // The consent popup stands in for the advert until it is answered.
    if (ConsentComesFirst(gdprPromptAllowed)) return true;
    return placement->ShouldShowAd(*_adProvider, progressMeasure);
}

// No limiter is asked here. A caller that skips ShouldShowAd gets an advert whenever the provider
// has one ready.
bool AdvertisementControllerBase::ShowAd(const std::string& placementName,
                                         const std::string& location, bool gdprPromptAllowed) {
    auto* placement = FindPlacement(placementName);
    if (!placement || !_adProvider) return false;
    // The test has already found the consent controller, so the instance is used without another
    // null check.
    if (ConsentComesFirst(gdprPromptAllowed))
        return GDPRConsentController::Instance()->ShowPromptForConsentThenWatchAd(
            *_adProvider, *placement, location);
    return placement->ShowAdvert(*_adProvider, location);
}

float AdvertisementControllerBase::SecondsUntilAdCanBeShown(
    const std::string& placementName) const {
    const auto* placement = FindPlacement(placementName);
    // A result of 0 can mean that the wait is over or that no wait applies. IsRewarded decides
    // here, not PlacementAdType.
    if (!placement || !placement->IsRewarded || !placement->RewardedAdWatchLimiter) return 0;
    return placement->RewardedAdWatchLimiter->SecondsUntilAdCanBeShown();
}

void AdvertisementControllerBase::ShowDebugMenu() {
    if (_adProvider) _adProvider->ShowDebugMenu();
}

void AdvertisementController::OnCreate() {
    // Bound by reference because the next lines write to the shared slot. With a copy the slot
    // would stay empty, and each new controller would take itself for the first.
    auto& instance = Engine::PerApplication<Engine::Ref<AdvertisementController>>();
    // A second controller, for instance from a scene that is loaded again, removes its whole
    // object and returns before collecting anything.
    if (instance) return Engine::Destroy(&Object());
    instance = this;
    Object().SurviveSceneLoads();
    CollectPlacements();
}

void AdvertisementController::OnDestroy() {}

}  // namespace Online
