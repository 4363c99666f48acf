/*
 * Exercises adverts from request to reward against a local network whose switches decide whether
 * loads fill, when the user closes and when the reward arrives. The fixture listens to the
 * provider's finish and reward events, and the tests compare what it recorded with balances,
 * placements and availability. Network switches have to be set before the load or show they are
 * meant to affect, and simulated time then has to run for the answers to come. The limiter tests
 * mostly skip the adverts: they report watches directly, move the calendar and look at the caps
 * again.
 */
#include <gmock/gmock.h>

#include <thread>

#include "club/economy_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/free_rewards_popup.h"
#include "engine/core/time.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/ad_watch_limiter_interstitial.h"
#include "online/adverts/ad_watch_limiter_rewarded.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "online/adverts/local/local_ad_network.h"
#include "online/client_side_metrics_controller.h"
#include "online/identity/facebook_manager.h"
#include "online/identity/social_network_sdk.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

using Online::ClientSideMetricsController;
using Online::FacebookManager;
using Online::GDPRConsentController;
using Online::SocialNetworkSdk;

using Club::EconomyController;
using Economy::EnergyController;
using Economy::FreeRewardsPopup;
using Online::AdFetchControl;
using Online::AdNetwork;
using Online::AdProvider;
using Online::AdProviderAdMob;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::AdWatchLimiterInterstitial;
using Online::AdWatchLimiterRewarded;
using Online::LocalAdNetwork;

namespace {

using Result = AdProvider::AdFinishResult;
using Availability = AdProvider::AdAvailabilityStatus;
using FetchResult = AdFetchControl::FetchResult;
using Type = AdFetchControl::AdType;

// The constructor subscribes first and then lets two seconds pass, so a test starts with its
// listeners in place and the first adverts loaded. Finishes and rewards pile up over a test; one
// that shows several adverts has to clear them in between.
class AdvertsTest : public Testing::FrontEndTest {
protected:
    AdvertsTest() {
        AdProvider::AdFinishing().Add(
            &listener, [this](AdvertisementPlacement* placement, Result result) {
                // A finish may come without a placement, and is then recorded under an empty name.
                finished.push_back({placement ? placement->PlacementName : "", result});
            });
        AdProvider::AdAwardedReward().Add(&listener,
                                          [this](AdvertisementPlacement*) { ++rewards; });
        RunSeconds(2);  // the first loads answer
    }

    // The accessors look their object up at each call, so they still reach the current one after a
    // relaunch, when a reference kept from before may not.
    static AdvertisementController& Controller() { return *AdvertisementController::Instance(); }
    static AdProviderAdMob& Provider() { return *AdProviderAdMob::Instance(); }
    static LocalAdNetwork& Network() { return *Provider().Object().GetComponent<LocalAdNetwork>(); }
    static int64_t Cash() { return EconomyController::Instance()->GetCashCurrency()->Balance(); }

    /// Shows the post-match advert for `amount` of cash, and lets it run its course.
    bool WatchDoubling(int amount, float seconds = 10) {
        // Both overrides go in before the availability check, so the check and the show see the
        // same reward.
        Controller().OverrideRewardIdentifierNextWatch("PostMatchDoubleRewards", "Cash");
        Controller().OverrideRewardAmountNextWatch("PostMatchDoubleRewards", amount);
        Controller().EvaluateAdAvailable("PostMatchDoubleRewards", 0);
        // A refusal returns before any time has run. A true result from this helper says that the
        // advert was shown, not that it paid; the outcome is in the recorded finishes.
        if (!Controller().ShouldShowAd("PostMatchDoubleRewards", 0, false)) return false;
        const bool shown = Controller().ShowAd("PostMatchDoubleRewards", "Test", false);
        RunSeconds(seconds);
        return shown;
    }

