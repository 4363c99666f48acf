/*
 * Loads, shows and reports adverts through the AdNetwork component on the same object, holding one
 * loaded advert per kind. The network's callbacks do not touch the provider: they push events into
 * a shared, locked queue that ProcessProviderEvents empties on the main thread. A cycle runs from
 * LoadAdvert through HandleLoad, Show and the opening, reward and closing events to
 * FinishAndReload, which starts the next load. Nothing loads before Initialise, which runs on a
 * known consent status, or straight from OnCreate when the provider is not set to wait for one.
 */
#include "online/adverts/ad_provider_admob.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/adverts/advertisement_placement.h"
#include "online/identity/facebook_manager.h"

namespace Log = Engine::Log;

namespace Online {

using Kind = AdNetwork::Kind;
using EventType = AdProviderEvent::ProviderEventType;
using FetchResult = AdFetchControl::FetchResult;
using Availability = AdProvider::AdAvailabilityStatus;

ENGINE_TYPE(AdProviderAdMob, AdProvider)
    .Field("AndroidAppID", &AdProviderAdMob::AndroidAppID)
    .Field("IOSAppID", &AdProviderAdMob::IOSAppID)
    .Field("AndroidInterstitialLocation", &AdProviderAdMob::AndroidInterstitialLocation)
    .Field("AndroidRewardedLocation", &AdProviderAdMob::AndroidRewardedLocation)
    .Field("AndroidRewardedInterstitialLocation",
           &AdProviderAdMob::AndroidRewardedInterstitialLocation)
    .Field("IOSInterstitialLocation", &AdProviderAdMob::IOSInterstitialLocation)
    .Field("IOSRewardedLocation", &AdProviderAdMob::IOSRewardedLocation)
    .Field("IOSRewardedInterstitialLocation", &AdProviderAdMob::IOSRewardedInterstitialLocation)
    .Field("MinSecondsBetweenFetches", &AdProviderAdMob::MinSecondsBetweenFetches)
    .Field("MaxSecondsBetweenFetches", &AdProviderAdMob::MaxSecondsBetweenFetches)
    .Field("WaitForGdprBeforeInitialising", &AdProviderAdMob::WaitForGdprBeforeInitialising);

namespace {

/// The provider's log lines for one kind of advert.
struct Lines {
    // The tables below fill these fields by position, so a new field needs a text at the same
    // place in each table. The `opened` text ends inside a quotation that HandleEvent closes after
    // the source name.
    const char* loadStarts;
    const char* loaded;
    const char* loadFailed;
    const char* opened;
    const char* impression;
    const char* clicked;
    const char* closed;
    const char* delayedClose;
    const char* rewardCallback;
    const char* rewardAfterClose;
    const char* rewardGranted;
    const char* failedToOpen;
    const char* attemptingToShow;
    // A format string: {0} takes the value and {1} the currency code, so 1200 with "USD" ends the
    // line in "paid 1200 USD."
    const char* paid;
};

// The three reward texts are empty because this kind never reaches them: HandleEvent drops a
// reward for an interstitial, and HandleDelayedClose passes it to HandleClosing before using its
// own lines.
constexpr Lines kInterstitialLines{
    "[AdProviderAdMob] Attmepting to Load interstitial advert",
    "[AdProviderAdMob] Interstitial ad loaded with response : ",
    "[AdProviderAdMob] Interstitial ad failed to load an ad with error : ",
    "[AdProviderAdMob] Interstitial ad full screen content opened from source '",
    "[AdProviderAdMob] Interstitial ad recorded an impression.",
    "[AdProviderAdMob] Interstitial ad was clicked.",
    "[AdProviderAdMob] Interstitial ad full screen content closed.",
    "[AdProviderAdMob] Interstitial ad full screen content closed.",
    "",
    "",
    "",
    "[AdProviderAdMob] Interstitial ad failed to open full screen content with error: ",
    "[AdProviderAdMob] Attempting to show interstitial advert",
    "[AdProviderAdMob] Interstitial ad paid {0} {1}.",
};

constexpr Lines kRewardedLines{
    "[AdProviderAdMob] Attmepting to Load rewarded advert",
    "[AdProviderAdMob] Rewarded ad loaded with response : ",
    "[AdProviderAdMob] Rewarded ad failed to load an ad with error : ",
    "[AdProviderAdMob] Rewarded ad full screen content opened from source '",
    "[AdProviderAdMob] Rewarded ad recorded an impression.",
    "[AdProviderAdMob] Rewarded ad was clicked.",
    "[AdProviderAdMob] Rewarded ad full screen content closed.",
    "[AdProviderAdMob] Rewarded ad full screen content delayed close.",
    "[AdProviderAdMob] Rewarded ad granted a reward",
    "[AdProviderAdMob] Rewarded ad closed BEFORE reward event was triggered and therefore the user "
    "didn't get their reward!",
    "[AdProviderAdMob] Rewarded ad triggering reward in "
    "AdProviderEvent.ProviderEventType.AdDelayedClose",
    "[AdProviderAdMob] Rewarded ad failed to open full screen content with error: ",
    "[AdProviderAdMob] Attempting to show rewarded advert",
    "[AdProviderAdMob] Rewarded ad paid {0} {1}.",
};

constexpr Lines kRewardedInterstitialLines{
    "[AdProviderAdMob] Attmepting to Load rewarded interstial advert",
    "[AdProviderAdMob] Rewarded Interstitial ad loaded with response : ",
    "[AdProviderAdMob] Rewarded interstitial ad failed to load an ad with error : ",
    "[AdProviderAdMob] Rewarded Interstitial ad full screen content opened from source '",
    "[AdProviderAdMob] Rewarded Interstitial ad recorded an impression.",
    "[AdProviderAdMob] Rewarded Interstitial ad was clicked.",
    "[AdProviderAdMob] Rewarded Interstitial ad full screen content closed.",
    "[AdProviderAdMob] Rewarded Interstitial ad full screen content delayed closed",
    "[AdProviderAdMob] Rewarded Interstitial ad granted a reward",
    "[AdProviderAdMob] Rewarded Interstitial ad closed BEFORE reward event was triggered and "
    "therefore the user didn't get their reward!",
    "[AdProviderAdMob] Rewarded Interstitial triggering reward in "
    "AdProviderEvent.ProviderEventType.AdDelayedClose",
    "[AdProviderAdMob] Rewarded Interstitial ad failed to open full screen content with error: ",
    "[AdProviderAdMob] Attempting to show rewarded interstitial advert",
    "[AdProviderAdMob] Rewarded Interstitial ad paid {0} {1}.",
};

const Lines& LinesOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return kInterstitialLines;
        case Kind::Rewarded: return kRewardedLines;
        case Kind::RewardedInterstitial: break;
    }
    return kRewardedInterstitialLines;
}

