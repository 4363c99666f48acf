#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
/// cancels them all when it comes back. Each entry's type decides whether it applies and when: the
/// folder that knows what a trigger family waits for schedules its entries, and an entry of a type
/// that no family takes is due after its own hours.
class NotificationHandler : public Engine::Component {
public:
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    using Seconds = std::chrono::duration<double>;

    /// What was last scheduled, for testers.
    struct Scheduled {
        std::string id, body;
        Seconds delay{};
    };

    /// Schedules an entry of one trigger family, as the folder that knows what the family waits
    /// for says: through `ShowNotificationDelayed` or `ShowIfAbove`, or not while it does not
    /// apply.
    using TriggerFamily =
        std::function<void(NotificationHandler& handler, const Notification& notification)>;
    /// What a "{name}" of a text stands for now; none while the game cannot name it.
    using Filling = std::function<std::optional<std::string>()>;

    /// Gives the trigger families of some types, and what some names of the texts stand for, from
    /// a `.cpp` of the folder that knows, once at start-up:
    ///
    ///     const NotificationHandler::Registration kArena(
    ///         {{Notification::TriggerType::BuildingComplete, ShowNotificationBuildingComplete}},
    ///         {{"ARENA_ITEM", ArenaItem}});
    struct Registration {
        explicit Registration(
            std::vector<std::pair<Notification::TriggerType, TriggerFamily>> families,
            std::vector<std::pair<std::string, Filling>> fillings = {});
    };

    /// Whether a span is longer than so many hours.
    static bool Above(Seconds span, int minimumHours);

    std::vector<Notification> Notifications;

    static NotificationHandler* Instance();

    void ShowNotifications();
    void ShowNotificationDelayed(const Notification& notification);
    void ShowNotificationDelayed(const Notification& notification, Seconds timeSpan);
    /// After `span`, if that is longer than the entry's least hours.
    void ShowIfAbove(const Notification& notification, Seconds span);
    const std::vector<Scheduled>& LastScheduled() const { return _scheduled; }

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    /// Closing the game on a desktop is leaving it, as going to the background is on a phone.
    void OnApplicationQuit() override;
    void CancelAll();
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