    struct Finish {
        std::string placement;
        Result result;
    };
    Engine::Tracked listener;
    std::vector<Finish> finished;
    int rewards = 0;
};

// The advert closes at 6 seconds in the first three cases. A reward 0.3 seconds after the close is
// still paid and one a full second after is not, so the grace period ends somewhere between the
// two. In the last case the close at 1 second comes before the reward is earned.
TEST_F(AdvertsTest, ARewardCountsWhenItComesBeforeTheCloseOrJustAfterIt) {
    struct Case {
        LocalAdNetwork::RewardTiming timing;
        float afterClose;
        float userCloses;  ///< seconds after opening
        Result result;
        bool paid;
    };
    const Case cases[] = {
        {LocalAdNetwork::RewardTiming::BeforeClose, 0, 6, Result::kShownWithReward, true},
        {LocalAdNetwork::RewardTiming::AfterClose, 0.3f, 6, Result::kShownWithReward, true},
        {LocalAdNetwork::RewardTiming::AfterClose, 1.0f, 6, Result::kShownNoReward, false},
        {LocalAdNetwork::RewardTiming::BeforeClose, 0, 1, Result::kShownNoReward, false},  // a skip
    };
    // Lets the fourth case close its advert after one second, before the reward is due.
    Network().SkippableBeforeReward = true;
    for (const Case& test : cases) {
        Network().RewardArrives = test.timing;
        Network().RewardAfterCloseSeconds = test.afterClose;
        Network().UserClosesAfterSeconds = test.userCloses;
        finished.clear();
        rewards = 0;
        // The cases pay into one balance, so each is judged by the difference it makes: 70 or
        // nothing.
        const auto before = Cash();
        ASSERT_TRUE(WatchDoubling(70)) << test.afterClose;
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].result, test.result) << test.afterClose << " " << test.userCloses;
        EXPECT_EQ(Cash() - before, test.paid ? 70 : 0);
        EXPECT_EQ(rewards, test.paid ? 1 : 0);
        RunSeconds(31);  // the post-match limiter spaces watches apart
    }
}

// The override of 40 is meant for a single watch. Once that watch has finished, the placement must
// report its own amount again, or the next viewer would be paid the amount of the last one.
TEST_F(AdvertsTest, OverridesAreGoneAfterAFinishedAdvert) {
    Network().UserClosesAfterSeconds = 6;
    ASSERT_TRUE(WatchDoubling(40));
    auto* placement = Controller().FindPlacement("PostMatchDoubleRewards");
    EXPECT_EQ(placement->CurrentRewardAmount(), placement->RewardAmount);
    EXPECT_EQ(placement->CurrentRewardIdentifier(), "Cash");
}

TEST_F(AdvertsTest, AnInterstitialFinishesAtOnceWithoutReward) {
    Network().UserClosesAfterSeconds = 0;
    auto* placement = Controller().FindPlacement("Interstitial");
    ASSERT_TRUE(placement);
    // This relies on the two seconds the fixture ran, in which the first interstitial loaded.
    ASSERT_EQ(Provider().InterstitialAdAvailability(), Availability::kReadyToShow);
    ASSERT_TRUE(placement->ShowAdvert(Provider(), ""));
    EXPECT_TRUE(Controller().WatchingInterstitialAd());
    RunSeconds(6);
    ASSERT_EQ(finished.size(), 1u);
    // An interstitial that ran to its end still reports no reward, and the finish is announced
    // once.
    EXPECT_EQ(finished[0].result, Result::kShownNoReward);
    EXPECT_FALSE(Controller().IsAdShowing());
}

// The helper itself runs 60 seconds, in which the advert still counts as showing. Another 61 bring
// the silence to 121 seconds, just over the two minutes. Without this limit, an advert that never
// reported its end would keep the controller believing that one was on screen.
TEST_F(AdvertsTest, AShowThatNeverEndsStopsCountingAfterTwoMinutesWithoutAnEvent) {
    Network().NeverEnds = true;
    ASSERT_TRUE(WatchDoubling(10, 60));
    EXPECT_TRUE(Controller().IsAdShowing());
    RunSeconds(61);
    EXPECT_FALSE(Controller().IsAdShowing());
    // Giving up on a silent advert announces no finish, so a caller waiting for that event has to
    // look at IsAdShowing too.
    EXPECT_TRUE(finished.empty());
}