// Converts by number, so Kind and AdType must give each kind the same value. A kind added or moved
// in one enum has to change in the other too, and the same holds for ProviderAdType in EventTypeOf
// and HandleEvent.
AdFetchControl::AdType FetchTypeOf(Kind kind) {
    return static_cast<AdFetchControl::AdType>(kind);
}

AdProviderEvent::ProviderAdType EventTypeOf(Kind kind) {
    return static_cast<AdProviderEvent::ProviderAdType>(kind);
}

AdProviderEvent MakeEvent(Kind kind, EventType type) {
    AdProviderEvent event;
    event._adType = EventTypeOf(kind);
    event._eventType = type;
    return event;
}

AdProvider::AdShowingState ShowingStateOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return AdProvider::AdShowingState::kInterstitialAdShowing;
        case Kind::Rewarded: return AdProvider::AdShowingState::kRewardedAdShowing;
        case Kind::RewardedInterstitial: break;
    }
    return AdProvider::AdShowingState::kRewardedInterstitialAdShowing;
}

}  // namespace

AdMobAdvert::AdMobAdvert(AdvertisementPlacement* placement, std::string sourceName)
    : _sourcePlacement(placement),
      _advertSourceName(sourceName.empty() ? kDefaultAdvertSource : std::move(sourceName)) {}

// Only notes the reward; HandleDelayedClose grants it once the advert has closed. A second reward
// before then overwrites the first.
void AdMobAdvert::SetReward(std::string type, double amount) {
    _rewardType = std::move(type);
    _rewardAmount = amount;
    _rewardTriggered = true;
    _rewardDelivered = false;
}

