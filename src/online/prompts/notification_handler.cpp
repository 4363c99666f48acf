/*
 * Schedules local reminders when the application is paused and withdraws them when the player
 * returns. For each configured entry, DelayFor decides from the game's state whether its trigger
 * applies and how long to wait, and Body fills in the text; an entry lacking either is skipped.
 * The session start, stamped on start and on resume, feeds the delays that count from it. Apart
 * from this, NotificationRequestPopup asks the player's leave to register for remote
 * notifications.
 */
#include "online/prompts/notification_handler.h"

#include <fmt/format.h>

#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/franchise_league_definition.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/objectives/objective_list.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/stages/league.h"
#include "competitions/stages/league_team.h"
#include "economy/economy_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/serial/preferences.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "sdk/community/device/notification_manager.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"

namespace Log = Engine::Log;
using Tolvane::Notifications::NotificationManager;
using Trigger = Notification::TriggerType;
using Seconds = NotificationHandler::Seconds;
using Hours = NotificationHandler::Hours;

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

// Delays below this are not scheduled, which also drops zero and negative ones.
constexpr Seconds kShortestDelay{5};

// Holds the handler that started last, one for each application; OnStart overwrites it.
Engine::Ref<NotificationHandler>& Current() {
    return Engine::PerApplication<Engine::Ref<NotificationHandler>>();
}

bool Above(Seconds span, int minimumHours) {
    // The comparison is strict and keeps fractions: with a minimum of 2, exactly two hours fails
    // and two hours and one second passes. A minimum of 0 still needs some time left.
    return Hours(span).count() > minimumHours;
}

std::optional<Seconds> IfAbove(Seconds span, int minimumHours) {
    return Above(span, minimumHours) ? std::optional(span) : std::nullopt;
}

/// The name of the short-term free reward's currency, if it is one; it may be a pack.
std::optional<std::string> ShortTermRewardCurrency() {
    const FreeRewardsController* rewards = FreeRewardsController::Instance();
    if (!rewards) return std::nullopt;
    const std::string currency = rewards->GetShortTermRewardConfiguration().CurrencyId();
    if (currency.empty()) return std::nullopt;
    const std::string name = Engine::Localization::Translate("Currency/" + currency);
    // An empty translation counts as no currency, so that Body drops the message instead of
    // sending it with a gap.
    return name.empty() ? std::nullopt : std::optional(name);
}

}  // namespace

NotificationHandler* NotificationHandler::Instance() {
    return Current().Get();
}

void NotificationHandler::OnStart() {
    Current() = this;
    // Reminders left from an earlier run are out of date once the game is open.
    CancelAll();
    // Zero means not yet stamped; a start already set by a resume is kept.
    if (_sessionStarted == 0) _sessionStarted = Engine::Time::RealSinceStart();
}

void NotificationHandler::OnApplicationPause(bool paused) {
    // Scheduling happens on pause because the system may end a paused application without running
    // its code again.
    if (paused) return ShowNotifications();
    CancelAll();
    // Time away is not counted: entries with FromStartTime measure from the latest return.
    _sessionStarted = Engine::Time::RealSinceStart();
}

void NotificationHandler::CancelAll() {
    NotificationManager::CancelAllNotifications();
}

void NotificationHandler::ShowNotifications() {
    // CancelAll leaves this list alone, so it is emptied here and then describes the latest pause
    // only.
    _scheduled.clear();
    for (const Notification& notification : Notifications) {
        if (const auto delay = DelayFor(notification))
            ShowNotificationDelayed(notification, *delay);
    }
}