TEST_F(AdvertsTest, FailedLoadsBackOffAndTheirErrorsAreNamed) {
    // Four messages have a result of their own. Any other text, and a missing message, comes out
    // as UnknownError, so a new wording from the network does not break the conversion.
    EXPECT_EQ(AdProviderAdMob::ConvertError("No fill"), FetchResult::NoFill);
    EXPECT_EQ(AdProviderAdMob::ConvertError("Internal error"), FetchResult::InternalError);
    EXPECT_EQ(AdProviderAdMob::ConvertError("Invalid request"), FetchResult::InvalidRequest);
    EXPECT_EQ(AdProviderAdMob::ConvertError("Network error"), FetchResult::NetworkError);
    EXPECT_EQ(AdProviderAdMob::ConvertError(""), FetchResult::UnknownError);
    EXPECT_EQ(AdProviderAdMob::ConvertError(std::nullopt), FetchResult::UnknownError);
    EXPECT_EQ(AdProviderAdMob::ConvertError("Disk full"), FetchResult::UnknownError);

    // Spend the loaded rewarded advert, so that the next loads are the failing ones.
    Network().FillRate = 0;
    Network().FailureMessage = "Network error";
    Network().UserClosesAfterSeconds = 6;
    // The advert closes at 6 of the 8 seconds, which leaves about two for its replacement to be
    // requested and to fail.
    ASSERT_TRUE(WatchDoubling(5, 8));
    std::vector<float> waits;
    for (int seconds = 0; seconds < 60 && waits.size() < 5; ++seconds) {
        RunSeconds(1);
        // The wait is sampled once a second and kept when it differs from the last one, so a wait
        // that holds for many samples appears once in the list.
        const float wait = Provider().FetchControl(Type::Rewarded).SecondsBetweenFetches();
        if (waits.empty() || waits.back() != wait) waits.push_back(wait);
    }
    // The wait doubles from 2 to 4 to 8, and then stops at 15 instead of 16. The first three waits
    // take 14 seconds together, so the sixty samples leave room for the 15 to repeat and show that
    // it is the ceiling.
    EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 15));
    EXPECT_EQ(Provider().FetchControl(Type::Rewarded).LastFetchResult(), FetchResult::NetworkError);
    EXPECT_EQ(Provider().RewardedAdAvailability(), Availability::kNoAdFetched);

    Network().FillRate = 1;
    // Twenty seconds outlast the longest wait of 15, so one more load is certain to fall due. Its
    // success also sets the wait back to zero, and the next failure starts again from the short
    // end.
    RunSeconds(20);
    EXPECT_EQ(Provider().RewardedAdAvailability(), Availability::kReadyToShow);
    EXPECT_EQ(Provider().FetchControl(Type::Rewarded).SecondsBetweenFetches(), 0);
}

// The fixture's loads were answered before this switch is turned, so there is an advert to watch.
// Its replacement is the load that goes unanswered, and it has about 18 seconds to time out: two
// within the helper and 16 after it.
TEST_F(AdvertsTest, ALoadThatIsNeverAnsweredTimesOut) {
    Network().AnswersLoads = false;
    Network().UserClosesAfterSeconds = 6;
    ASSERT_TRUE(WatchDoubling(5, 8));
    RunSeconds(16);
    EXPECT_EQ(Provider().FetchControl(Type::Rewarded).LastFetchResult(), FetchResult::TimedOut);
}

// Consent is refused first and given second in the same run. The second half therefore shows that
// the extra is taken out of later requests again, and not merely left out when consent was there
// from the start.
TEST_F(AdvertsTest, RefusedConsentAsksForAdvertsThatAreNotPersonalised) {
    using Status = GDPRConsentController::ConsentStatus;
    GDPRConsentController::ConsentChangedEvent()(Status::kNotGiven);
    // The answer shows in the requests made after it, so time has to run before the last request
    // is read.
    RunSeconds(2);
    EXPECT_EQ(Network().LastRequest().extras.at("npa"), "1");
    EXPECT_EQ(Network().LastConsent().allowAdTracking, false);
    EXPECT_EQ(Network().LastConsent().consentString, "0");

    GDPRConsentController::ConsentChangedEvent()(Status::kGiven);
    RunSeconds(2);
    EXPECT_FALSE(Network().LastRequest().extras.contains("npa"));
    EXPECT_EQ(Network().LastConsent().consentString, "1");
    EXPECT_TRUE(Network().LastConsent().gdprConsent);
}

TEST_F(AdvertsTest, EachConsentAnswerReachesTheSocialNetworksTrackingFlag) {
    using Status = GDPRConsentController::ConsentStatus;
    // The expected flag changes from each row to the next, so an answer that was ignored would
    // leave the value of the row before and fail. Consent that is not required counts as
    // permission to track.
    const struct {
        Status consent;
        bool tracking;
    } rows[] = {{Status::kGiven, true},
                {Status::kNotGiven, false},
                {Status::kNotRequired, true},
                {Status::kNotGiven, false}};
    ASSERT_TRUE(FacebookManager::instance());
    for (const auto& row : rows) {
        // No time runs between the event and the check: the flag has to be set before the event
        // returns.
        GDPRConsentController::ConsentChangedEvent()(row.consent);
        EXPECT_EQ(SocialNetworkSdk::Current().advertiserTrackingEnabled, row.tracking)
            << static_cast<int>(row.consent);
    }
}