// Runs on the network's thread as well as on the main one, hence the lock.
void AdProviderAdMob::Queue::Push(AdProviderEvent event) {
    std::lock_guard guard(lock);
    events.push_back(std::move(event));
}

// Takes the oldest event, or nothing when the queue is empty. The lock is released on return, so
// the handler runs without it and may push further events.
std::optional<AdProviderEvent> AdProviderAdMob::Queue::Pop() {
    std::lock_guard guard(lock);
    if (events.empty()) return std::nullopt;
    AdProviderEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

// The first provider becomes the instance. A later one returns before it looks for the network or
// subscribes, and does not set `_isInstance`, so OnDestroy has nothing to undo for it.
void AdProviderAdMob::OnCreate() {
    auto& instance = Engine::PerApplication<Engine::Ref<AdProviderAdMob>>();
    if (instance) return;  // the copy goes with its object
    instance = this;
    _isInstance = true;
    _network = Object().GetComponent<AdNetwork>();
    if (!_network)
        Log::Error("[AdProviderAdMob] ERROR: no advertising network beside the provider");

    // This system runs the Android set of advert units.
    for (const Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::RewardedInterstitial})
        MutableFetchControl(FetchTypeOf(kind)).SetEnabled(!AdUnitOf(kind).empty());
    const auto low = static_cast<float>(MinSecondsBetweenFetches);
    const auto high = static_cast<float>(MaxSecondsBetweenFetches);
    _interstitialFetchController.SetRetryTimes(low, high);
    _rewardedFetchController.SetRetryTimes(low, high);
    // Rewarded interstitials take the maximum for both times. With 10 and 60 set, the other two
    // kinds get 10 and 60, and this one 60 and 60.
    _rewardedInterstitialFetchController.SetRetryTimes(high, high);

    Object().SurviveSceneLoads();
    // The partners hear "no consent", with tracking left undecided, before anything below can
    // initialise the network.
    ApplyConsent(std::nullopt);
    // Set before the subscription and the read below: either can move the state on to fully
    // initialised, and an assignment after them would put it back to waiting.
    _initialiseState = AdInitialiseState::kWaitingForGDPRConsent;
    GDPRConsentController::ConsentChangedEvent().Add(this,
                                                     &AdProviderAdMob::OnConsentStatusChanged);
    // An answer that was known before this provider listened, as on every start after the first,
    // is told only once, so it is read here.
    if (const GDPRConsentController* consent = GDPRConsentController::Instance())
        OnConsentStatusChanged(consent->CurrentConsentStatus());
    // If the consent read above has already initialised the network, a second call would start the
    // three loads again.
    if (!WaitForGdprBeforeInitialising && _initialiseState != AdInitialiseState::kFullyInitialised)
        Initialise();
}

void AdProviderAdMob::OnDestroy() {
    if (!_isInstance) return;
    GDPRConsentController::ConsentChangedEvent().Remove(this);
}

// An empty unit switches its kind off in OnCreate; from then on its availability is at best
// kAdTypeNotEnabled and CanBeFetched refuses it.
const std::string& AdProviderAdMob::AdUnitOf(Kind kind) const {
    switch (kind) {
        case Kind::Interstitial: return AndroidInterstitialLocation;
        case Kind::Rewarded: return AndroidRewardedLocation;
        case Kind::RewardedInterstitial: break;
    }
    return AndroidRewardedInterstitialLocation;
}

// Gives the slot itself, so that callers can fill or clear it in place.
std::shared_ptr<AdNetwork::Advert>& AdProviderAdMob::LoadedAdvertOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return _interstitialAd;
        case Kind::Rewarded: return _rewardedAd;
        case Kind::RewardedInterstitial: break;
    }
    return _rewardedInterstitialAd;
}

const std::shared_ptr<AdNetwork::Advert>& AdProviderAdMob::LoadedAdvertOf(Kind kind) const {
    return const_cast<AdProviderAdMob&>(*this).LoadedAdvertOf(kind);
}

// Availability.