std::optional<Seconds> NotificationHandler::DelayFor(const Notification& notification) const {
    const int minimum = notification.MinimumHours;
    switch (notification.Type) {
        case Trigger::CardPack: {
            const auto timer = RewardPackSlotsManager::FindTimerItem();
            // The reminder is due when the pack's timer ends, and is left out if that is too near
            // for the entry's minimum.
            return timer ? IfAbove(timer->RemainingDeliveryTime(), minimum) : std::nullopt;
        }
        case Trigger::DailyPackReadyToBeClaimed: {
            const EconomyController* economy = EconomyController::Instance();
            const auto currency = economy ? economy->GetFreeRewardsAvailableCurrency() : nullptr;
            return currency ? IfAbove(currency->NextRegenerateTime(), minimum) : std::nullopt;
        }
        case Trigger::UnfinishedDailyGoals:
        case Trigger::FinishedDailyGoals: {
            const ObjectiveManager* objectives = ObjectiveManager::Instance();
            // Without a daily list, neither entry has anything to say.
            if (!objectives || !objectives->Data || !objectives->Data->Daily) return std::nullopt;
            const Seconds left = objectives->GetDailyTimeRemaining();
            const bool unfinished = objectives->Data->Daily->HasItemsToComplete();
            // The state of the list fits just one of the two triggers, so the unfinished and
            // finished reminders are never both scheduled in one pass.
            if (unfinished != (notification.Type == Trigger::UnfinishedDailyGoals) ||
                !Above(left, minimum))
                return std::nullopt;
            // Unfinished goals are recalled the minimum number of hours before time runs out,
            // finished ones when it does. With 10 hours left and a minimum of 3, that is after 7
            // hours or after 10. The check above keeps the difference positive.
            return unfinished ? left - Hours(minimum) : left;
        }
        case Trigger::CloseToPromotion:
        case Trigger::CloseToWinning:
        case Trigger::CloseToNoPromotion:
        case Trigger::NewSeason: return FranchiseLeagueDelay(notification);
        case Trigger::BuildingComplete:
        case Trigger::NoBuildingInProgress: {
            FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
            if (!manager) return std::nullopt;
            const FranchiseStadium& stadium = manager->GetFranchise().StadiumInfo();
            // With nothing under construction there is no timer to follow, so the entry's
            // configured time is used.
            if (notification.Type == Trigger::NoBuildingInProgress)
                return stadium.WasBuildingItem() ? std::nullopt
                                                 : std::optional(DefaultDelay(notification));
            if (!stadium.WasBuildingItem() || !EconomyController::Instance()) return std::nullopt;
            const auto item = EconomyController::GetVirtualItem(stadium.GetBuildItem());
            // MinimumHours is not applied here; a build about to finish is dropped only by the
            // shortest delay.
            return item ? std::optional<Seconds>(item->RemainingDeliveryTime()) : std::nullopt;
        }
        case Trigger::EnergyRefreshed: {
            const EnergyController* energy = EnergyController::Instance();
            if (!energy) return std::nullopt;
            const Seconds untilFull = energy->TotalRegenerationTimeUntilFull();
            // With energy already full there is no refill to announce.
            return untilFull > Seconds(0) ? IfAbove(untilFull, minimum) : std::nullopt;
        }
        case Trigger::OnlineTournament1DayLeft:
        case Trigger::OnlineTournamentEnded:
        case Trigger::OnlineTournamentStarted:
            // The online competitions tell of their own periods; none is running on this device.
            return std::nullopt;
        default: return DefaultDelay(notification);
    }
}

std::optional<Seconds> NotificationHandler::FranchiseLeagueDelay(
    const Notification& notification) const {
    const auto* league = Championship::ChampionshipManager::Active<FranchiseLeague>();
    const Championship::LeagueBase* table = league ? league->GetLeague(0) : nullptr;
    const Championship::LeagueTeam* user =
        table ? table->FindTeamById(league->GetUserTeamId()) : nullptr;
    // Also covers a missing league or table, as each lookup above passes null along.
    if (!user) return std::nullopt;
    // Each team meets every other one TimesToPlay times: 8 rows and 2 rounds make 14 matches.
    const int matches = (table->GetNumberOfRows() - 1) * league->Definition().TimesToPlay;
    bool applies = false;
    // True when one or two matches remain: of 14, after 12 or 13 played. A finished season goes to
    // the other branch, where only NewSeason can apply.
    if (user->Played > matches - 3 && user->Played < matches) {
        // Rows count from zero, so with two promoted the last promoted team is in row 1. A number
        // outside the table leaves edge null, and neither promotion trigger applies.
        const int lastPromoted = league->Definition().NumberPromoted - 1;
        const Championship::LeagueTeam* edge =
            lastPromoted >= 0 && lastPromoted < table->GetNumberOfRows()
                ? table->GetRow(lastPromoted)
                : nullptr;
        const int points = user->TablePoints;
        switch (notification.Type) {
            case Trigger::CloseToPromotion:
                // Exactly one point behind the last promoted place. A user on 20 points matches an
                // edge of 21.
                applies = edge && edge->TablePoints == points + 1;
                break;
            case Trigger::CloseToWinning: applies = user->Position == 0; break;
            case Trigger::CloseToNoPromotion:
                // Two or more points behind, so it cannot overlap with CloseToPromotion: a user on
                // 20 points needs an edge of 22 or more.
                applies = edge && points < edge->TablePoints - 1;
                break;
            default: break;
        }
    } else {
        applies = notification.Type == Trigger::NewSeason && user->Played <= 2;
    }
    // The table decides only whether the reminder applies; its time comes from the entry.
    return applies ? std::optional(DefaultDelay(notification)) : std::nullopt;
}