TEST_F(AdvertsTest, TheNetworkAnswersOnAThreadOfItsOwn) {
    // A default thread id names no thread, so it stands for an answer that has not come yet. The
    // callback writes to this local by reference and therefore has to run before the test returns.
    std::thread::id answeredOn;
    Network().Load(AdNetwork::Kind::Rewarded, "unit", {},
                   [&](std::shared_ptr<AdNetwork::Advert>, std::optional<std::string>) {
                       answeredOn = std::this_thread::get_id();
                   });
    EXPECT_EQ(answeredOn, std::thread::id());  // never inside the call
    RunSeconds(1);
    EXPECT_NE(answeredOn, std::thread::id());
    // Code that handles a load answer cannot assume that it runs on the game's thread.
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(AdvertsTest, AdvertsLoadAgainOnceTheGameIsStartedAgain) {
    ASSERT_EQ(Provider().RewardedAdAvailability(), Availability::kReadyToShow);
    // The privacy answer is known from the start this time, before the provider listens for it.
    Relaunch();
    RunSeconds(3);
    EXPECT_EQ(Provider().InitialiseState(), AdProvider::AdInitialiseState::kFullyInitialised);
    EXPECT_EQ(Provider().RewardedAdAvailability(), Availability::kReadyToShow);
}

// A name that matches no placement gives false or zero, and no attempt is announced.
// HasReachedAdWatchLimit alone cannot tell such a name from a placement with watches left, as both
// say false; ShouldShowAd has to be asked as well.
TEST_F(AdvertsTest, UnknownPlacementsAnswerNothing) {
    int attempts = 0;
    AdvertisementPlacement::AttemptedStartAdvertEvent().Add(
        &listener, [&](AdvertisementPlacement*, const std::string&, bool) { ++attempts; });
    EXPECT_FALSE(Controller().ShowAd("Nowhere", "Test", false));
    EXPECT_FALSE(Controller().ShouldShowAd("Nowhere", 0, false));
    EXPECT_FALSE(Controller().HasReachedAdWatchLimit("Nowhere"));
    EXPECT_EQ(Controller().SecondsUntilAdCanBeShown("Nowhere"), 0);
    EXPECT_EQ(attempts, 0);
}

// This kind of reward is handed on as an identifier and an amount, here DailyPack and 1. The
// advert leaves the cash alone, so whoever listens to the event has to grant the pack.
TEST_F(AdvertsTest, AGameRewardIsAnnouncedAndGrantsNothingItself) {
    std::vector<std::pair<std::string, int>> given;
    AdvertisementPlacement::RewardGivenEvent().Add(
        &listener, [&](AdvertisementPlacement*, AdvertisementPlacement::AdRewardType,
                       const std::string& id, int amount) { given.emplace_back(id, amount); });
    Network().UserClosesAfterSeconds = 6;
    const auto cash = Cash();
    ASSERT_TRUE(Controller().ShowAd("PlayerStoreDaily", "Test", false));
    RunSeconds(8);
    EXPECT_THAT(given, testing::ElementsAre(std::pair<std::string, int>{"DailyPack", 1}));
    EXPECT_EQ(Cash(), cash);
}

// Limiters.

class LimiterTest : public AdvertsTest {
protected:
    // The limiters are found by object name below Limiters. The result is not checked, so the name
    // has to exist there.
    AdWatchLimiterRewarded& Limiter(const char* name) {
        return *Controller()
                    .Object()
                    .Find(std::string("Limiters/") + name)
                    ->GetComponent<AdWatchLimiterRewarded>();
    }
};

TEST_F(LimiterTest, TheDailyCapRefusesTheWatchAfterItsLimitUntilTheNextDay) {
    struct Case {
        int limit;
        int allowed;  ///< watches before the cap
    };
    // Each watch adds a whole-number share of 10000, and the cap is reached at 10000. A limit of 4
    // adds 2500 and closes after four. A limit of 3 adds 3333, stands at 9999 after three and so
    // allows a fourth. A limit of 1 closes at once.
    for (const Case test : {Case{4, 4}, Case{3, 4}, Case{1, 1}}) {
        auto& limiter = Limiter("FreeRewards");
        // Both caps get the same value, so the result does not depend on whether the user counts
        // as a payer.
        limiter.DailyWatchLimit = limiter.DailyWatchLimitForPayers = test.limit;
        limiter.Data()->WatchAccumulator = 0;
        RunSeconds(1.1f);
        int watches = 0;
        // The bound of ten ends the loop should the cap never close.
        while (limiter.EvaluateAvailability() && watches < 10) {
            limiter.AdWatched();
            ++watches;
            RunSeconds(1.1f);  // the clock counts whole seconds, and watches must be apart
        }
        EXPECT_EQ(watches, test.allowed) << test.limit;
        EXPECT_TRUE(limiter.HasReachedWatchLimit());
    }
    // Limit 0 counts nothing, and so never blocks.
    auto& limiter = Limiter("FreeRewards");
    limiter.DailyWatchLimit = limiter.DailyWatchLimitForPayers = 0;
    limiter.Data()->WatchAccumulator = 0;
    RunSeconds(1.1f);
    // These watches are reported without asking for availability in between, so their spacing does
    // not matter.
    for (int i = 0; i < 20; ++i) limiter.AdWatched();
    RunSeconds(1.1f);
    EXPECT_TRUE(limiter.EvaluateAvailability());

    // The next install day opens it again.
    limiter.DailyWatchLimit = limiter.DailyWatchLimitForPayers = 4;
    limiter.Data()->WatchAccumulator = 10000;
    // Makes the stored day yesterday. The accumulator was filled to 10000 just before, so it is
    // the change of day that opens the cap, by setting the count to zero.
    limiter.Data()->CurrentDayNumber -= 1;
    RunSeconds(1.1f);
    EXPECT_EQ(limiter.Data()->WatchAccumulator, 0);
    EXPECT_TRUE(limiter.EvaluateAvailability());
}

TEST_F(LimiterTest, ReachedCapsReopenOneWatchAfterAWaitAndSurviveARestart) {
    // Limit 3: three watches reach 9999, which still lets a fourth through.
    auto& limiter = Limiter("Energy");
    for (int i = 0; i < 4; ++i) limiter.AdWatched();
    EXPECT_TRUE(limiter.HasReachedWatchLimit());
    EXPECT_NEAR(limiter.SecondsUntilAdCanBeShown(), 120, 1);

    Relaunch();
    // The limiter is looked up again, as the reference above belongs to the run before the
    // restart.
    EXPECT_TRUE(Limiter("Energy").HasReachedWatchLimit());
    EXPECT_EQ(Limiter("Energy").Data()->TotalAdWatchCount, 4);
    Engine::Time::ShiftCalendar(4 * 3600 + 10);
    RunSeconds(1.1f);
    EXPECT_FALSE(Limiter("Energy").HasReachedWatchLimit());
    // The wait gives back one watch and no more: 13332 less 3333 is 9999, just under 10000. One
    // further watch would close the cap again.
    EXPECT_EQ(Limiter("Energy").Data()->WatchAccumulator, 4 * 3333 - 3333);
}

TEST_F(LimiterTest, AClockSetBackADayAndForwardAgainOpensNoCap) {
    // A few days after the install, so that a day back is another day.
    Engine::Time::ShiftCalendar(3 * 86'400);
    RunSeconds(1.1f);
    auto& limiter = Limiter("Energy");
    for (int i = 0; i < 4; ++i) limiter.AdWatched();
    ASSERT_TRUE(limiter.HasReachedWatchLimit());
    // The moves cancel out in pairs, so the clock returns to the day of the watches twice. Neither
    // an earlier day nor the return may count as a new day, and the jump forward may not count as
    // time waited, or the count of 13332 would drop to 9999 and open the cap.
    for (const double move : {-86'400.0, 86'400.0, -2 * 86'400.0, 2 * 86'400.0}) {
        Engine::Time::ShiftCalendar(move);
        RunSeconds(1.1f);
        EXPECT_TRUE(limiter.HasReachedWatchLimit()) << "moved " << move << "s";
        EXPECT_EQ(limiter.Data()->TodaysAdWatchCount, 4) << "moved " << move << "s";
    }
    // The day after opens it, as ever.
    Engine::Time::ShiftCalendar(86'400);
    RunSeconds(1.1f);
    EXPECT_FALSE(limiter.HasReachedWatchLimit());
}

TEST_F(LimiterTest, DiminishingLimitsFollowTheRetainedDays) {
    auto& limiter = Limiter("FreeRewards");
    limiter.DiminishLimitOverTime = true;
    limiter.DiminishAmountPerRetainedDay = 0.5f;
    limiter.MinDiminishedLimit = 2;
    // The first retained day costs nothing, so four days take off three halves. The resulting 2.5
    // is rounded up to 3, which is above the minimum of 2.
    limiter.Data()->RetainedDays = 4;
    RunSeconds(1.1f);
    EXPECT_EQ(limiter.ActualDailyWatchLimit(), 3);  // ceiling(4 - 0.5 x 3)
}

TEST_F(LimiterTest, RemoteSettingsComeAfterTheLiveValuesAndYieldTheCapsToThem) {
    using Engine::RemoteSettings;
    auto& limiter = Limiter("PostMatch");
    const auto refresh = [this] {
        Engine::Time::ShiftCalendar(61);  // a look a minute
        RunSeconds(1.1f);
    };
    RemoteSettings::Set("postmatchAdSecondsBetweenWatches", 5);
    RemoteSettings::Set("postmatchAdDailyWatchCap", 2);
    RemoteSettings::Set("postmatchAdDailyWatchCapForPayers", 3);
    RemoteSettings::Set("postmatchAdReallowTimeSeconds", 600);
    RemoteSettings::Set("postmatchAvailProbability", 0.5);
    // Another limiter's keys are not this one's.
    RemoteSettings::Set("energyrefillAdDailyWatchCap", 7);
    refresh();
    EXPECT_EQ(limiter.MinSecondsBetweenWatches, 5);
    EXPECT_EQ(limiter.DailyWatchLimit, 2);
    EXPECT_EQ(limiter.DailyWatchLimitForPayers, 3);
    EXPECT_EQ(limiter.ReallowAfterSeconds, 600);
    EXPECT_FLOAT_EQ(limiter.AvailabilityProbability, 0.5f);
    // The cap for users who have not paid is in force here: 2, not the 3 set for payers.
    EXPECT_EQ(limiter.ActualDailyWatchLimit(), 2);

    // One live cap set: the remote caps and spacing no longer count, the rest still does.
    Tolvane::Economy::KeyValues::SetForTesting("adPostMatch-DailyWatchCap", 6);
    RemoteSettings::Set("postmatchAdSecondsBetweenWatches", 9);
    RemoteSettings::Set("postmatchAdDailyWatchCapForPayers", 1);
    RemoteSettings::Set("postmatchAdReallowTimeSeconds", 1200);
    refresh();
    EXPECT_EQ(limiter.DailyWatchLimit, 6);
    // Displaced settings keep the value they last took: the payers' cap stays at 3 and the spacing
    // at 5, although the remote values are now 1 and 9. The time to reallow lies outside the group
    // and follows to 1200.
    EXPECT_EQ(limiter.DailyWatchLimitForPayers, 3);
    EXPECT_EQ(limiter.MinSecondsBetweenWatches, 5);
    EXPECT_EQ(limiter.ReallowAfterSeconds, 1200);
}

TEST_F(LimiterTest, TheConsoleSetsALimitersRemoteSettingsAtOnce) {
    auto& limiter = Limiter("Energy");
    const DebugOption* cap = DebugOptions::Find("Remote Settings", "energyrefillAdDailyWatchCap");
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->number(), 3);  // unset, it shows the cap in force
    cap->setNumber(cap->number() + cap->step);
    RunSeconds(1.1f);  // the next look, without the minute's wait
    EXPECT_EQ(limiter.DailyWatchLimit, 4);
    const DebugOption* chance =
        DebugOptions::Find("Remote Settings", "energyrefillAvailProbability");
    ASSERT_TRUE(chance);
    // A probability above 1 is brought down to 1 on its way to the limiter.
    chance->setNumber(1.5f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(limiter.AvailabilityProbability, 1);
}

TEST_F(LimiterTest, InterstitialsWaitForProgressAndStayAwayFromRewardedAdverts) {
    auto& limiter = *Controller()
                         .Object()
                         .Find("Limiters/Interstitial")
                         ->GetComponent<AdWatchLimiterInterstitial>();
    auto& metrics = *ClientSideMetricsController::Instance();
    // An hour of use puts the time condition out of the way, so the two checks differ in the
    // number of matches alone.
    metrics.DebugSetGameUsageTime(3600);
    EXPECT_FALSE(limiter.ShouldShowAd(13));
    EXPECT_TRUE(limiter.ShouldShowAd(14));

    metrics.RewardedAdWatched();
    // The hour added after each rewarded advert rules out the pause between adverts as the reason
    // for the refusal, which leaves the count.
    metrics.DebugSetGameUsageTime(7200);
    metrics.RewardedAdWatched();
    metrics.DebugSetGameUsageTime(10800);
    EXPECT_FALSE(limiter.ShouldShowAd(20));  // 2 x 1.5 reaches the target of 3
}

}  // namespace

namespace {

TEST_F(AdvertsTest, TheEnergyAdvertGivesWhatItsPlacementSaysOnce) {
    auto& energy = *EnergyController::Instance();
    // Emptying the balance makes the advert available, and lets the balance afterwards be compared
    // directly with the placement's amount.
    energy.Currency()->DeductCurrency("Test", energy.CurrentBalance());
    ASSERT_TRUE(energy.IsAdAvailable());
    Network().UserClosesAfterSeconds = 6;
    energy.ShowRewardedAd("EnergyShopPopup");
    RunSeconds(8);
    EXPECT_EQ(energy.CurrentBalance(), Controller().FindPlacement("EnergyRefill")->RewardAmount);
    // A second stretch of the same length would reveal a reward granted again after the advert had
    // closed.
    RunSeconds(8);
    EXPECT_EQ(energy.CurrentBalance(), Controller().FindPlacement("EnergyRefill")->RewardAmount);
}

}  // namespace

namespace {

TEST_F(AdvertsTest, TheDebugConsoleSetsTheNetworkAndOpensTheRewardPopups) {
    const DebugOption* fill = DebugOptions::Find("Adverts", "Adverts Fill");
    ASSERT_TRUE(fill);
    fill->setOn(false);
    EXPECT_EQ(Network().FillRate, 0);
    // The option reads its state back from the network, so it shows off as soon as the fill rate
    // is zero.
    EXPECT_FALSE(fill->isOn());
    DebugOptions::Find("Adverts", "Never Ends")->setOn(true);
    EXPECT_TRUE(Network().NeverEnds);

    DebugOptions::Find("Adverts", "Free Rewards")->press();
    RunFrames(2);
    EXPECT_TRUE(Engine::Scenes::FindComponent<FreeRewardsPopup>());
}

}  // namespace

namespace {

TEST_F(AdvertsTest, ARewardedInterstitialCountsAsAnInterstitialAndStillPays) {
    // The placement is added while the game runs and is given no limiter, so it reports no watch
    // limit.
    auto& placement = Controller().Object().AddComponent<AdvertisementPlacement>();
    placement.PlacementName = "Between";
    placement.PlacementAdType = AdvertisementPlacement::AdType::RewardedInterstitial;
    placement.RewardType = AdvertisementPlacement::AdRewardType::EconomyCurrency;
    placement.RewardIdentifier = "Cash";
    placement.RewardAmount = 35;
    RunSeconds(20);  // its kind waits 15 s between loads
    ASSERT_EQ(Provider().RewardedInterstitialAdAvailability(), Availability::kReadyToShow);
    EXPECT_FALSE(placement.HasReachedAdWatchLimit());
    const auto cash = Cash();
    // Taken before the show, as the total may already hold earlier watches. The advert has to
    // raise it by one and still pay its 35.
    const int interstitials =
        ClientSideMetricsController::Instance()->InterstitialAdWatchesInTotal();
    Network().UserClosesAfterSeconds = 6;
    ASSERT_TRUE(placement.ShowAdvert(Provider(), "Test"));
    EXPECT_TRUE(Provider().IsRewardedInterstitialAdShowing());
    RunSeconds(8);
    EXPECT_EQ(Cash(), cash + 35);
    EXPECT_EQ(ClientSideMetricsController::Instance()->InterstitialAdWatchesInTotal(),
              interstitials + 1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].result, Result::kShownWithReward);
}

}  // namespace