Availability AdProviderAdMob::AvailabilityOf(Kind kind) const {
    // The first reason that applies wins, so the order of these tests matters. A loading kind
    // reports kBeingFetched even while an old advert is still in its slot, and kAnotherAdShowing
    // is given only to a kind that would otherwise be ready. Update loads again on kNoAdFetched
    // and kFetchedAdIsInvalid alone.
    if (_initialiseState != AdInitialiseState::kFullyInitialised)
        return Availability::kSdkNotInitialised;
    const AdFetchControl& control = FetchControl(FetchTypeOf(kind));
    if (!control.Enabled()) return Availability::kAdTypeNotEnabled;
    if (control.FetchingAd()) return Availability::kBeingFetched;
    const auto& advert = LoadedAdvertOf(kind);
    if (!advert) return Availability::kNoAdFetched;
    if (!advert->CanShowAd()) return Availability::kFetchedAdIsInvalid;
    if (IsAdShowing()) return Availability::kAnotherAdShowing;
    return Availability::kReadyToShow;
}

Availability AdProviderAdMob::RewardedAdAvailability() const {
    return AvailabilityOf(Kind::Rewarded);
}
Availability AdProviderAdMob::InterstitialAdAvailability() const {
    return AvailabilityOf(Kind::Interstitial);
}
Availability AdProviderAdMob::RewardedInterstitialAdAvailability() const {
    return AvailabilityOf(Kind::RewardedInterstitial);
}

AdvertisementPlacement* AdProviderAdMob::PlacementBeingWatched() const {
    return _advertBeingWatched ? _advertBeingWatched->SourcePlacement() : nullptr;
}

// Loading.

void AdProviderAdMob::FetchRewardedAdvert(bool overrideRetryTime) {
    Fetch(Kind::Rewarded, overrideRetryTime);
}
void AdProviderAdMob::FetchInterstitialAdvert(bool overrideRetryTime) {
    Fetch(Kind::Interstitial, overrideRetryTime);
}
void AdProviderAdMob::FetchRewardedInterstitialAdvert(bool overrideRetryTime) {
    Fetch(Kind::RewardedInterstitial, overrideRetryTime);
}

// Update and Initialise load through this check. FinishAndReload calls LoadAdvert directly, and so
// does not wait for the retry time.
void AdProviderAdMob::Fetch(Kind kind, bool overrideRetryTime) {
    if (CanBeFetched(FetchTypeOf(kind), overrideRetryTime)) LoadAdvert(kind);
}

// The fetch is marked as started before the routine waits, so the delay is part of the fetch: it
// counts towards the time-out, and Update does not ask for the same kind meanwhile.
void AdProviderAdMob::LoadAdvert(Kind kind) {
    MutableFetchControl(FetchTypeOf(kind)).FetchStarted();
    StartRoutine(LoadAfterDelay(kind));
}

Engine::Routine AdProviderAdMob::LoadAfterDelay(Kind kind) {
    co_await Engine::WaitForRealSeconds(kDelayedLoadNextAdvertDuration);
    // The old advert goes after the wait and before the new request. The slot is thus empty while
    // the request runs, and a failed load leaves kNoAdFetched, which lets Update try again when
    // the retry time allows.
    if (auto& previous = LoadedAdvertOf(kind)) {
        previous->Destroy();
        previous.reset();
    }
    Log::Info(LinesOf(kind).loadStarts);
    // No answer will come without a network, so this fetch is ended by the time-out in Update.
    if (!_network) co_return;
    // The answer comes on the network's thread: it only queues what it brought.
    _network->Load(kind, AdUnitOf(kind), BuildRequest(),
                   [queue = _adEventQueue, kind](std::shared_ptr<AdNetwork::Advert> advert,
                                                 std::optional<std::string> error) {
                       const Lines& lines = LinesOf(kind);
                       if (error || !advert) {
                           const std::string text = error ? *error : std::string();
                           Log::Info(std::string(lines.loadFailed) + text);
                           AdProviderEvent event = MakeEvent(kind, EventType::AdFailedToLoad);
                           event._errorMessage = error ? *error : "null error";
                           event._fetchResult = ConvertError(error ? error : std::string());
                           queue->Push(std::move(event));
                           return;
                       }
                       Log::Info(std::string(lines.loaded) + advert->ResponseText());
                       // The callbacks go in before the advert is queued, because from the push on
                       // the main thread may take it and show it.
                       RegisterCallbacks(*advert, kind, queue);
                       AdProviderEvent event = MakeEvent(kind, EventType::AdLoaded);
                       event._loadedAdvert = std::move(advert);
                       event._fetchResult = FetchResult::Success;
                       queue->Push(std::move(event));
                   });
}

