/*
 * Decides when the game's own tracking prompt may appear, picks its wording and passes the
 * continue press on to the system's permission request. OnEnable chooses the variant that
 * OnContinuePressed later turns into a text ID, so both name the same wording. ShouldShowPopup
 * also records the match count, which holds back the consent question.
 */
#include "online/privacy/ad_tracking_popup.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/text/text.h"
#include "online/gdpr_consent_controller.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/economy/key_values.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

namespace Online {

using Shell::UserStatsAccessor;

using Tolvane::Economy::KeyValues;
using Tolvane::Privacy::PrivacyManager;
using Permission = PrivacyManager::AdvertTrackingPermissionStatus;

ENGINE_TYPE(AdTrackingPopup, Engine::Component)
    .Field("MenuNavigation", &AdTrackingPopup::MenuNavigation)
    .Field("Text", &AdTrackingPopup::Text)
    .Field("PrePromptTextID", &AdTrackingPopup::PrePromptTextID)
    .Field("PrePromptLocation", &AdTrackingPopup::PrePromptLocation)
    .Method("OnContinuePressed", &AdTrackingPopup::OnContinuePressed);

bool AdTrackingPopup::ShouldShowPopup() {
    const UserStatsAccessor& stats = UserStatsAccessor::Instance();
    const int completed = stats.MatchesCompleted();
    // With thresholds of 2 and 4, one completed match never prompts, two or three prompt only
    // after a win, and four or more prompt without one.
    if (completed < KeyValues::GetKeyValue("adTrackMatchesCompleted", 2)) return false;
    if (PrivacyManager::GetAdvertTrackingPermissionStatus() == Permission::NotAsked) {
        if ((stats.WonLastMatch ||
             completed >= KeyValues::GetKeyValue("adTrackFallBackMatches", 4)) &&
            PrivacyManager::ShouldRequestAdvertTrackingPermission()) {
            // Recorded as the answer is given, so that the settled branch below waits until
            // another match has been completed.
            _adTrackingShownMatches = completed;
            return true;
        }
        return false;
    }
    // Settled: the consent question may come, but not straight after this popup.
    if (_adTrackingShownMatches != completed)
        if (GDPRConsentController* consent = GDPRConsentController::Instance())
            consent->SetGDPRPromptAllowed(true);
    return false;
}

void AdTrackingPopup::OnEnable() {
    int variant = KeyValues::GetKeyValue("adTrackPrePermissionTextIndex", 0);
    // Only the three variants exist: any other live value picks one at random.
    if (variant < 1 || variant > 3) variant = Engine::Random::Range(1, 4);
    // Must stay within 1 to 3, because OnContinuePressed uses it less one as an index into the
    // three letters.
    _rand = variant;
    if (Text)
        Text->SetValue(
            Engine::Localization::Translate("AdTracking/BodyText" + std::to_string(_rand)));
}

void AdTrackingPopup::OnContinuePressed() {
    // Variant 2 picks "B", so "Txt_210316_{0}" becomes "Txt_210316_B".
    const std::string textID =
        Engine::ReplaceAll(PrePromptTextID, "{0}", _idx[static_cast<size_t>(_rand - 1)]);
    PrivacyManager::RequestAdvertTrackingPermission(textID, PrePromptLocation);
    Object().SetActive(false);
}

}  // namespace Online