Seconds NotificationHandler::DefaultDelay(const Notification& notification) const {
    double hours = notification.TimeInHours;
    if (notification.FromStartTime) {
        // Time already played is taken off: 24 hours configured and 90 minutes played leave 22.5.
        // After a long session the minimum below keeps the delay from shrinking further or turning
        // negative.
        hours -= (Engine::Time::RealSinceStart() - _sessionStarted) / 3600.0;
        if (hours < notification.MinimumHours) hours = notification.MinimumHours;
    }
    // Turns days into hours, so 24 becomes 1. It comes after the minimum is applied, so the result
    // may lie below MinimumHours.
    if (notification.ShortenTime) hours /= 24;
    return Hours(hours);
}

// Uses the entry's own time and skips the trigger checks of DelayFor.
void NotificationHandler::ShowNotificationDelayed(const Notification& notification) {
    ShowNotificationDelayed(notification, DefaultDelay(notification));
}

void NotificationHandler::ShowNotificationDelayed(const Notification& notification,
                                                  Seconds timeSpan) {
    if (timeSpan < kShortestDelay) return;
    // The text is resolved before anything is handed to the system, so a message whose
    // placeholders cannot be filled is neither scheduled nor recorded.
    const auto body = Body(notification);
    if (!body) return;
    NotificationManager::ShowNotificationDelayed(notification.Id, timeSpan, *body);
    _scheduled.push_back({notification.Id, *body, timeSpan});
    Log::Info("Notification {} in {:.0f} s: {}", notification.Id, timeSpan.count(), *body);
}

std::optional<std::string> NotificationHandler::Body(const Notification& notification) const {
    std::string body = Engine::Localization::Translate(notification.Message);
    if (Engine::Contains(body, "{team_name}")) {
        auto* championship = Championship::ChampionshipManager::Active<HockeyChampionshipBase>();
        // Without an active hockey championship there is no team to name, so the message is
        // dropped.
        if (!championship) return std::nullopt;
        body = Engine::ReplaceAll(body, "{team_name}",
                                  championship->GetTeamName(championship->GetUserTeamId()));
    }
    if (!Engine::Contains(body, "{REWARD}")) return body;
    // A short-term reward that is a pack names no currency, and a text that needs one is not sent.
    const auto currency = ShortTermRewardCurrency();
    if (!currency) return std::nullopt;
    return Engine::ReplaceAll(body, "{REWARD}", *currency);
}

void NotificationRequestPopup::OnEnable() {
    // Recorded as soon as the popup opens, so it counts as shown whichever button is pressed, or
    // none.
    Engine::Preferences::SetInt(kNotificationRequestShown, 1);
}

void NotificationRequestPopup::OnNotificationsWanted() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
    // The outcome arrives through the callback, and the popups are closed without waiting for it.
    NotificationManager::RegisterForRemoteNotifications(
        [this](bool success) { NotificationRegistration(success); }, false);
}

// Declining only closes the popups; nothing is registered.
void NotificationRequestPopup::OnNotificationsNotWanted() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}
