/*
 * Answers whether an interstitial may be shown now, from the caller's progress figure, live
 * economy values, the purchase record and the counters of ClientSideMetricsController.
 * ShouldShowAd is the entry point and adds logging; EvaluateInterstitialConditions refreshes the
 * limits, works out the conditions one by one and then combines them. No watch history is stored
 * here, so spacing and the daily target depend on the metrics being brought up to date after an
 * advert. The limits that are read go back into the component's fields and stay there for later
 * calls.
 */
#include "online/adverts/ad_watch_limiter_interstitial.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "online/client_side_metrics_controller.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/key_values.h"

namespace Log = Engine::Log;

namespace Online {

using Tolvane::Economy::KeyValues;

ENGINE_TYPE(AdWatchLimiterInterstitial, Engine::Component)
    .Field("Identifier", &AdWatchLimiterInterstitial::Identifier)
    .Field("EconomyKeyValuePrefix", &AdWatchLimiterInterstitial::EconomyKeyValuePrefix)
    .Field("IapDisablesInterstitial", &AdWatchLimiterInterstitial::IapDisablesInterstitial)
    .Field("RemoteSettingsDisableInterstitials",
           &AdWatchLimiterInterstitial::RemoteSettingsDisableInterstitials)
    .Field("MinProgressBeforeEnabling", &AdWatchLimiterInterstitial::MinProgressBeforeEnabling)
    .Field("MinMinutesBetweenInterstitials",
           &AdWatchLimiterInterstitial::MinMinutesBetweenInterstitials)
    .Field("MinMinutesBetweenRewardedAndInterstitial",
           &AdWatchLimiterInterstitial::MinMinutesBetweenRewardedAndInterstitial)
    .Field("ApplyMinCoreLoopsBetweenInterstitials",
           &AdWatchLimiterInterstitial::ApplyMinCoreLoopsBetweenInterstitials)
    .Field("MinCoreLoopsBetweenInterstitials",
           &AdWatchLimiterInterstitial::MinCoreLoopsBetweenInterstitials)
    .Field("RelativeValueOfRewarded", &AdWatchLimiterInterstitial::RelativeValueOfRewarded)
    .Field("TargetImpressionsPerDay", &AdWatchLimiterInterstitial::TargetImpressionsPerDay)
    .Field("DebugOutputEnabled", &AdWatchLimiterInterstitial::DebugOutputEnabled);

namespace {

constexpr auto kPlatformSwitchKey = "showInterstitialAdsGoogle";

/// A live value in seconds read into a field in minutes.
void ReadMinutes(const std::string& key, int& minutes) {
    // The default is the current field turned into seconds, so a key that is not set leaves the
    // field unchanged: 3 goes in as 180 and comes back as 3.
    const int seconds =
        KeyValues::GetKeyValue(key, minutes * AdWatchLimiterInterstitial::kSecondsPerMinute);
    // Whole-number division drops odd seconds: a live 200 becomes 3 minutes, and anything from 0
    // to 59 becomes 0.
    minutes = seconds / AdWatchLimiterInterstitial::kSecondsPerMinute;
}

}  // namespace

bool AdWatchLimiterInterstitial::ShouldShowAd(float progressMeasure) {
    auto* metrics = ClientSideMetricsController::Instance();
    if (DebugOutputEnabled)
        Log::Info("Evaluating Whether to show Interstitial (GT:{})",
                  metrics ? metrics->GameUsageTime() : 0.0);
    const bool show = EvaluateInterstitialConditions(progressMeasure);
    if (show && DebugOutputEnabled) Log::Info("Should show interstitial");
    return show;
}

bool AdWatchLimiterInterstitial::EvaluateInterstitialConditions(float progressMeasure) {
    // A key that is not set counts as 1 and allows adverts; a value other than 1 blocks them. With
    // RemoteSettingsDisableInterstitials off, the key is not read.
    const bool platformAllows =
        !RemoteSettingsDisableInterstitials || KeyValues::GetKeyValue(kPlatformSwitchKey, 1) == 1;
    // The value in force is the default of each read, so a limit once fetched stays in its field
    // even if the key later disappears. Without a prefix the configured limits apply.
    if (!EconomyKeyValuePrefix.empty()) {
        ReadMinutes(EconomyKeyValuePrefix + "-minSecsBtwn", MinMinutesBetweenInterstitials);
        ReadMinutes(EconomyKeyValuePrefix + "-minSecsAfterRewarded",
                    MinMinutesBetweenRewardedAndInterstitial);
        MinCoreLoopsBetweenInterstitials = KeyValues::GetKeyValue(
            EconomyKeyValuePrefix + "-minCoreLoopsBtwn", MinCoreLoopsBetweenInterstitials);
        TargetImpressionsPerDay = KeyValues::GetKeyValue(EconomyKeyValuePrefix + "-targetImpres",
                                                         TargetImpressionsPerDay);
    }

    const bool paid = Tolvane::Economy::InAppPurchaseCollection::HasCompletedAnyPurchase();
    auto* metrics = ClientSideMetricsController::Instance();
    const double usage = metrics ? metrics->GameUsageTime() : 0;
    const int rewarded24 = metrics ? metrics->RewardedAdWatchesInLast24Hours() : 0;
    const int interstitial24 = metrics ? metrics->InterstitialAdWatchesInLast24Hours() : 0;
    const int loopsSince =
        metrics ? metrics->CoreLoopsTotal() - metrics->InterstitialAdCoreLoopsLastWatched() : 0;
    // With a minimum of 2, one loop since the last interstitial blocks and two pass.
    const bool tooFewLoops =
        ApplyMinCoreLoopsBetweenInterstitials && loopsSince < MinCoreLoopsBetweenInterstitials;
    // Equality still counts as too soon: with 3 minutes, 180 seconds since the last interstitial
    // block and 181 pass.
    const bool tooSoon = metrics && usage - metrics->InterstitialAdGameTimeLastWatched() <=
                                        MinMinutesBetweenInterstitials * kSecondsPerMinute;
    const bool tooSoonAfterRewarded =
        metrics && usage - metrics->RewardedAdGameTimeLastWatched() <=
                       MinMinutesBetweenRewardedAndInterstitial * kSecondsPerMinute;
    // Rewarded watches are weighted against the same target. With 1.5 and a target of 3, one
    // rewarded and one interstitial make 2.5 and leave room, while two rewarded make 3.0 and
    // block.
    const bool enoughToday =
        static_cast<double>(RelativeValueOfRewarded) * rewarded24 + interstitial24 >=
        TargetImpressionsPerDay;

    // The conditions are worked out above without an early return so that this block can log each
    // reason that applies, not just the first.
    if (DebugOutputEnabled) {
        if (IapDisablesInterstitial && paid) Log::Info("No Interstitials: User bought IAP");
        if (!platformAllows)
            Log::Info("No Interstitials: Not enabled for platform via Economy values");
        if (progressMeasure < MinProgressBeforeEnabling)
            Log::Info("No Interstitials: User not make enough progress. Progress={}",
                      progressMeasure);
        if (!metrics) {
            Log::Info("No Interstitials: Client side metrics instance is NULL");
        } else {
            Log::Info("Rewarded Watched last 24 hours: {}", rewarded24);
            Log::Info("Interstitials Watched last 24 hours: {}", interstitial24);
            Log::Info("Core Loops since at Last Interstitial Watch: {}", loopsSince);
            if (tooFewLoops)
                Log::Info("No Interstitials: Not enough Core Loops between interstitials");
            if (tooSoon) Log::Info("No Interstitials: Not enought time between interstitials");
            if (tooSoonAfterRewarded)
                Log::Info("No Interstitials: Not enought time between rewarded and interstitials");
            if (enoughToday)
                Log::Info(
                    "No Interstitials: Watched sufficient ads in last 24 hours. Rewarded "
                    "Impressions={} Interstitial Impression={}",
                    rewarded24, interstitial24);
        }
    }

    // These tests need no metrics, so they come before the null check. Progress equal to the
    // minimum passes: with 14, a measure of 14 is enough and 13.9 is not.
    if (!platformAllows || (IapDisablesInterstitial && paid) ||
        progressMeasure < MinProgressBeforeEnabling)
        return false;
    if (!metrics) {
        Log::Error("ERROR: Client Side Metrics are not initialised!");
        return true;
    }
    return !tooFewLoops && !tooSoon && !tooSoonAfterRewarded && !enoughToday;
}

}  // namespace Online
