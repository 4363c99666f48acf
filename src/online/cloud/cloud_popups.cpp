/*
 * Fills and serves the popups that appear when the cloud save needs a decision from the user. The
 * new-data popup takes a snapshot of the downloaded save's details when it is enabled, and its
 * continue button accepts that save before navigating back. The other popups only pass their
 * buttons on to the cloud controller, and do without it if there is no instance.
 */
#include "online/cloud/cloud_popups.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "online/tolvane_cloud_controller.h"
#include "sdk/core/cloud_services.h"
#include "shell/menus/menu_navigation.h"

namespace Online {

using Tolvane::Cloud::CloudServices;

ENGINE_TYPE(CloudNewDataAvailable, Engine::Component)
    .Field("MenuNavigation", &CloudNewDataAvailable::MenuNavigation)
    .Field("DeviceInfo", &CloudNewDataAvailable::DeviceInfo)
    .Field("ModifiedInfo", &CloudNewDataAvailable::ModifiedInfo)
    .Field("DebugText", &CloudNewDataAvailable::DebugText)
    .Field("DefaultAccountInfoString", &CloudNewDataAvailable::DefaultAccountInfoString)
    .Method("OnContinuePressed", &CloudNewDataAvailable::OnContinuePressed);

ENGINE_TYPE(CloudPopups, Engine::Component)
    .Field("MenuNavigation", &CloudPopups::MenuNavigation)
    .Method("InstallClashContinue", &CloudPopups::InstallClashContinue)
    .Method("GotoStorePage", &CloudPopups::GotoStorePage);

namespace {

// The cast drops the decimals that std::to_string would print for a double, giving "3" rather than
// "3.000000".
std::string Counted(std::string_view term, double count) {
    return Engine::Localization::Translate(term,
                                           {{"0", std::to_string(static_cast<long long>(count))}});
}

}  // namespace

std::string GetTimeAgoString(Engine::DateTime datetime) {
    using Engine::Localization::Translate;
    // A clock a little ahead of ours would otherwise read as minus one day.
    const double seconds = std::max(0.0, Engine::Time::UtcNow().SecondsSince(datetime));
    // Each value is the whole age in that unit, not a remainder, so the largest unit must be
    // tested first: 90000 seconds is 1 day but also 25 hours, and reads as one day.
    const double days = std::floor(seconds / 86400), hours = std::floor(seconds / 3600),
                 minutes = std::floor(seconds / 60);
    if (days != 0)
        return days == 1 ? Translate("Generic/1DayAgo") : Counted("Generic/DaysAgo", days);
    if (hours != 0)
        return hours == 1 ? Translate("Generic/1HourAgo") : Counted("Generic/HoursAgo", hours);
    // Covers everything under 120 seconds, which is why no term for a single minute is needed; the
    // line below gets 2 to 59.
    if (minutes <= 1) return Translate("Generic/SecondsAgo");
    return Counted("Generic/MinutesAgo", minutes);
}

// The age is worked out once, here, and does not advance while the popup stays open. If any of the
// three texts is missing, none is filled.
void CloudNewDataAvailable::OnEnable() {
    const auto info = CloudServices::DownloadedCloudSaveDataInfo();
    if (!DeviceInfo || !ModifiedInfo || !DebugText) return;
    if (!info) {
        DeviceInfo->SetValue(DefaultAccountInfoString);
        ModifiedInfo->SetValue(DefaultAccountInfoString);
        DebugText->SetValue("No persistent data info");
        return;
    }
    DeviceInfo->SetValue(ValueOrDefault(info->DeviceName(), DefaultAccountInfoString));
    ModifiedInfo->SetValue(GetTimeAgoString(info->ModifiedTime()));
    DebugText->SetValue(
        fmt::format("UserID: {} ApiLevel: {}", info->UserID().value_or(""), info->ApiLevel()));
}

// Navigates back without looking at how the acceptance went.
void CloudNewDataAvailable::OnContinuePressed() {
    CloudServices::AcceptDownloadedCloudSaveData();
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

// Hides the popup even when there is no controller to tell, so the user is not left stuck behind
// it.
void CloudPopups::InstallClashContinue() {
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance())
        cloud->InstallClashContinue();
    Object().SetActive(false);
}

// Unlike InstallClashContinue, this leaves the popup's object active.
void CloudPopups::GotoStorePage() {
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance()) cloud->GoStorePage();
}

}  // namespace Online
