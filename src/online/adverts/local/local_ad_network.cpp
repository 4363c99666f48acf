/*
 * Plays the part of an advertising network with a queue of delayed calls. Answers are queued
 * through After, and Update hands those that are due to the callback thread as one batch, waits
 * for it, and then moves the showing advert forward. Load creates a LocalAdvert whose Show leads
 * back into the network, which holds one showing advert at a time. From there Update drives the
 * countdown and the reward, and CloseAdvert queues the closing callback before it ends the show.
 */
#include "online/adverts/local/local_ad_network.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/ui/navigator.h"
#include "online/adverts/local/placeholder_advert.h"

namespace Log = Engine::Log;

namespace Online {

using Kind = AdNetwork::Kind;

ENGINE_ENUM(LocalAdNetwork::RewardTiming).Values({"BeforeClose", "AfterClose"});
ENGINE_TYPE(LocalAdNetwork, Engine::Component)
    .Field("FillRate", &LocalAdNetwork::FillRate)
    .Field("LoadDelaySeconds", &LocalAdNetwork::LoadDelaySeconds)
    .Field("AnswersLoads", &LocalAdNetwork::AnswersLoads)
    .Field("FailureMessage", &LocalAdNetwork::FailureMessage)
    .Field("CountdownSeconds", &LocalAdNetwork::CountdownSeconds)
    .Field("SkippableBeforeReward", &LocalAdNetwork::SkippableBeforeReward)
    .Field("RewardArrives", &LocalAdNetwork::RewardArrives)
    .Field("RewardAfterCloseSeconds", &LocalAdNetwork::RewardAfterCloseSeconds)
    .Field("NeverEnds", &LocalAdNetwork::NeverEnds)
    .Field("ShowFailureMessage", &LocalAdNetwork::ShowFailureMessage)
    .Field("UserClosesAfterSeconds", &LocalAdNetwork::UserClosesAfterSeconds)
    .Field("SourceName", &LocalAdNetwork::SourceName)
    .Field("Screen", &LocalAdNetwork::Screen)
    .Method("CloseAdvert", &LocalAdNetwork::CloseAdvert)
    .Method("ClickAdvert", &LocalAdNetwork::ClickAdvert);

namespace {

constexpr const char* kLoadErrors[] = {"Internal error", "Invalid request", "Network error",
                                       "No fill"};
/// What each impression is said to earn, in millionths of the currency below.
constexpr long long kPaidPerImpression = 4200;
constexpr auto kPaidCurrency = "EUR";
/// A show that never ends leaves the screen once the game has long stopped waiting for it.
constexpr float kNeverEndingScreenSeconds = 130;

}  // namespace

/// An advert that the local network has "loaded".
class LocalAdNetwork::LocalAdvert : public AdNetwork::Advert {
public:
    LocalAdvert(LocalAdNetwork& network, Kind kind) : _network(&network), _kind(kind) {}

    Kind GetKind() const override { return _kind; }
    bool CanShowAd() const override { return !_shown && !_destroyed; }
    std::string ResponseSourceName() const override {
        return _network ? _network->SourceName : std::string();
    }
    std::string ResponseText() const override {
        return "{ source: " + ResponseSourceName() + ", local: true }";
    }
    void Show(RewardCallback onReward) override {
        // Set before the network is asked, so an advert whose show is refused is used up as well.
        _shown = true;
        if (_network) _network->Show(_self.lock(), std::move(onReward));
    }
    // Only marks the advert as no longer showable. One that is on screen stays there and still
    // gets its callbacks.
    void Destroy() override { _destroyed = true; }

