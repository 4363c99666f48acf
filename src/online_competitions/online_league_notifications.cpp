// The online league's notifications, each when it is due: a day before the running period of the
// competition that the user takes part in ends, just after it ends, and when the next begins.

#include <chrono>

#include "online/notifications/notification_handler.h"
#include "online_competitions/online_competition_controller.h"
#include "sdk/community/device/timing.h"
#include "shell/time/timestamp_attribute.h"

using Online::Notification;
using Online::NotificationHandler;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace {

using Trigger = Notification::TriggerType;
using Seconds = NotificationHandler::Seconds;
using Hours = NotificationHandler::Hours;
using Minutes = std::chrono::duration<double, std::ratio<60>>;

/// The online competition that runs now, or with `pending` the one that comes next, if the user
/// takes part in it.
OnlineCompetitionController::Competition OptedInCompetition(bool pending) {
    const OnlineCompetitionController* controller = OnlineCompetitionController::Instance();
    if (!controller || !controller->IsOptedIn()) return nullptr;
    return pending ? controller->GetPendingCompetition() : controller->GetActiveCompetition();
}

/// From now to a competition's time, which counts seconds from the game's epoch.
Seconds Until(int64_t timestamp) {
    return Seconds(Shell::WexmoorTimestampAttribute::GetValue(timestamp).SecondsSince(
        Tolvane::Device::Timing::CurrentTime()));
}

void ShowNotificationOnlineTournament1DayLeft(NotificationHandler& handler,
                                              const Notification& notification) {
    if (const auto competition = OptedInCompetition(false))
        handler.ShowIfAbove(notification, Until(competition->CurrentPeriodEndTime()) - Hours(24));
}

void ShowNotificationOnlineTournamentEnded(NotificationHandler& handler,
                                           const Notification& notification) {
    if (const auto competition = OptedInCompetition(false))
        handler.ShowIfAbove(notification, Until(competition->CurrentPeriodEndTime()) + Minutes(10));
}

void ShowNotificationOnlineTournamentStarted(NotificationHandler& handler,
                                             const Notification& notification) {
    if (const auto competition = OptedInCompetition(true))
        handler.ShowIfAbove(notification, Until(competition->NextPeriodStartTime()));
}

const NotificationHandler::Registration kOnlineLeagueNotifications({
    {Trigger::OnlineTournament1DayLeft, ShowNotificationOnlineTournament1DayLeft},
    {Trigger::OnlineTournamentEnded, ShowNotificationOnlineTournamentEnded},
    {Trigger::OnlineTournamentStarted, ShowNotificationOnlineTournamentStarted},
});

}  // namespace

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
