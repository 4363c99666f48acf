#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/service.h"
#include "sdk/core/data_object.h"

namespace Online {

class AdProvider;
class AdvertisementPlacement;

/// The saved location and consent answer.
class GDPRData : public Tolvane::Cloud::CloudSaveData::IDataObject {
public:
    enum class GDPRInEUStatus : int32_t { kUnknown, kInEU, kNotInEU };
    enum class GDPRConsentStatus : int32_t {
        kConsentUnknown,
        kConsentNotRequired,
        kConsentGiven,
        kConsentNotGiven
    };

    GDPRInEUStatus LastInEU = GDPRInEUStatus::kUnknown;
    /// Once in the EU, always in the EU.
    GDPRInEUStatus EverInEU = GDPRInEUStatus::kUnknown;
    GDPRConsentStatus ConsentStatus = GDPRConsentStatus::kConsentUnknown;

    void InitialiseToDefaults(Engine::Component* parent) override;
    void SetInEU();
    void SetNotInEU();
};

/// The location service's reply.
struct CSLocationData {
    bool Success = false;
    bool is_eu = false;
};

/// Asks users located in the EU for their consent to personalised adverts, keeps the answer and
/// announces it. The location comes from a web service, looked up once a day; outside the EU no
/// consent is required. Nothing is known, and nobody asked, until a cloud user exists.
class GDPRConsentController : public Engine::Service<GDPRConsentController> {
public:
    enum class InEUStatus { kUnknown, kInEU, kNotInEU };
    enum class ConsentStatus { kNotRequired, kGiven, kNotGiven };
    enum class DebugLocation { ActualLocation, InEurope, NotInEurope };
    using ConsentEvent = Engine::Event<std::optional<ConsentStatus>>;

    static constexpr const char* kPersistentFileName = "GDPRSave";

    /// Raised with each new answer; no value means that none is known.
    static ConsentEvent& ConsentChangedEvent() { return Engine::PerApplication<ConsentEvent>(); }

    /// The consent popup's template.
    std::string PopupTemplate;
    int SecondsBetweenEuRefresh = 86400;
    int SecondsBetweenEuAttempts = 3600;
    bool DebugForceReevaluation = false;
    bool DebugForceLocation = false;
    DebugLocation DebugForceLocationValue = DebugLocation::ActualLocation;
    /// The location service, such as "https://where.example.net/", and the key it asks for.
    std::string LookupHost;
    std::string LookupAccessKey;

    std::optional<ConsentStatus> CurrentConsentStatus() const;
    InEUStatus InEU() const;
    bool IsPromptActive() const { return _promptActive; }
    /// In the EU and not yet answered.
    bool NeedToPromptForConsent() const;
    /// Lets the controller open the prompt by itself when the user must answer.
    void SetGDPRPromptAllowed(bool allowed) { _gdprPromptAllowed = allowed; }
    bool GDPRPromptAllowed() const { return _gdprPromptAllowed; }
    /// Opens the consent popup, unless it is open already.
    void ShowPromptForConsent();
    /// Opens the popup and, once it is answered, shows the advert. False if a popup is up.
    bool ShowPromptForConsentThenWatchAd(AdProvider& provider, AdvertisementPlacement& placement,
                                         std::string location);
    /// The popup's answer.
    void HidePromptForConsent(bool consentGiven);
    bool SaveData(const std::string& filename);

    static std::optional<ConsentStatus> TranslateConsetStatusNullable(
        GDPRData::GDPRConsentStatus status);
    /// Forgets the location and the answer, and looks the location up again at once.
    void ForgetAndLookUpAgain();
    /// The lookup's address, with the key in it: never write it to the log.
    std::string LookupUrl() const;

private:
    template <class>
    friend struct TypeTable;

    void OnCreateService() override;
    void Update() override;
    std::shared_ptr<GDPRData> Data() const;
    void ProcessStatus(GDPRData& data);
    void CommunicateChangeOfStatus();
    Engine::Routine RefreshInEU();
    Engine::Routine WatchAdWhenReady();
    void OpenPopup();

    bool _promptActive = false;
    Engine::Ref<Engine::SceneObject> _popup;
    float _timeLastEURefresh = 0, _timeLastEUAttempt = 0;
    bool _euRefreshInProgress = false;
    bool _gdprPromptAllowed = false;
    GDPRData::GDPRConsentStatus _previousConsentStatus =
        GDPRData::GDPRConsentStatus::kConsentUnknown;
    bool _postConsentAdWatchRequired = false;
    Engine::Ref<AdProvider> _postConsentAdWatchProvider;
    Engine::Ref<AdvertisementPlacement> _postConsentAdWatchPlacement;
    std::string _postConsentAdWatchLocation;
};

}  // namespace Online
