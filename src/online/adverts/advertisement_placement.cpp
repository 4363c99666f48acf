/*
 * Takes one placement's advert from the offer to the reward. ShouldShowAd combines the provider's
 * availability with the limiter for the kind, and ShowAdvert hands the placement to the provider,
 * counts the watch and reports the attempt. The provider then calls AdAwardReward for an earned
 * reward and AdShowCompleted at the end. Rewards are read through the getters that prefer an
 * override, and completion clears the overrides, so a reward must be awarded before completion is
 * signalled or the configured values are used instead.
 */
#include "online/adverts/advertisement_placement.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/ad_watch_limiter_interstitial.h"
#include "online/adverts/ad_watch_limiter_rewarded.h"
#include "online/client_side_metrics_controller.h"
#include "sdk/community/analytics/vantrel.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item_info.h"

namespace Log = Engine::Log;

namespace Online {

using Tolvane::Analytics::Vantrel;
using Availability = AdProvider::AdAvailabilityStatus;
using AdType = AdvertisementPlacement::AdType;
using RewardType = AdvertisementPlacement::AdRewardType;

// The names stand in the order of the enumerators, so a new enumerator needs its name at the same
// position.
ENGINE_ENUM(AdvertisementPlacement::AdType)
    .Values({"Interstitial", "Rewarded", "RewardedInterstitial"});
ENGINE_ENUM(AdvertisementPlacement::AdRewardType)
    .Values({"EconomyCurrency", "EconomyItem", "GameCustom"});
ENGINE_TYPE(AdvertisementPlacement, Engine::Component)
    .Field("PlacementName", &AdvertisementPlacement::PlacementName)
    .Field("PlacementAdType", &AdvertisementPlacement::PlacementAdType)
    .Field("IsRewarded", &AdvertisementPlacement::IsRewarded)
    .Field("RewardType", &AdvertisementPlacement::RewardType)
    .Field("RewardIdentifier", &AdvertisementPlacement::RewardIdentifier)
    .Field("RewardAmount", &AdvertisementPlacement::RewardAmount)
    .Field("InterstitialAdWatchLimiter", &AdvertisementPlacement::InterstitialAdWatchLimiter)
    .Field("RewardedAdWatchLimiter", &AdvertisementPlacement::RewardedAdWatchLimiter);

namespace {

constexpr auto kMetricsMissing = "ERROR: Client Side Metrics are not initialised!";

}  // namespace

bool AdvertisementPlacement::ShowAdvert(AdProvider& provider, std::string location) {
    // Replaced before the first use, so that analytics and the event's listeners receive the same
    // word.
    if (location.empty()) location = "unknown";
    // Only the plain rewarded kind counts here. RewardedInterstitial is logged and counted as an
    // interstitial and leaves the rewarded limiter alone, although it does carry a reward.
    const bool rewarded = PlacementAdType == AdType::Rewarded;
    Availability availability;
    switch (PlacementAdType) {
        case AdType::Rewarded: availability = provider.RewardedAdAvailability(); break;
        case AdType::Interstitial: availability = provider.InterstitialAdAvailability(); break;
        case AdType::RewardedInterstitial:
            availability = provider.RewardedInterstitialAdAvailability();
            break;
        // An unknown kind leaves before any logging, so it raises no attempt event either.
        default: return false;
    }
    const auto analyticsType =
        rewarded ? Vantrel::AdvertType::Rewarded : Vantrel::AdvertType::Interstitial;
    // A failed attempt is logged and announced as well. Overrides are left in place, so they still
    // apply to the next attempt.
    if (availability != Availability::kReadyToShow) {
        Vantrel::LogMonetisationAdvertUnavailable(analyticsType, location, GetCurrencyGiven());
        AttemptedStartAdvertEvent()(this, location, false);
        return false;
    }

    // Needs no default, because the switch above has already returned for an unknown kind.
    switch (PlacementAdType) {
        case AdType::Rewarded: provider.ShowRewardedAd(*this); break;
        case AdType::Interstitial: provider.ShowInterstitialAd(*this); break;
        case AdType::RewardedInterstitial: provider.ShowRewardedInterstitialAd(*this); break;
    }
    // The watch counts from the request, not from the advert's end.
    if (rewarded && RewardedAdWatchLimiter) RewardedAdWatchLimiter->AdWatched();
    // Missing metrics cost only the count. The advert is already with the provider, so the log and
    // the event still follow.
    if (auto* metrics = ClientSideMetricsController::Instance()) {
        rewarded ? metrics->RewardedAdWatched() : metrics->InterstitialAdWatched();
    } else {
        Log::Error(kMetricsMissing);
    }
    Vantrel::LogMonetisationAdvertViewed(analyticsType, location, GetCurrencyGiven());
    AttemptedStartAdvertEvent()(this, location, true);
    return true;
}

// Availability is tested before the limiter, so a limiter is not consulted while there is nothing
// to show. A placement without a limiter may show whenever an advert is ready.
bool AdvertisementPlacement::ShouldShowAd(AdProvider& provider, float progressMeasure) {
    switch (PlacementAdType) {
        case AdType::Interstitial:
        case AdType::RewardedInterstitial: {
            const auto availability = PlacementAdType == AdType::Interstitial
                                          ? provider.InterstitialAdAvailability()
                                          : provider.RewardedInterstitialAdAvailability();
            if (availability != Availability::kReadyToShow) return false;
            return !InterstitialAdWatchLimiter ||
                   InterstitialAdWatchLimiter->ShouldShowAd(progressMeasure);
        }
        case AdType::Rewarded:
            if (provider.RewardedAdAvailability() != Availability::kReadyToShow) return false;
            if (!RewardedAdWatchLimiter) return true;
            // Such a limiter is not evaluated again here. Its stored result is read, so
            // EvaluateAdAvailability has to run beforehand for the answer to be current.
            if (RewardedAdWatchLimiter->RandomAvailability)
                return RewardedAdWatchLimiter->LastEvaluatedAvailability() ==
                       AdWatchLimiterRewarded::EvaluatedAvailability::kEvaluatedAvailable;
            return RewardedAdWatchLimiter->EvaluateAvailability();
    }
    return false;
}

// Both interstitial kinds use the interstitial limiter, as in ShouldShowAd. The progress measure
// plays no part for the rewarded kind.
void AdvertisementPlacement::EvaluateAdAvailability(float progressMeasure) {
    if (PlacementAdType == AdType::Rewarded) {
        if (RewardedAdWatchLimiter) RewardedAdWatchLimiter->EvaluateAvailability();
    } else if (InterstitialAdWatchLimiter) {
        // Asking refreshes the limiter's live settings.
        InterstitialAdWatchLimiter->ShouldShowAd(progressMeasure);
    }
}

bool AdvertisementPlacement::HasReachedAdWatchLimit() const {
    return PlacementAdType == AdType::Rewarded && RewardedAdWatchLimiter &&
           RewardedAdWatchLimiter->HasReachedWatchLimit();
}

// A flag marks the override, not the value itself, so that an empty identifier, or an amount of 0
// in the method below, counts as a real override. A second call before the show replaces the
// first.
void AdvertisementPlacement::OverrideRewardIdentifierNextWatch(std::string identifier) {
    _overrideRewardIdentifier = true;
    _overriddenRewardIdentifier = std::move(identifier);
}

void AdvertisementPlacement::OverrideRewardAmountNextWatch(int amount) {
    _overrideRewardAmount = true;
    _overriddenRewardAmount = amount;
}

std::shared_ptr<Tolvane::Economy::Currency> AdvertisementPlacement::GetCurrencyGiven() const {
    // Null also stands for "not a currency reward", so an item id or a custom tag is never looked
    // up as a currency.
    if (!HasAssociatedReward() || RewardType != RewardType::EconomyCurrency) return nullptr;
    return Tolvane::Economy::CurrencyCollection::GetCurrency(CurrentRewardIdentifier());
}

std::shared_ptr<Tolvane::Economy::VirtualItemInfo> AdvertisementPlacement::GetItemGiven() const {
    if (!HasAssociatedReward() || RewardType != RewardType::EconomyItem) return nullptr;
    // The lookup can throw. The exception is logged and turned into null here, which leaves
    // callers a single case to test.
    try {
        return Tolvane::Economy::VirtualItemInfoCollection::GetVirtualItemInfo(
            CurrentRewardIdentifier());
    } catch (const std::exception& error) {
        Log::Error("[AdvertisementPlacement] ERROR: {} names no item: {}", PlacementName,
                   error.what());
        return nullptr;
    }
}

void AdvertisementPlacement::AdAwardReward() {
    if (PlacementAdType == AdType::Interstitial) return;
    // The identifier is copied, since the getter returns a reference to a member that a new
    // override could change before the event below is raised.
    const std::string identifier = CurrentRewardIdentifier();
    const int amount = CurrentRewardAmount();
    switch (RewardType) {
        case RewardType::EconomyItem:
            // Needs no else branch, as GetItemGiven logs a failed lookup itself.
            if (const auto item = GetItemGiven()) {
                const auto root = Tolvane::Economy::InventoryCollection::Root();
                // An item that can be owned only once is gifted at most once. An amount of 5 gives
                // 5 gifts if multiple ownership is allowed and 1 if not, while 0 or less gives
                // none in both cases.
                const int gifts =
                    item->IsMultipleOwnershipAllowed() ? amount : (amount >= 1 ? 1 : 0);
                for (int i = 0; i < gifts; ++i) item->Gift(root, true, true, false);
            }
            break;
        case RewardType::EconomyCurrency:
            if (const auto currency = GetCurrencyGiven()) {
                // The two parts are joined without a separator, so the identifier "gems" gives
                // "RewardCurrencygems".
                currency->AwardCurrency("RewardCurrency" + identifier, amount);
            } else {
                Log::Error("[AdvertisementPlacement] ERROR: {} names no currency: {}",
                           PlacementName, identifier);
            }
            break;
        case RewardType::GameCustom: break;  // its listeners grant it
    }
    // For a GameCustom reward this event is the only effect, so the identifier and amount must
    // reach the listeners complete.
    RewardGivenEvent()(this, RewardType, identifier, amount);
}

void AdvertisementPlacement::AdShowCompleted(bool) {
    ClearRewardOverrides();
}

// Only the flags are reset. The old values stay stored, but the getters do not read them until an
// override is set again.
void AdvertisementPlacement::ClearRewardOverrides() {
    _overrideRewardIdentifier = false;
    _overrideRewardAmount = false;
}

}  // namespace Online