// The text must match exactly; an absent, empty or unfamiliar message becomes UnknownError. The
// load callback passes an empty string when an advert is missing without an error, so that case
// ends here too.
AdFetchControl::FetchResult AdProviderAdMob::ConvertError(const std::optional<std::string>& error) {
    if (!error || error->empty()) return FetchResult::UnknownError;
    if (*error == kErrorReasonInternalError) return FetchResult::InternalError;
    if (*error == kErrorReasonInvalidRequest) return FetchResult::InvalidRequest;
    if (*error == kErrorReasonNetworkError) return FetchResult::NetworkError;
    if (*error == kErrorReasonNoFill) return FetchResult::NoFill;
    return FetchResult::UnknownError;
}

void AdProviderAdMob::RegisterCallbacks(AdNetwork::Advert& advert, Kind kind,
                                        const std::shared_ptr<Queue>& queue) {
    // Points to one of the constant tables, which last as long as the program, so the callback may
    // keep it. A payment is logged and queues no event.
    const char* paidLine = LinesOf(kind).paid;
    advert.callbacks.paid = [paidLine](long long value, const std::string& currency) {
        Log::Info(fmt::format(fmt::runtime(paidLine), value, currency));
    };
    // The queue may hold this advert in its loaded event: a strong hold back would keep both.
    const std::weak_ptr<Queue> weak = queue;
    // Makes the callback for news that carries nothing but its kind and type. Once the queue is
    // gone, lock() gives null and the news is dropped.
    const auto queueing = [weak, kind](EventType type) {
        return [weak, kind, type] {
            if (const auto queue = weak.lock()) queue->Push(MakeEvent(kind, type));
        };
    };
    advert.callbacks.opened = queueing(EventType::AdOpening);
    advert.callbacks.impression = queueing(EventType::AdGeneratedImpression);
    advert.callbacks.clicked = queueing(EventType::AdGeneratedClick);
    advert.callbacks.closed = queueing(EventType::AdClosing);
    advert.callbacks.failedToOpen = [weak, kind](const std::string& error) {
        const auto queue = weak.lock();
        if (!queue) return;
        AdProviderEvent event = MakeEvent(kind, EventType::AdFailedToShow);
        event._errorMessage = error.empty() ? "null error" : error;
        queue->Push(std::move(event));
    };
}

// Built anew for each load, so a changed consent counts from the next request on.
AdNetwork::Request AdProviderAdMob::BuildRequest() const {
    AdNetwork::Request request;
    if (_consent == ConsentStatus::kNotGiven) request.extras["npa"] = "1";
    return request;
}

// Showing.

void AdProviderAdMob::ShowRewardedAd(AdvertisementPlacement& placement) {
    Show(Kind::Rewarded, placement);
}
void AdProviderAdMob::ShowInterstitialAd(AdvertisementPlacement& placement) {
    Show(Kind::Interstitial, placement);
}
void AdProviderAdMob::ShowRewardedInterstitialAd(AdvertisementPlacement& placement) {
    Show(Kind::RewardedInterstitial, placement);
}

// Does nothing, and gives the caller no sign, unless the kind is ready. The test has to come
// before SetShowing, after which AvailabilityOf would answer kAnotherAdShowing.
void AdProviderAdMob::Show(Kind kind, AdvertisementPlacement& placement) {
    if (AvailabilityOf(kind) != Availability::kReadyToShow) return;
    SetShowing(ShowingStateOf(kind));
    Log::Info(LinesOf(kind).attemptingToShow);
    const auto& advert = LoadedAdvertOf(kind);
    // A new record for each show keeps the flags apart: an `_advertClosed` left from the last
    // advert would make HandleEvent discard this one's reward.
    _advertBeingWatched = std::make_shared<AdMobAdvert>(&placement, advert->ResponseSourceName());
    AdNetwork::Advert::RewardCallback onReward;
    if (kind != Kind::Interstitial) {
        onReward = [queue = _adEventQueue, kind](const std::string& type, double amount) {
            AdProviderEvent event = MakeEvent(kind, EventType::AdRewarded);
            event._rewardUnits = type;
            event._rewardAmount = amount;
            queue->Push(std::move(event));
        };
    }
    advert->Show(std::move(onReward));
}

