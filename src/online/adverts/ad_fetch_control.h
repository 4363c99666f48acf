#pragma once

namespace Online {

/// The loading of one kind of advert: whether a load is under way, and how long to wait after a
/// failed one. Times are real seconds since start-up.
class AdFetchControl {
public:
    enum class AdType { Interstitial, Rewarded, RewardedInterstitial };
    enum class FetchResult {
        Success,
        InternalError,
        NoFill,
        InvalidRequest,
        NetworkError,
        UnknownError,
        TimedOut
    };

    explicit AdFetchControl(AdType type) : _adType(type) {}

    AdType Type() const { return _adType; }
    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool FetchingAd() const { return _isFetchingAd; }
    float FetchTimeoutSeconds() const { return _fetchTimeoutSeconds; }
    float TimeFetchStarted() const { return _timeFetchStarted; }
    float SecondsBetweenFetches() const { return _secondsBetweenFetches; }
    FetchResult LastFetchResult() const { return _lastFetchResult; }

    void SetRetryTimes(float minSeconds, float maxSeconds);
    /// No load is under way, and the wait after the last one has passed.
    bool FetchRequestAllowed() const;
    /// Nothing if a load is already under way.
    void FetchStarted();
    /// Ignored when no load is under way, as for the late answer to one that timed out.
    void FetchEnded(FetchResult result);

private:
    float Now() const;

    AdType _adType;
    bool _isEnabled = true;
    float _fetchTimeoutSeconds = 15;
    bool _isFetchingAd = false;
    float _timeFetchStarted = -1000;
    float _minRetryOnFailureSeconds = 2;
    float _maxRetryOnFailureSeconds = 15;
    float _secondsBetweenFetches = 0;
    int _fetchStartedCount = 0;
    int _fetchSuccessfulCount = 0;
    float _lastFetchDuration = 0;
    FetchResult _lastFetchResult = FetchResult::UnknownError;
};

const char* ToString(AdFetchControl::AdType type);
const char* ToString(AdFetchControl::FetchResult result);

}  // namespace Online
