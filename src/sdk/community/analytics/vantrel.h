/*
 * Offers static calls that report gameplay, adverts, social activity and goals to the native
 * analytics library. The inline calls go through the private `Log` template, which makes sure of
 * registration first and then calls the given entry point. Two reports span several calls and are
 * therefore objects: a funnel and a user snapshot each open in the constructor, take data, and
 * close with an explicit call. Neither has a destructor that closes it, so the caller must do so.
 */
#pragma once

#include <memory>
#include <utility>

#include "backend/api/analytics.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/native_utf8_string.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Economy {
// A forward declaration is enough, because the class names the currency only through `shared_ptr`
// parameters.
class Currency;
}

namespace Tolvane::Analytics {

/// The analytics service. The library batches what it is given, and drops it while not enabled.
class Vantrel {
public:
    using MessageUrgencyLevel = Native::MessageUrgencyLevel;
    using ImmediateSendUrgencyLevel = Native::ImmediateSendUrgencyLevel;
    using GameplayEndMode = Native::GameplayEndMode;
    using AdvertType = Native::AdvertType;
    // Scoped, so that the enumerator `Text` does not hide the `Text` type used for parameters
    // throughout the class. Unlike the four aliases above, this is no native enum; its values run
    // 0, 1, 2 in the order written.
    enum class SocialNetworkPostType { Image, Text, Url };
    enum class SocialeNetworkPostStage { DestinationSelection, Completed };

    /// A sequence of steps. One that is destroyed without `LogEnd` reports no end.
    class Funnel {
    public:
        explicit Funnel(Text funnelName) : _funnelName(funnelName) {
            Log(Native::vqVantrel_logFunnelStart, funnelName);
        }
        // A step logged after `LogEnd` is dropped here and does not reach the library.
        void LogStep(Text stepName, int stepIndex, Text metaData = {}) {
            if (!_disposed)
                Log(Native::vqVantrel_logFunnelStep, _funnelName, stepName, stepIndex, metaData);
        }
        // `std::exchange` sets the flag and returns its old value. The first call gets false and
        // logs the end; a second gets true and does nothing.
        void LogEnd() {
            if (!std::exchange(_disposed, true)) Log(Native::vqVantrel_logFunnelEnd, _funnelName);
        }

    private:
        // Kept because the step and end calls must name the funnel again: the name is all that
        // ties them to the start. Two open funnels with one name cannot be told apart by these
        // calls.
        Types::NativeUTF8String _funnelName;
        bool _disposed = false;
    };

    /// Values of the user at one point of progress, reported together by `End`.
    class Snapshot {
    public:
        // Opens the snapshot in the library at once. The later value and end calls carry no mark
        // of the object they come from, so finish one snapshot before starting the next.
        explicit Snapshot(int userProgress) {
            Log(Native::vqVantrel_snapshotUserDataStart, userProgress);
        }
        void SetData(Text dataName, float value) {
            Log(Native::vqVantrel_snapshotUserDataValue, dataName, value);
        }
        // Closes the snapshot at most once, with the same flag exchange as `Funnel::LogEnd`.
        void End() {
            if (!std::exchange(_disposed, true)) Log(Native::vqVantrel_snapshotUserDataEnd);
        }

    private:
        bool _disposed = false;
    };

    static bool Enabled() { return Log(Native::vqVantrel_getEnabled); }
    static void SetEnabled(bool enabled) { Log(Native::vqVantrel_setEnabled, enabled); }
    // The library receives a number of whole seconds, so a fraction of a second in the interval
    // does not reach it as such.
    static void SetDataSendInterval(TimeSpan interval) {
        Log(Native::vqVantrel_setDataSendInterval, WholeSeconds(interval));
    }
    static void SetImmediateUrgencyLevel(ImmediateSendUrgencyLevel level) {
        Log(Native::vqVantrel_setImmediateSendUrgencyLevel, level);
    }
    static NullableText GenerateEntityTrackingID(Text prefixString) {
        return BorrowedString(Log(Native::vqVantrel_generateEntityTrackingID, prefixString));
    }

    static void LogCoreGameplayStart(Text gameModeName, Text difficultyName) {
        Log(Native::vqVantrel_logCoreGameplayStart, gameModeName, difficultyName);
    }
    static void LogCoreGameplayEnd(int resultValue1, int resultValue2, GameplayEndMode endMode) {
        Log(Native::vqVantrel_logCoreGameplayEnd, resultValue1, resultValue2, endMode);
    }
    static void LogUsageGoal(Text usageGoalName) {
        Log(Native::vqVantrel_logUsageGoal, usageGoalName);
    }
    static void LogDashboardLight(Text dashboardLightName) {
        Log(Native::vqVantrel_logDashboardLight, dashboardLightName);
    }
    // The object is built directly in the caller's variable, with no copy or move, so the start is
    // logged exactly once.
    static Funnel LogFunnelStart(Text funnelName) { return Funnel(funnelName); }
    static Snapshot SnapshotUserDataStart(int userProgress) { return Snapshot(userProgress); }

    static void LogSocialNetworkLogin(Text socialNetworkName) {
        Log(Native::vqVantrel_logSocialLogin, socialNetworkName);
    }
    static void LogSocialNetworkPost(Text socialNetworkName, SocialNetworkPostType postType,
                                     SocialeNetworkPostStage stageOfPosting);

    static void LogOwnAdViewed(Text locationName, Text advertName) {
        Log(Native::vqVantrel_logOwnAdViewed, locationName, advertName);
    }
    /// The service counts a selection as a view.
    static void LogOwnAdSelected(Text locationName, Text advertName) {
        // A view followed by a selection of the same advert thus arrives as two views.
        LogOwnAdViewed(locationName, advertName);
    }
    /// `currency` is what the advert pays, if anything.
    static void LogMonetisationAdvertViewed(AdvertType advertType, Text locationName,
                                            const std::shared_ptr<Economy::Currency>& currency);
    static void LogMonetisationAdvertUnavailable(
        AdvertType advertType, Text locationName,
        const std::shared_ptr<Economy::Currency>& currency);
    static void LogClientSideOfferViewed(Text offerID, Text location) {
        Log(Native::vqVantrel_logClientSideOfferViewed, offerID, location);
    }
    static void LogClientSideOfferAccepted(Text offerID, Text location) {
        Log(Native::vqVantrel_logClientSideOfferAccepted, offerID, location);
    }

private:
    static void EnsureRegistered();

    // The parameter types of the entry point and the types of the arguments are deduced as
    // separate packs, so an argument may convert to the native type at the call. With a single
    // pack, any difference between the two would fail to compile. The result type follows from the
    // entry point, which lets `Enabled` return a value and the others nothing.
    template <class Result, class... Parameters, class... Arguments>
    static Result Log(Result (*entryPoint)(Parameters...), Arguments&&... arguments) {
        // Must stay ahead of the call, since this is the one place where the inline methods ensure
        // registration.
        EnsureRegistered();
        return entryPoint(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace Tolvane::Analytics