    // Lets Show pass shared ownership to the network. It is weak because an advert that owned
    // itself would never be freed.
    std::weak_ptr<LocalAdvert> _self;

private:
    Engine::Ref<LocalAdNetwork> _network;
    Kind _kind;
    bool _shown = false, _destroyed = false;
};

void LocalAdNetwork::OnDestroy() {
    // Whatever is still due is dropped with the network, as it would be with the process.
    _pending.clear();
    TakeBackKey(false);
}

void LocalAdNetwork::TakeBackKey(bool take) {
    // The navigator is told only of a change, so giving the key back twice, as when the network is
    // destroyed after a show has ended, is reported once.
    if (std::exchange(_backTaken, take) != take) Engine::UI::NoteBackTaken(take);
}

void LocalAdNetwork::After(float seconds, std::function<void()> call) {
    // A delay of 0 or less is due at once, yet the call still waits for an Update and never runs
    // inside the method that queued it.
    _pending.push_back({Engine::Time::RealSinceStart() + std::max(seconds, 0.0f), std::move(call)});
}

void LocalAdNetwork::Update() {
    const float now = Engine::Time::RealSinceStart();
    // Due calls are moved out before any of them runs, because a callback may queue another, for
    // instance by loading the next advert, and that would upset a loop over _pending.
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Calls that are due together run in the order they were queued, not by due time.
        if (it->due <= now) {
            due.push_back(std::move(it->call));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // The main thread waits here while the callbacks run, so what they change in the network
    // through its methods needs no further lock.
    _thread->Run(std::move(due));

    if (!_showing) return;
    const float shownFor = now - _shownAt;
    if (!_rewardEarned && shownFor >= CountdownSeconds) EarnReward();
    if (Screen) Screen->ShowCountdown(std::max(0.0f, CountdownSeconds - shownFor), _closable);
    // The back key closes the advert only when its close button would, and so keeps the reward.
    const bool back =
        Engine::Input::KeyDown(Engine::Key::Escape) || Engine::Input::KeyDown(Engine::Key::PadB);
    if (NeverEnds && shownFor >= kNeverEndingScreenSeconds) {
        if (Screen) Screen->Hide();
        _showing.reset();
        TakeBackKey(false);
    } else if (back || (UserClosesAfterSeconds >= 0 && shownFor >= UserClosesAfterSeconds)) {
        CloseAdvert();
    }
}

void LocalAdNetwork::Initialise(std::function<void()> done) {
    After(0, std::move(done));
}

void LocalAdNetwork::Load(Kind kind, const std::string&, const AdNetwork::Request& request,
                          AdNetwork::LoadCallback callback) {
    // Recorded before the test below, so an unanswered load still shows in LastRequest and in the
    // count.
    _lastRequest = request;
    ++_loadsAsked;
    if (!AnswersLoads) return;
    // Drawn now, on the main thread, so that a seed gives the same fills.
    const bool fills = Engine::Random::Value() < FillRate || FillRate >= 1;
    std::string error = FailureMessage;
    // Drawn even when the load succeeds, so the number of draws does not depend on the outcome.
    // The 4 is the length of kLoadErrors and must change with it.
    if (error.empty()) error = kLoadErrors[Engine::Random::Range(0, 4)];
    auto advert = std::make_shared<LocalAdvert>(*this, kind);
    advert->_self = advert;
    // The call owns the advert until it is delivered. After a failed load nobody else holds it,
    // and it goes away with the call.
    After(LoadDelaySeconds, [fills, error, advert, callback = std::move(callback)] {
        if (fills) {
            callback(advert, std::nullopt);
        } else {
            callback(nullptr, error);
        }
    });
}

void LocalAdNetwork::SetPartnerConsent(const AdNetwork::PartnerConsent& consent) {
    _lastConsent = consent;
}

void LocalAdNetwork::OpenInspector() {
    Log::Info("[LocalAdNetwork] {} loads asked; {} calls waiting; showing: {}", _loadsAsked,
              _pending.size(), IsShowing());
}

void LocalAdNetwork::Show(const std::shared_ptr<LocalAdvert>& advert,
                          AdNetwork::Advert::RewardCallback onReward) {
    // A refusal goes through the queue like any other answer and leaves the advert on screen
    // untouched.
    if (_showing || !ShowFailureMessage.empty()) {
        const std::string error = _showing ? "Another advert is showing" : ShowFailureMessage;
        After(0, [advert, error] {
            if (advert->callbacks.failedToOpen) advert->callbacks.failedToOpen(error);
        });
        return;
    }
    _showing = advert;
    _onReward = std::move(onReward);
    _shownAt = Engine::Time::RealSinceStart();
    _rewardEarned = false;
    _closable = SkippableBeforeReward && !NeverEnds;
    TakeBackKey(true);
    if (Screen) Screen->Present(advert->GetKind() != Kind::Interstitial);
    // The handlers are looked up when the call runs, so ones set after Show are still found. The
    // payment of 4200 millionths is 0.0042 EUR.
    After(0, [advert] {
        if (advert->callbacks.opened) advert->callbacks.opened();
        if (advert->callbacks.impression) advert->callbacks.impression();
        if (advert->callbacks.paid) advert->callbacks.paid(kPaidPerImpression, kPaidCurrency);
    });
}

// Marks the reward as earned for both timings, but reports it only for BeforeClose. With
// AfterClose, CloseAdvert does so, which keeps it to one report per show.
void LocalAdNetwork::EarnReward() {
    _rewardEarned = true;
    if (!NeverEnds) _closable = true;
    if (!_onReward || RewardArrives != RewardTiming::BeforeClose) return;
    // Captures a copy, because EndShow may clear _onReward before the call runs.
    After(0, [reward = _onReward] { reward("Reward", 1); });
}

void LocalAdNetwork::CloseAdvert() {
    if (!_showing || !_closable) return;
    const auto advert = _showing;
    // With a delay of 0.2 the closed callback arrives before the reward. With 0 the reward goes
    // first, since it is queued first.
    if (_rewardEarned && _onReward && RewardArrives == RewardTiming::AfterClose)
        After(RewardAfterCloseSeconds, [reward = _onReward] { reward("Reward", 1); });
    After(0, [advert] {
        if (advert->callbacks.closed) advert->callbacks.closed();
    });
    // Must come last, as it clears the reward callback that the lines above still read.
    EndShow();
}

void LocalAdNetwork::ClickAdvert() {
    if (!_showing) return;
    After(0, [advert = _showing] {
        if (advert->callbacks.clicked) advert->callbacks.clicked();
    });
}

void LocalAdNetwork::EndShow() {
    _showing.reset();
    TakeBackKey(false);
    _onReward = nullptr;
    if (Screen) Screen->Hide();
}

}  // namespace Online