void AdProviderAdMob::ShowDebugMenu() {
    if (_network) _network->OpenInspector();
}

// The network's news, on the main thread.

void AdProviderAdMob::ProcessProviderEvents() {
    while (auto event = _adEventQueue->Pop()) HandleEvent(*event);
}

void AdProviderAdMob::HandleEvent(AdProviderEvent& event) {
    // The cast can yield a number that is no Kind. Such an event is dropped here, as LinesOf would
    // otherwise treat it as a rewarded interstitial.
    const auto kind = static_cast<Kind>(event._adType);
    if (kind != Kind::Interstitial && kind != Kind::Rewarded && kind != Kind::RewardedInterstitial)
        return;
    const Lines& lines = LinesOf(kind);
    AdMobAdvert* advert = _advertBeingWatched.get();
    switch (event._eventType) {
        case EventType::AdFailedToLoad:
        case EventType::AdLoaded: return HandleLoad(event);
        case EventType::AdOpening:
            Log::Info(std::string(lines.opened) + (advert ? advert->SourceName() : "") + "'");
            if (advert) advert->_advertOpened = true;
            return TriggerAdStarting(PlacementBeingWatched());
        case EventType::AdGeneratedImpression:
            Log::Info(lines.impression);
            if (advert) advert->_advertGeneratedImpression = true;
            return;
        case EventType::AdGeneratedClick:
            Log::Info(lines.clicked);
            if (advert) advert->_advertGeneratedClick = true;
            return;
        case EventType::AdRewarded:
            if (kind == Kind::Interstitial || !advert) return;
            Log::Info(lines.rewardCallback);
            // This flag is set by FinishAndReload and not by the closing event, so a reward that
            // arrives during the wait for the delayed close still counts. One that comes later is
            // logged and lost.
            if (advert->_advertClosed) {
                Log::Info(lines.rewardAfterClose);
                return;
            }
            return advert->SetReward(event._rewardUnits, event._rewardAmount);
        case EventType::AdClosing: return HandleClosing(kind);
        case EventType::AdDelayedClose: return HandleDelayedClose(kind);
        case EventType::AdFailedToShow:
            Log::Info(std::string(lines.failedToOpen) +
                      (event._errorMessage.empty() ? "unknown error" : event._errorMessage));
            // A failed show finishes at once, without the delayed close that a rewarded kind
            // otherwise goes through.
            return FinishAndReload(kind, AdFinishResult::kFailedToShow);
    }
}

// Takes both outcomes of a load. A failure brings no advert, so the slot is left alone and only
// the fetch result is passed on.
void AdProviderAdMob::HandleLoad(AdProviderEvent& event) {
    const auto kind = static_cast<Kind>(event._adType);
    // A load that timed out still keeps what it brought; its own end is then ignored.
    if (event._loadedAdvert) LoadedAdvertOf(kind) = std::move(event._loadedAdvert);
    MutableFetchControl(FetchTypeOf(kind)).FetchEnded(event._fetchResult);
}

// An interstitial finishes here, but a rewarded kind finishes in HandleDelayedClose, because its
// reward may come after the closing event. With the reward first, the delayed close is queued at
// once. With the close first, the routine waits kDelayedCloseDuration; a reward handled in that
// time is granted, and without one the result is kShownNoReward.
void AdProviderAdMob::HandleClosing(Kind kind) {
    const Lines& lines = LinesOf(kind);
    Log::Info(lines.closed);
    if (kind == Kind::Interstitial) return FinishAndReload(kind, AdFinishResult::kShownNoReward);
    if (_advertBeingWatched && _advertBeingWatched->_rewardTriggered) {
        Log::Info("[AdProviderAdMob] Triggering delayed ad close immediately.");
        // The loop in ProcessProviderEvents is still running and pops this event too, so the
        // advert finishes in the same frame, after whatever was queued before it.
        _adEventQueue->Push(MakeEvent(kind, EventType::AdDelayedClose));
        return;
    }
    Log::Info("[AdProviderAdMob] Triggering delayed ad close in a short while.");
    StartRoutine(QueueDelayedClose(kind));
}

