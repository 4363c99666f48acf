#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "online/adverts/ad_network.h"
#include "online/adverts/local/callback_thread.h"

namespace Online {

class PlaceholderAdvert;

/// An advertising network that lives on this machine: it fetches nothing, and shows a placeholder
/// advert of its own. Content and tests set how it behaves, so that every road of the provider can
/// be walked. Its callbacks run on a thread of its own, never inside a call. Times are real
/// seconds.
class LocalAdNetwork : public Engine::Component, public AdNetwork {
public:
    enum class RewardTiming { BeforeClose, AfterClose };

    float FillRate = 1;  ///< the chance that a load brings an advert
    float LoadDelaySeconds = 0.5f;
    bool AnswersLoads = true;  ///< false: loads are never answered
    /// The error of a load that brings nothing; empty picks one of the four at random.
    std::string FailureMessage = "No fill";
    float CountdownSeconds = 5;         ///< until the reward is earned and the advert may be closed
    bool SkippableBeforeReward = true;  ///< may be closed at once, forfeiting the reward
    RewardTiming RewardArrives = RewardTiming::BeforeClose;
    float RewardAfterCloseSeconds = 0.2f;  ///< with `AfterClose`
    bool NeverEnds = false;                ///< shows for good, and never says that it closed
    /// A show that fails with this error, if set.
    std::string ShowFailureMessage;
    /// A stand-in user who closes each advert this long after it opened; below 0, nobody does.
    float UserClosesAfterSeconds = -1;
    std::string SourceName = "Fjordlight Exchange";
    Engine::Ref<PlaceholderAdvert> Screen;

    // AdNetwork
    void Initialise(std::function<void()> done) override;
    void Load(AdNetwork::Kind kind, const std::string& adUnit, const AdNetwork::Request& request,
              AdNetwork::LoadCallback callback) override;
    void SetPartnerConsent(const AdNetwork::PartnerConsent& consent) override;
    void OpenInspector() override;

    /// What the last load asked for, and the consent last given.
    const AdNetwork::Request& LastRequest() const { return _lastRequest; }
    const AdNetwork::PartnerConsent& LastConsent() const { return _lastConsent; }
    bool IsShowing() const { return static_cast<bool>(_showing); }

    /// The placeholder's close button, or the stand-in user.
    void CloseAdvert();
    /// Its "learn more" button.
    void ClickAdvert();

private:
    class LocalAdvert;
    struct Pending {
        float due;
        std::function<void()> call;
    };

    void Update() override;
    void OnDestroy() override;
    void After(float seconds, std::function<void()> call);
    void Show(const std::shared_ptr<LocalAdvert>& advert,
              AdNetwork::Advert::RewardCallback onReward);
    void EarnReward();
    void EndShow();
    /// While an advert covers the screen, the back key is its own, as on a phone.
    void TakeBackKey(bool take);

    std::vector<Pending> _pending;
    std::unique_ptr<CallbackThread> _thread = std::make_unique<CallbackThread>();
    AdNetwork::Request _lastRequest;
    AdNetwork::PartnerConsent _lastConsent;
    int _loadsAsked = 0;

    std::shared_ptr<LocalAdvert> _showing;
    AdNetwork::Advert::RewardCallback _onReward;
    float _shownAt = 0;
    bool _rewardEarned = false, _closable = false, _backTaken = false;
};

}  // namespace Online
