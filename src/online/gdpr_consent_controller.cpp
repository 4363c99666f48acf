/*
 * Finds out whether the user is in the EU, asks for consent there and announces the resulting
 * status. Update drives it: it starts RefreshInEU when a lookup is due, lets ProcessStatus act on
 * the saved location, and raises the event when the status differs from the last one announced.
 * The popup's answer comes back through HidePromptForConsent, which saves it, announces it and may
 * start WatchAdWhenReady. The saved GDPRData object is shared by these steps and is fetched anew
 * each time, as it can be absent.
 */
#include "online/gdpr_consent_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/serial/json.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "sdk/community/analytics/vantrel.h"
#include "sdk/community/device/reachability.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/core/web_request.h"

namespace Online {

using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using InEU = GDPRData::GDPRInEUStatus;
using Consent = GDPRData::GDPRConsentStatus;

// The names stand in the order of the enumerators, so the two lists have to change together.
ENGINE_ENUM(GDPRData::GDPRInEUStatus).Values({"kUnknown", "kInEU", "kNotInEU"});
ENGINE_ENUM(GDPRData::GDPRConsentStatus)
    .Values({"kConsentUnknown", "kConsentNotRequired", "kConsentGiven", "kConsentNotGiven"});
ENGINE_TYPE(GDPRData)
    .Field("LastInEU", &GDPRData::LastInEU, Engine::kProperty)
    .Field("EverInEU", &GDPRData::EverInEU, Engine::kProperty)
    .Field("ConsentStatus", &GDPRData::ConsentStatus, Engine::kProperty);
ENGINE_TYPE(CSLocationData)
    .Field("Success", &CSLocationData::Success)
    .Field("is_eu", &CSLocationData::is_eu);

ENGINE_ENUM(GDPRConsentController::InEUStatus).Values({"kUnknown", "kInEU", "kNotInEU"});
ENGINE_ENUM(GDPRConsentController::DebugLocation)
    .Values({"ActualLocation", "InEurope", "NotInEurope"});
ENGINE_TYPE(GDPRConsentController, Engine::Component)
    .Field("PopupTemplate", &GDPRConsentController::PopupTemplate)
    .Field("SecondsBetweenEuRefresh", &GDPRConsentController::SecondsBetweenEuRefresh)
    .Field("SecondsBetweenEuAttempts", &GDPRConsentController::SecondsBetweenEuAttempts)
    .Field("DebugForceReevaluation", &GDPRConsentController::DebugForceReevaluation)
    .Field("DebugForceLocation", &GDPRConsentController::DebugForceLocation)
    .Field("DebugForceLocationValue", &GDPRConsentController::DebugForceLocationValue)
    .Field("LookupHost", &GDPRConsentController::LookupHost)
    .Field("LookupAccessKey", &GDPRConsentController::LookupAccessKey)
    .Method("ShowPromptForConsent", &GDPRConsentController::ShowPromptForConsent);

void GDPRData::InitialiseToDefaults(Engine::Component*) {
    *this = GDPRData();
}

void GDPRData::SetInEU() {
    LastInEU = EverInEU = InEU::kInEU;
}

void GDPRData::SetNotInEU() {
    LastInEU = InEU::kNotInEU;
    // A user seen in the EU and later outside it ends with LastInEU kNotInEU but EverInEU still
    // kInEU.
    if (EverInEU == InEU::kUnknown) EverInEU = InEU::kNotInEU;
}

void GDPRConsentController::OnCreateService() {
    _promptActive = false;
    const float now = Engine::Time::RealSinceStart();
    // So that the first lookup starts in the first frame.
    _timeLastEURefresh = now - static_cast<float>(SecondsBetweenEuRefresh);
    // Update needs both intervals to have passed, so both times are set back. At 2 seconds with
    // the default of 3600, this gives -3598, and the difference is 3600 at once.
    _timeLastEUAttempt = now - static_cast<float>(SecondsBetweenEuAttempts);
    _euRefreshInProgress = _gdprPromptAllowed = _postConsentAdWatchRequired = false;
    // The reset comes before the forced location below, which would otherwise be wiped by it.
    if (DebugForceReevaluation) {
        if (const auto data = Data()) {
            data->InitialiseToDefaults(this);
            SaveData(kPersistentFileName);
        }
    }
    if (DebugForceLocation) {
        if (const auto data = Data()) {
            if (DebugForceLocationValue == DebugLocation::NotInEurope) data->SetNotInEU();
            if (DebugForceLocationValue == DebugLocation::InEurope) data->SetInEU();
        }
    }
    // Starting from unknown makes the first Update with a known status announce it, even when it
    // was loaded from an earlier run.
    _previousConsentStatus = Consent::kConsentUnknown;
}

std::shared_ptr<GDPRData> GDPRConsentController::Data() const {
    return DataObjectManager::GetOrCreateFullyManagedDataObject<GDPRData>(kPersistentFileName);
}

// The name passed in is ignored: the data has one fixed file. True means that the save itself
// succeeded.
bool GDPRConsentController::SaveData(const std::string&) {
    return DataObjectManager::SetModifiedFullyManagedDataObject<GDPRData>(kPersistentFileName) ==
           DataObjectManager::Status::SaveSuccessful;
}

std::optional<GDPRConsentController::ConsentStatus>
GDPRConsentController::TranslateConsetStatusNullable(Consent status) {
    switch (status) {
        case Consent::kConsentUnknown: return std::nullopt;
        case Consent::kConsentGiven: return ConsentStatus::kGiven;
        case Consent::kConsentNotGiven: return ConsentStatus::kNotGiven;
        default: return ConsentStatus::kNotRequired;
    }
}

std::optional<GDPRConsentController::ConsentStatus> GDPRConsentController::CurrentConsentStatus()
    const {
    const auto data = Data();
    // Without a data object, the status last announced stands in for the saved one.
    return TranslateConsetStatusNullable(data ? data->ConsentStatus : _previousConsentStatus);
}

GDPRConsentController::InEUStatus GDPRConsentController::InEU() const {
    const auto data = Data();
    if (!data) return InEUStatus::kUnknown;
    if (data->LastInEU == InEU::kNotInEU) return InEUStatus::kNotInEU;
    if (data->LastInEU == InEU::kInEU) return InEUStatus::kInEU;
    return InEUStatus::kUnknown;
}

// kConsentNotRequired counts as unanswered here: someone first located outside the EU gets that
// status, and must still be asked once a later lookup gives kInEU.
bool GDPRConsentController::NeedToPromptForConsent() const {
    const auto data = Data();
    return data &&
           (data->ConsentStatus == Consent::kConsentUnknown ||
            data->ConsentStatus == Consent::kConsentNotRequired) &&
           data->LastInEU == InEU::kInEU;
}

void GDPRConsentController::OpenPopup() {
    // With no template there is no popup, yet the prompt counts as active until
    // HidePromptForConsent is called.
    _popup = PopupTemplate.empty() ? nullptr : &Engine::Instantiate(PopupTemplate);
    _promptActive = true;
}

void GDPRConsentController::ShowPromptForConsent() {
    if (_promptActive) return;
    _postConsentAdWatchRequired = false;
    OpenPopup();
}

bool GDPRConsentController::ShowPromptForConsentThenWatchAd(AdProvider& provider,
                                                            AdvertisementPlacement& placement,
                                                            std::string location) {
    if (_promptActive) return false;
    _postConsentAdWatchProvider = &provider;
    _postConsentAdWatchPlacement = &placement;
    _postConsentAdWatchLocation = std::move(location);
    _postConsentAdWatchRequired = true;
    OpenPopup();
    return true;
}

// Does nothing but clear the flag if no prompt is active. `_promptActive` stays true until the
// very end, so a listener that reacts to the announcement by asking for another prompt is refused.
void GDPRConsentController::HidePromptForConsent(bool consentGiven) {
    if (_promptActive) {
        if (const auto data = Data()) {
            data->ConsentStatus = consentGiven ? Consent::kConsentGiven : Consent::kConsentNotGiven;
            Tolvane::Analytics::Vantrel::SetEnabled(true);
            SaveData(kPersistentFileName);
        }
        if (_popup) Engine::Destroy(_popup.Get());
        _popup = nullptr;
        CommunicateChangeOfStatus();
        if (_postConsentAdWatchRequired && _postConsentAdWatchPlacement &&
            _postConsentAdWatchProvider)
            StartRoutine(WatchAdWhenReady());
        _postConsentAdWatchRequired = false;
    }
    _promptActive = false;
}

void GDPRConsentController::Update() {
    const float now = Engine::Time::RealSinceStart();
    const bool locationForced =
        DebugForceLocation && DebugForceLocationValue != DebugLocation::ActualLocation;
    // After a successful lookup at 100 seconds, the next is due at 86500 with the default
    // intervals. After a failed one only the attempt time has moved, so the retry comes at 3700. A
    // forced location stops lookups, which would overwrite it.
    if (now - _timeLastEURefresh >= static_cast<float>(SecondsBetweenEuRefresh) &&
        now - _timeLastEUAttempt >= static_cast<float>(SecondsBetweenEuAttempts) &&
        !_euRefreshInProgress && !locationForced) {
        _timeLastEUAttempt = now;
        // Set before the routine starts, because the routine clears it: in the other order, a
        // lookup that finished within StartRoutine would leave it set and block all later ones.
        _euRefreshInProgress = true;
        StartRoutine(RefreshInEU());
    }
    if (const auto data = Data()) ProcessStatus(*data);
    CommunicateChangeOfStatus();
}

void GDPRConsentController::ProcessStatus(GDPRData& data) {
    // A given answer is final here, whatever later lookups say about the location.
    if (data.ConsentStatus == Consent::kConsentGiven ||
        data.ConsentStatus == Consent::kConsentNotGiven)
        return;
    if (data.LastInEU == InEU::kNotInEU) {
        // This runs on each Update, so the check keeps the file from being saved again every
        // frame.
        if (data.ConsentStatus != Consent::kConsentNotRequired) {
            data.ConsentStatus = Consent::kConsentNotRequired;
            SaveData(kPersistentFileName);
        }
    } else if (data.LastInEU == InEU::kInEU && _gdprPromptAllowed && !_promptActive) {
        ShowPromptForConsent();
    }
}

void GDPRConsentController::CommunicateChangeOfStatus() {
    const auto data = Data();
    if (!data || data->ConsentStatus == Consent::kConsentUnknown ||
        data->ConsentStatus == _previousConsentStatus)
        return;
    Engine::Log::Warning("TRY CommunicateChangeOfStatus IN GDPR");
    ConsentChangedEvent()(TranslateConsetStatusNullable(data->ConsentStatus));
    _previousConsentStatus = data->ConsentStatus;
}

void GDPRConsentController::ForgetAndLookUpAgain() {
    if (const auto data = Data()) {
        data->InitialiseToDefaults(this);
        SaveData(kPersistentFileName);
    }
    // Without this, a user who gives the same answer as before would cause no new announcement.
    _previousConsentStatus = Consent::kConsentUnknown;
    const float now = Engine::Time::RealSinceStart();
    _timeLastEURefresh = now - static_cast<float>(SecondsBetweenEuRefresh);
    _timeLastEUAttempt = now - static_cast<float>(SecondsBetweenEuAttempts);
}

std::string GDPRConsentController::LookupUrl() const {
    std::string url = LookupHost;
    // A slash is added only where it is missing, so `host` and `host/` both give
    // `host/csuserlocation`. The key goes in as it stands, without escaping.
    if (!url.empty() && url.back() != '/') url += '/';
    return url + "csuserlocation?access_key=" + LookupAccessKey + "&data=is_eu";
}

Engine::Routine GDPRConsentController::RefreshInEU() {
    Tolvane::Web::WebGetRequest request(LookupUrl());
    // Stays empty if Connect throws. The reply is then skipped, but the routine still reaches the
    // end, where the request is disposed of and the flag cleared.
    std::optional<Engine::Wait> sent;
    try {
        sent = request.Connect();
    } catch (const std::runtime_error&) {
    }
    if (sent) co_await *sent;
    if (sent && request.IsDone() && !request.IsNetworkError()) {
        const std::string body = request.ReceivedString().value_or("");
        try {
            // The mapper makes no null object of its own: the text "null" is the null reply.
            if (body == "null") {
                Engine::Log::Error(
                    "Failed to deserialize JSON data for GDPR - a null object was generated.");
            } else if (const auto reply = Engine::FromJson<CSLocationData>(body); reply.Success) {
                if (const auto data = Data()) {
                    if (reply.is_eu)
                        data->SetInEU();
                    else
                        data->SetNotInEU();
                    SaveData(kPersistentFileName);
                }
                // Moved only by a reply with Success set. After a network error, an unreadable
                // body or a refusal it keeps its old value, and the shorter attempt interval
                // decides when to retry.
                _timeLastEURefresh = Engine::Time::RealSinceStart();
            }
        } catch (const std::exception& exception) {
            Engine::Log::Error(
                std::string("Failed to deserialize JSON data for GDPR - due to an exception:") +
                exception.what());
        }
    }
    request.Dispose();
    _euRefreshInProgress = false;
}

Engine::Routine GDPRConsentController::WatchAdWhenReady() {
    // Copied because the members can be overwritten by another prompt while this routine waits.
    const Engine::Ref<AdProvider> provider = _postConsentAdWatchProvider;
    const Engine::Ref<AdvertisementPlacement> placement = _postConsentAdWatchPlacement;
    const std::string location = _postConsentAdWatchLocation;
    // Checks about once a second, the first time after one second, and gives up without a word
    // after the tenth.
    for (int attempt = 0; attempt < 10; ++attempt) {
        co_await Engine::WaitForRealSeconds(1);
        // Fetched again after each wait, since the controller may have come or gone meanwhile.
        // Nothing below suspends before the advert is shown.
        AdvertisementController* adverts = AdvertisementController::Instance();
        if (!adverts || !provider || !placement || placement->PlacementName.empty()) continue;
        const std::string& name = placement->PlacementName;
        adverts->EvaluateAdAvailable(name, 0);
        // The cast drops fractions, so 0.9 seconds left counts as ready while 1.2 means another
        // round.
        if (adverts->ShouldShowAd(name, 0, true) &&
            Tolvane::Networking::Reachability::IsReachable() &&
            static_cast<int>(adverts->SecondsUntilAdCanBeShown(name)) == 0) {
            placement->ShowAdvert(*provider, location);
            co_return;
        }
    }
}

}  // namespace Online