Engine::Routine AdProviderAdMob::QueueDelayedClose(Kind kind) {
    co_await Engine::WaitForRealSeconds(kDelayedCloseDuration);
    // Going through the queue, and not straight to HandleDelayedClose, lets a reward that is
    // already waiting there be handled first.
    _adEventQueue->Push(MakeEvent(kind, EventType::AdDelayedClose));
}

void AdProviderAdMob::HandleDelayedClose(Kind kind) {
    if (kind == Kind::Interstitial) return HandleClosing(kind);
    const Lines& lines = LinesOf(kind);
    Log::Info(lines.delayedClose);
    AdMobAdvert* advert = _advertBeingWatched.get();
    // Granting comes before finishing, so listeners hear AdAwardedReward first and then
    // AdFinishing with kShownWithReward. The delivered flag keeps a repeated delayed close for the
    // same record from granting again.
    if (advert && advert->_rewardTriggered && !advert->_rewardDelivered) {
        Log::Info(lines.rewardGranted);
        TriggerAdAwardedReward(advert->SourcePlacement());
        advert->_rewardDelivered = true;
    }
    const bool delivered = advert && advert->_rewardDelivered;
    FinishAndReload(kind,
                    delivered ? AdFinishResult::kShownWithReward : AdFinishResult::kShownNoReward);
}

// The finish is announced first, while the record still names its placement and the advert counts
// as showing. Then the record is closed to late rewards. The record itself stays until the next
// show, so PlacementBeingWatched keeps its answer.
void AdProviderAdMob::FinishAndReload(Kind kind, AdFinishResult result) {
    TriggerAdFinishing(PlacementBeingWatched(), result);
    if (_advertBeingWatched) _advertBeingWatched->_advertClosed = true;
    LoadAdvert(kind);
}

// Consent.

void AdProviderAdMob::OnConsentStatusChanged(std::optional<ConsentStatus> status) {
    // An unknown or unchanged status stops here, so a repeated event starts no loads. A new one
    // reaches the partners before Initialise, so the network starts and loads with it in place.
    if (!status || status == _consent) return;
    _consent = status;
    ApplyConsent(status);
    Initialise();
}

// Turns one status into the forms the partners take. kGiven sends consent with GDPR required and
// the string "1"; kNotRequired sends the same consent with GDPR not required and no string. Both
// kNotGiven and an unknown status send "0" and leave the other consents false. They differ in
// tracking: kNotGiven sets it to false, while unknown leaves it unset, and then FacebookManager is
// not called.
void AdProviderAdMob::ApplyConsent(std::optional<ConsentStatus> status) {
    AdNetwork::PartnerConsent consent;
    if (status == ConsentStatus::kNotRequired || status == ConsentStatus::kGiven) {
        consent.allowAdTracking = true;
        consent.gdprRequired = status == ConsentStatus::kGiven;
        if (status == ConsentStatus::kGiven) consent.consentString = "1";
        consent.gdprConsent = true;
        consent.optedIn = true;
    } else {
        if (status) consent.allowAdTracking = false;
        consent.gdprRequired = true;
        consent.consentString = "0";
    }
    if (consent.allowAdTracking) FacebookManager::SetAllowAdTracking(*consent.allowAdTracking);
    if (_network) _network->SetPartnerConsent(consent);
}

// Runs again on each later change of consent, when it only fetches. The override passes over the
// retry time, and adverts loaded under the earlier status are replaced. While an advert is showing
// these fetches are refused, and the load that follows its finish uses the new status.
void AdProviderAdMob::Initialise() {
    if (_initialiseState != AdInitialiseState::kFullyInitialised) {
        if (_network) _network->Initialise([] {});
        // Must come before the fetches below, since CanBeFetched refuses in any other state. It
        // does not wait for the network's callback, which is empty.
        _initialiseState = AdInitialiseState::kFullyInitialised;
    }
    FetchRewardedAdvert(true);
    FetchInterstitialAdvert(true);
    FetchRewardedInterstitialAdvert(true);
}

}  // namespace Online
