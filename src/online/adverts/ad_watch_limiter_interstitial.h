#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Online {

/// Decides whether an interstitial may interrupt the user: never for payers, not before enough
/// progress, and only after enough play since the last advert and below a daily target. Its times
/// are seconds of play, kept by the client-side metrics.
class AdWatchLimiterInterstitial : public Engine::Component {
public:
    static constexpr int kSecondsPerMinute = 60;

    std::string Identifier;
    std::string EconomyKeyValuePrefix;
    bool IapDisablesInterstitial = true;
    bool RemoteSettingsDisableInterstitials = true;
    float MinProgressBeforeEnabling = 14;
    int MinMinutesBetweenInterstitials = 3;
    int MinMinutesBetweenRewardedAndInterstitial = 5;
    bool ApplyMinCoreLoopsBetweenInterstitials = false;
    int MinCoreLoopsBetweenInterstitials = 0;
    float RelativeValueOfRewarded = 1.5f;
    int TargetImpressionsPerDay = 3;
    bool DebugOutputEnabled = false;

    bool ShouldShowAd(float progressMeasure);
    bool EvaluateAvailability(float progressMeasure) { return ShouldShowAd(progressMeasure); }
    bool HasReachedWatchLimit() const { return false; }
    /// The client-side metrics count interstitials.
    void AdWatched() {}
    bool EvaluateInterstitialConditions(float progressMeasure);
};

}  // namespace Online
