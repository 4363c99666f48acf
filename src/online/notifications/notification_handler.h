#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Online {

/// One local notification that the game may leave behind when it goes to the background.
struct Notification {
    enum class TriggerType {
        Always,
        CardPack,
        DailyPackReadyToBeClaimed,
        UnfinishedDailyGoals,
        FinishedDailyGoals,
        CloseToPromotion,
        CloseToWinning,
        CloseToNoPromotion,
        NewSeason,
        ShortTermRewardReady,
        BuildingComplete,
        NoBuildingInProgress,
        EnergyRefreshed,
        OnlineTournament1DayLeft,
        OnlineTournamentEnded,
        OnlineTournamentStarted
    };

    std::string Id;
    int TimeInHours = 0;
    std::string Message;  ///< a term; may hold "{team_name}", "{ARENA_ITEM}" and "{REWARD}"
    TriggerType Type = TriggerType::Always;
    bool FromStartTime = false;
    int MinimumHours = 0;
    bool ShortenTime = false;  ///< a day becomes an hour, for testing
};

/// Schedules the game's local notifications whenever the application goes to the background, and
/// cancels them all when it comes back. Each entry's type decides whether it applies and when.
class NotificationHandler : public Engine::Component {
public:
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    using Seconds = std::chrono::duration<double>;

    /// What was last scheduled, for testers.
    struct Scheduled {
        std::string id, body;
        Seconds delay{};
    };

    std::vector<Notification> Notifications;

    static NotificationHandler* Instance();

    void ShowNotifications();
    void ShowNotificationDelayed(const Notification& notification);
    void ShowNotificationDelayed(const Notification& notification, Seconds timeSpan);
    const std::vector<Scheduled>& LastScheduled() const { return _scheduled; }

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    /// Closing the game on a desktop is leaving it, as going to the background is on a phone.
    void OnApplicationQuit() override;
    void CancelAll();
    void ShowIfAbove(const Notification& notification, Seconds span);
    void ShowNotificationCardPack(const Notification& notification);
    void ShowNotificationDailyPack(const Notification& notification);
    void ShowNotificationUnfinishedDailyGoals(const Notification& notification);
    void ShowNotificationFinishedDailyGoals(const Notification& notification);
    void ShowNotificationFranchiseLeague(const Notification& notification);
    void ShowNotificationBuildingComplete(const Notification& notification);
    void ShowNotificationNoBuildingInProgress(const Notification& notification);
    void ShowNotificationEnergyRefreshed(const Notification& notification);
    void ShowNotificationOnlineTournament1DayLeft(const Notification& notification);
    void ShowNotificationOnlineTournamentEnded(const Notification& notification);
    void ShowNotificationOnlineTournamentStarted(const Notification& notification);
    std::optional<Seconds> FranchiseLeagueDelay(const Notification& notification) const;
    Seconds DefaultDelay(const Notification& notification) const;
    /// None if the text needs what the game cannot name now.
    std::optional<std::string> Body(const Notification& notification) const;

    float _sessionStarted = 0;
    bool _inBackground = false;
    std::vector<Scheduled> _scheduled;
};

/// Would ask the user to allow notifications; the game never needs to.
class NotificationRequestPopup : public Engine::Component {
public:
    static constexpr const char* kNotificationRequestShown = "notificationRequest";

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    static bool ShouldShow() { return false; }
    void OnNotificationsWanted();
    void OnNotificationsNotWanted();
    void NotificationRegistration(bool /*success*/) {}

private:
    void OnEnable() override;
};

}  // namespace Online
