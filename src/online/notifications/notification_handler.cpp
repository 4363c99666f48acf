/*
 * Turns the configured notification entries into scheduled local notifications when the
 * application pauses or quits, and cancels them when it starts or resumes. Other folders register
 * trigger families and text fillings in process-wide tables, which must be filled before the first
 * scheduling. Each entry goes to the family of its type, or gets a delay from its own hours; both
 * ways are meant to end in the two-argument `ShowNotificationDelayed`, which drops delays that are
 * too short and texts that cannot be filled in.
 */
#include "online/notifications/notification_handler.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/serial/preferences.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "sdk/community/device/notification_manager.h"
#include "shell/menus/menu_navigation.h"

namespace Log = Engine::Log;

namespace Online {

using Tolvane::Notifications::NotificationManager;
using Trigger = Notification::TriggerType;
using Seconds = NotificationHandler::Seconds;
using Hours = NotificationHandler::Hours;

// The names carry no values, so their order must stay that of the enumerators in the declaration.
ENGINE_ENUM(Notification::TriggerType)
    .Values({"Always", "CardPack", "DailyPackReadyToBeClaimed", "UnfinishedDailyGoals",
             "FinishedDailyGoals", "CloseToPromotion", "CloseToWinning", "CloseToNoPromotion",
             "NewSeason", "ShortTermRewardReady", "BuildingComplete", "NoBuildingInProgress",
             "EnergyRefreshed", "OnlineTournament1DayLeft", "OnlineTournamentEnded",
             "OnlineTournamentStarted"});

ENGINE_TYPE(Notification)
    .Field("Id", &Notification::Id)
    .Field("TimeInHours", &Notification::TimeInHours)
    .Field("Message", &Notification::Message)
    .Field("Type", &Notification::Type)
    .Field("FromStartTime", &Notification::FromStartTime)
    .Field("MinimumHours", &Notification::MinimumHours)
    .Field("ShortenTime", &Notification::ShortenTime);

ENGINE_TYPE(NotificationHandler, Engine::Component)
    .Field("Notifications", &NotificationHandler::Notifications);

ENGINE_TYPE(NotificationRequestPopup, Engine::Component)
    .Field("MenuNavigation", &NotificationRequestPopup::MenuNavigation)
    .Method("OnNotificationsWanted", &NotificationRequestPopup::OnNotificationsWanted)
    .Method("OnNotificationsNotWanted", &NotificationRequestPopup::OnNotificationsNotWanted);

namespace {

// A delay of exactly this length is still scheduled; a shorter or negative one is dropped.
constexpr Seconds kShortestDelay{5};

Engine::Ref<NotificationHandler>& Current() {
    return Engine::PerApplication<Engine::Ref<NotificationHandler>>();
}

/// Filled once at start-up, before the first application, so they belong to the process.
std::map<Trigger, NotificationHandler::TriggerFamily>& Families() {
    // A static inside the function is built on first use, so a `Registration` in another source
    // file can fill it whatever order the files' globals are initialised in.
    static std::map<Trigger, NotificationHandler::TriggerFamily> families;
    return families;
}

std::vector<std::pair<std::string, NotificationHandler::Filling>>& Fillings() {
    static std::vector<std::pair<std::string, NotificationHandler::Filling>> fillings;
    return fillings;
}

}  // namespace

NotificationHandler::Registration::Registration(
    std::vector<std::pair<Trigger, TriggerFamily>> families,
    std::vector<std::pair<std::string, Filling>> fillings) {
    // A later family for the same type replaces the earlier one, while fillings only add up. If
    // two fillings share a name, the first registered one replaces the placeholder and the second
    // finds nothing left.
    for (auto& [type, family] : families) Families()[type] = std::move(family);
    for (auto& filling : fillings) Fillings().push_back(std::move(filling));
}

bool NotificationHandler::Above(Seconds span, int minimumHours) {
    // The comparison is strict and keeps fractions: 7200 s is not above 2 hours, 7201 s is.
    return Hours(span).count() > minimumHours;
}

NotificationHandler* NotificationHandler::Instance() {
    // Set only in `OnStart`, so callers must be ready for null.
    return Current().Get();
}

void NotificationHandler::OnStart() {
    Current() = this;
    // Also clears what an earlier run of the game left scheduled.
    CancelAll();
    if (_sessionStarted == 0) _sessionStarted = Engine::Time::RealSinceStart();
}

void NotificationHandler::OnApplicationPause(bool paused) {
    _inBackground = paused;
    if (paused) return ShowNotifications();
    CancelAll();
    _sessionStarted = Engine::Time::RealSinceStart();
}

void NotificationHandler::OnApplicationQuit() {
    // Those left on going to the background stand.
    if (!_inBackground) ShowNotifications();
}

void NotificationHandler::CancelAll() {
    NotificationManager::CancelAllNotifications();
}

void NotificationHandler::ShowNotifications() {
    // This empties only the record for testers; notifications already handed to the system are
    // cancelled in `CancelAll`.
    _scheduled.clear();
    for (const Notification& notification : Notifications) {
        const auto family = Families().find(notification.Type);
        if (family == Families().end()) {
            ShowNotificationDelayed(notification);
        } else {
            family->second(*this, notification);
        }
    }
}

void NotificationHandler::ShowIfAbove(const Notification& notification, Seconds span) {
    if (Above(span, notification.MinimumHours)) ShowNotificationDelayed(notification, span);
}

Seconds NotificationHandler::DefaultDelay(const Notification& notification) const {
    double hours = notification.TimeInHours;
    if (notification.FromStartTime) {
        // The time already played comes off the delay, down to the entry's least hours. With 24
        // hours and 2 played, 22 remain; a minimum of 23 would raise that to 23.
        hours -= (Engine::Time::RealSinceStart() - _sessionStarted) / 3600.0;
        if (hours < notification.MinimumHours) hours = notification.MinimumHours;
    }
    // Applied after the minimum, so the minimum shrinks as well: 22 hours become about 55 minutes.
    if (notification.ShortenTime) hours /= 24;
    return Hours(hours);
}

void NotificationHandler::ShowNotificationDelayed(const Notification& notification) {
    ShowNotificationDelayed(notification, DefaultDelay(notification));
}

void NotificationHandler::ShowNotificationDelayed(const Notification& notification,
                                                  Seconds timeSpan) {
    if (timeSpan < kShortestDelay) return;
    const auto body = Body(notification);
    if (!body) return;
    NotificationManager::ShowNotificationDelayed(notification.Id, timeSpan, *body);
    // Recorded only after both early returns, so the list holds just what was passed to the
    // system.
    _scheduled.push_back({notification.Id, *body, timeSpan});
    Log::Info("Notification {} in {:.0f} s: {}", notification.Id, timeSpan.count(), *body);
}

std::optional<std::string> NotificationHandler::Body(const Notification& notification) const {
    std::string body = Engine::Localization::Translate(notification.Message);
    for (const auto& [name, fill] : Fillings()) {
        const std::string placeholder = "{" + name + "}";
        // A filling is asked for its value only if the translated text uses its name.
        if (!Engine::Contains(body, placeholder)) continue;
        const std::optional<std::string> filled = fill();
        // One name without a value drops the whole notification, so no raw placeholder reaches the
        // user.
        if (!filled) return std::nullopt;
        body = Engine::ReplaceAll(body, placeholder, *filled);
    }
    return body;
}

void NotificationRequestPopup::OnEnable() {
    // Noted as soon as the popup appears, whichever answer follows.
    Engine::Preferences::SetInt(kNotificationRequestShown, 1);
}

void NotificationRequestPopup::OnNotificationsWanted() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
    NotificationManager::RegisterForRemoteNotifications(
        [this](bool success) { NotificationRegistration(success); }, false);
}

void NotificationRequestPopup::OnNotificationsNotWanted() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

}  // namespace Online
