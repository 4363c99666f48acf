/*
 * Tracks the loads of one kind of advert and spaces out the retries. The caller asks
 * FetchRequestAllowed, reports the start, and later reports the end with a result; the loading
 * itself, and noticing a timeout, are the caller's part. Failures lengthen the wait and a success
 * removes it.
 */
#include "online/adverts/ad_fetch_control.h"

#include <algorithm>

#include <fmt/format.h>
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "sdk/community/analytics/vantrel.h"

namespace Online {

using Tolvane::Analytics::Vantrel;

// These names, and those in the ToString arrays, are matched to the enumerators by position, so a
// change to an enum's order must be made in both.
ENGINE_ENUM(AdFetchControl::AdType).Values({"Interstitial", "Rewarded", "RewardedInterstitial"});
ENGINE_ENUM(AdFetchControl::FetchResult)
    .Values({"Success", "InternalError", "NoFill", "InvalidRequest", "NetworkError", "UnknownError",
             "TimedOut"});

const char* ToString(AdFetchControl::AdType type) {
    constexpr const char* kNames[] = {"Interstitial", "Rewarded", "RewardedInterstitial"};
    return kNames[static_cast<int>(type)];
}

const char* ToString(AdFetchControl::FetchResult result) {
    constexpr const char* kNames[] = {"Success",      "InternalError", "NoFill",  "InvalidRequest",
                                      "NetworkError", "UnknownError",  "TimedOut"};
    return kNames[static_cast<int>(result)];
}

float AdFetchControl::Now() const {
    return Engine::Time::RealSinceStart();
}

void AdFetchControl::SetRetryTimes(float minSeconds, float maxSeconds) {
    _minRetryOnFailureSeconds = minSeconds;
    _maxRetryOnFailureSeconds = maxSeconds;
}

bool AdFetchControl::FetchRequestAllowed() const {
    // The wait counts from the start of the last load, not its end: after a load that took 5
    // seconds, a wait of 4 is already over.
    return !_isFetchingAd && Now() - _timeFetchStarted >= _secondsBetweenFetches;
}

void AdFetchControl::FetchStarted() {
    if (_isFetchingAd) return;
    _isFetchingAd = true;
    _timeFetchStarted = Now();
    ++_fetchStartedCount;
}

void AdFetchControl::FetchEnded(FetchResult result) {
    if (!_isFetchingAd) return;
    _isFetchingAd = false;
    _lastFetchResult = result;
    _lastFetchDuration = Now() - _timeFetchStarted;
    if (result != FetchResult::Success) {
        // Rewarded interstitials are logged as interstitials; the text, such as
        // "RewardedInterstitial_NoFill", tells them apart.
        const auto kind = _adType == AdType::Rewarded ? Vantrel::AdvertType::Rewarded
                                                      : Vantrel::AdvertType::Interstitial;
        Vantrel::LogMonetisationAdvertUnavailable(
            kind, fmt::format("{0}_{1}", ToString(_adType), ToString(result)), nullptr);
        // Doubles the wait within the two limits. With limits of 2 and 15, successive failures
        // give 2, 4, 8, 15 and then 15 again; the lower limit is what gets it off 0.
        _secondsBetweenFetches =
            std::min(std::max(2 * _secondsBetweenFetches, _minRetryOnFailureSeconds),
                     _maxRetryOnFailureSeconds);
    } else {
        _secondsBetweenFetches = 0;
        ++_fetchSuccessfulCount;
    }
}

}  // namespace Online
