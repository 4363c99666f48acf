#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Online {

/// What the game needs of an advertising network. Its callbacks may come on any thread.
class AdNetwork {
public:
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial };

    /// Extras travel with a load, such as "npa" for adverts that are not personalised.
    struct Request {
        std::map<std::string, std::string> extras;
    };

    /// The consent that each of the three mediation partners takes in its own form.
    struct PartnerConsent {
        std::optional<bool> allowAdTracking;  ///< unset until a consent is known
        bool gdprRequired = true;             ///< first partner
        std::optional<std::string> consentString;
        bool gdprConsent = false;  ///< second partner's "gdpr.consent"
        bool optedIn = false;      ///< third partner
        std::string messageVersion = "1.0.0";
    };

    /// One loaded advert. The game sets `callbacks` before it shows it.
    class Advert {
    public:
        struct Callbacks {
            std::function<void(long long value, const std::string& currencyCode)> paid;
            std::function<void()> opened, impression, clicked, closed;
            std::function<void(const std::string& error)> failedToOpen;
        };
        /// The kind and amount of a reward.
        using RewardCallback = std::function<void(const std::string& type, double amount)>;

        virtual ~Advert() = default;
        virtual Kind GetKind() const = 0;
        virtual bool CanShowAd() const = 0;
        /// The mediation source that filled it; empty if unknown.
        virtual std::string ResponseSourceName() const = 0;
        virtual std::string ResponseText() const = 0;
        /// Rewarded kinds pass their reward to `onReward`.
        virtual void Show(RewardCallback onReward) = 0;
        virtual void Destroy() = 0;

        Callbacks callbacks;
    };

    /// A load's answer: an advert, or an error whose message may be empty.
    using LoadCallback =
        std::function<void(std::shared_ptr<Advert> advert, std::optional<std::string> error)>;

    virtual ~AdNetwork() = default;
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void Load(Kind kind, const std::string& adUnit, const Request& request,
                      LoadCallback callback) = 0;
    virtual void SetPartnerConsent(const PartnerConsent& consent) = 0;
    /// The network's own view of its adverts, for testers.
    virtual void OpenInspector() = 0;
};

}  // namespace Online
