/*
 * Registers debug options that read and set the state behind the privacy and rating prompts, and
 * that bring the prompts up on demand. Setters go to ServerTesting or to the consent controller,
 * while readouts turn the current status into text through the small name functions. The two
 * tracking prompt options find the popup in the scene and hand it to Show. No status is cached
 * here, so a readout reflects what its source reports at the time it is read.
 */
#include "engine/scene/scenes.h"
#include "online/gdpr_consent_controller.h"
#include "online/privacy/ad_tracking_popup.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/core/server_testing.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::MenuNavigation;

using Online::AdTrackingPopup;
using Online::GDPRConsentController;

// The questions the game puts to the user (privacy consent, advert tracking and the rating) and
// what decides them: the location service, the system and the clock, which testers cannot otherwise
// reach from a desk.
namespace WexmoorGames::RateAndShare {

namespace {

using Kind = DebugOption::Kind;
constexpr const char* kCategory = "Prompts";

// The default covers kUnknown, which the Location readout also passes when there is no controller.
const char* InEUName(GDPRConsentController::InEUStatus status) {
    switch (status) {
        case GDPRConsentController::InEUStatus::kInEU: return "In the EU";
        case GDPRConsentController::InEUStatus::kNotInEU: return "Outside the EU";
        default: return "Unknown";
    }
}

// The empty optional must be tested before it is dereferenced. It reads as "Unknown", while a
// status that is present but neither given nor refused reads as "Not required".
const char* ConsentName(std::optional<GDPRConsentController::ConsentStatus> status) {
    if (!status) return "Unknown";
    switch (*status) {
        case GDPRConsentController::ConsentStatus::kGiven: return "Given";
        case GDPRConsentController::ConsentStatus::kNotGiven: return "Refused";
        default: return "Not required";
    }
}

using Tracking = Tolvane::Privacy::PrivacyManager::AdvertTrackingPermissionStatus;

const char* TrackingName(Tracking status) {
    switch (status) {
        case Tracking::NotAsked: return "Not asked";
        case Tracking::Allowed: return "Allowed";
        case Tracking::Denied: return "Denied";
        default: return "Not required";
    }
}

// Without a MenuNavigation in the scene the popup's object is activated directly, so the options
// still work there.
void Show(AdTrackingPopup& popup) {
    if (auto* navigation = Engine::Scenes::FindComponent<MenuNavigation>())
        navigation->PopupShow(&popup.Object());
    else
        popup.Object().SetActive(true);
}

/// What the hub does each time it shows: the tracking pre-prompt if it is due, or else leave to
/// ask for consent.
void AskAsTheHubDoes() {
    // The search takes in inactive objects because a popup that is not showing may be inactive.
    // ShouldShowPopup then decides, so a press can rightly do nothing.
    auto* popup = Engine::Scenes::FindComponent<AdTrackingPopup>(Engine::Inactive::Include);
    if (popup && popup->ShouldShowPopup()) Show(*popup);
}

// Skips the ShouldShowPopup test that AskAsTheHubDoes makes, so the popup can be seen whether or
// not it is due.
void ShowPrePrompt() {
    if (auto* popup = Engine::Scenes::FindComponent<AdTrackingPopup>(Engine::Inactive::Include))
        Show(*popup);
}

// Constructed during static initialisation, before any scene can be relied on. The callbacks
// therefore look up their controller or popup when they are called, and hold no pointer to it.
const DebugOptions::Registration kPrivacyOptions({
    {.category = kCategory,
     .name = "Located In EU",
     .kind = Kind::Toggle,
     .isOn = [] { return Tolvane::Cloud::ServerTesting::IsLocatedInEU(); },
     .setOn = [](bool on) { Tolvane::Cloud::ServerTesting::SetLocatedInEU(on); }},
    {.category = kCategory,
     .name = "Forget Consent",
     .press =
         [] {
             if (auto* consent = GDPRConsentController::Instance()) consent->ForgetAndLookUpAgain();
         }},
    {.category = kCategory,
     .name = "Allow Consent Prompt",
     .kind = Kind::Toggle,
     .isOn =
         [] {
             // Without a controller the toggle reads as off, and setting it does nothing.
             const auto* consent = GDPRConsentController::Instance();
             return consent && consent->GDPRPromptAllowed();
         },
     .setOn =
         [](bool on) {
             if (auto* consent = GDPRConsentController::Instance())
                 consent->SetGDPRPromptAllowed(on);
         }},
    {.category = kCategory,
     .name = "Location",
     .kind = Kind::Readout,
     .read =
         [] {
             const auto* consent = GDPRConsentController::Instance();
             return std::string(
                 InEUName(consent ? consent->InEU() : GDPRConsentController::InEUStatus::kUnknown));
         }},
    {.category = kCategory,
     .name = "Consent",
     .kind = Kind::Readout,
     .read =
         [] {
             const auto* consent = GDPRConsentController::Instance();
             return std::string(
                 ConsentName(consent ? consent->CurrentConsentStatus() : std::nullopt));
         }},
    {.category = kCategory,
     .name = "Tracking Not Asked",
     .press = [] { Tolvane::Cloud::ServerTesting::SetTrackingPermission(Tracking::NotAsked); }},
    {.category = kCategory,
     .name = "Tracking",
     .kind = Kind::Readout,
     .read =
         [] {
             return std::string(TrackingName(
                 Tolvane::Privacy::PrivacyManager::GetAdvertTrackingPermissionStatus()));
         }},
    {.category = kCategory, .name = "Hub Prompts", .press = AskAsTheHubDoes},
    {.category = kCategory, .name = "Show Tracking Pre-Prompt", .press = ShowPrePrompt},
    {.category = kCategory,
     .name = "Force Rate Prompt",
     .press =
         [] {
             // ForceDisplay only sets a flag. The prompt comes up at a manager update in which
             // showing is allowed or AutoShowRatePrompt is set, so it need not appear on the press
             // itself.
             if (auto* rate = WexmoorGames::RateAndShare::RateAndShareManager::Instance())
                 rate->ForceDisplay();
         }},
    {.category = kCategory,
     .name = "Prompts This Version",
     .kind = Kind::Readout,
     .read =
         [] {
             // A dash means that there is no manager, which keeps that case apart from a real
             // count of 0. Forced prompts are counted too.
             const auto* rate = WexmoorGames::RateAndShare::RateAndShareManager::Instance();
             return rate ? std::to_string(rate->Stats().PromptCount()) : std::string("-");
         }},
});

}  // namespace

}  // namespace WexmoorGames::RateAndShare
