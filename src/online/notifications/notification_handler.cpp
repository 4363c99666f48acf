#include "online/notifications/notification_handler.h"

#include <fmt/format.h>

#include "club/economy_controller.h"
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
#include "online_competitions/online_competition_controller.h"
#include "sdk/community/device/notification_manager.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/timestamp_attribute.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;

using Shell::StripTags;
using Shell::WexmoorTimestampAttribute;

using Championship::FranchiseLeague;
using Championship::HockeyChampionshipBase;
using Championship::ObjectiveManager;

namespace Online {
using Club::EconomyController;
using Economy::EnergyController;
using Economy::FreeRewardsController;
using Economy::RewardPackSlotsManager;

using Club::FranchiseStadium;
using Club::FranchiseTeamManager;

}  // namespace Online

namespace Log = Engine::Log;

namespace Online {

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

constexpr Seconds kShortestDelay{5};

Engine::Ref<NotificationHandler>& Current() {
    return Engine::PerApplication<Engine::Ref<NotificationHandler>>();
}

bool Above(Seconds span, int minimumHours) {
    return Hours(span).count() > minimumHours;
}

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
    return Seconds(WexmoorTimestampAttribute::GetValue(timestamp).SecondsSince(
        Tolvane::Device::Timing::CurrentTime()));
}

/// The name of the short-term free reward's currency, if it is one; it may be a pack.
std::optional<std::string> ShortTermRewardCurrency() {
    const FreeRewardsController* rewards = FreeRewardsController::Instance();
    if (!rewards) return std::nullopt;
    const std::string currency = rewards->GetShortTermRewardConfiguration().CurrencyId();
    if (currency.empty()) return std::nullopt;
    const std::string name = Engine::Localization::Translate("Currency/" + currency);
    return name.empty() ? std::nullopt : std::optional(name);
}

}  // namespace

NotificationHandler* NotificationHandler::Instance() {
    return Current().Get();
}

void NotificationHandler::OnStart() {
    Current() = this;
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
    _scheduled.clear();
    for (const Notification& notification : Notifications) {
        switch (notification.Type) {
            case Trigger::CardPack: ShowNotificationCardPack(notification); break;
            case Trigger::DailyPackReadyToBeClaimed: ShowNotificationDailyPack(notification); break;
            case Trigger::UnfinishedDailyGoals:
                ShowNotificationUnfinishedDailyGoals(notification);
                break;
            case Trigger::FinishedDailyGoals:
                ShowNotificationFinishedDailyGoals(notification);
                break;
            case Trigger::CloseToPromotion:
            case Trigger::CloseToWinning:
            case Trigger::CloseToNoPromotion:
            case Trigger::NewSeason: ShowNotificationFranchiseLeague(notification); break;
            case Trigger::BuildingComplete: ShowNotificationBuildingComplete(notification); break;
            case Trigger::NoBuildingInProgress:
                ShowNotificationNoBuildingInProgress(notification);
                break;
            case Trigger::EnergyRefreshed: ShowNotificationEnergyRefreshed(notification); break;
            case Trigger::OnlineTournament1DayLeft:
                ShowNotificationOnlineTournament1DayLeft(notification);
                break;
            case Trigger::OnlineTournamentEnded:
                ShowNotificationOnlineTournamentEnded(notification);
                break;
            case Trigger::OnlineTournamentStarted:
                ShowNotificationOnlineTournamentStarted(notification);
                break;
            default: ShowNotificationDelayed(notification); break;
        }
    }
}

void NotificationHandler::ShowIfAbove(const Notification& notification, Seconds span) {
    if (Above(span, notification.MinimumHours)) ShowNotificationDelayed(notification, span);
}

void NotificationHandler::ShowNotificationCardPack(const Notification& notification) {
    if (const auto timer = RewardPackSlotsManager::FindTimerItem())
        ShowIfAbove(notification, timer->RemainingDeliveryTime());
}

void NotificationHandler::ShowNotificationDailyPack(const Notification& notification) {
    const EconomyController* economy = EconomyController::Instance();
    if (const auto currency = economy ? economy->GetFreeRewardsAvailableCurrency() : nullptr)
        ShowIfAbove(notification, currency->NextRegenerateTime());
}

void NotificationHandler::ShowNotificationUnfinishedDailyGoals(const Notification& notification) {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    // Without a daily list there is nothing to say.
    if (!objectives || !objectives->Data || !objectives->Data->Daily) return;
    const Seconds left = objectives->GetDailyTimeRemaining();
    if (objectives->Data->Daily->HasItemsToComplete() && Above(left, notification.MinimumHours))
        ShowNotificationDelayed(notification, left - Hours(notification.MinimumHours));
}

void NotificationHandler::ShowNotificationFinishedDailyGoals(const Notification& notification) {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (!objectives || !objectives->Data || !objectives->Data->Daily) return;
    if (!objectives->Data->Daily->HasItemsToComplete())
        ShowIfAbove(notification, objectives->GetDailyTimeRemaining());
}

void NotificationHandler::ShowNotificationFranchiseLeague(const Notification& notification) {
    if (const auto delay = FranchiseLeagueDelay(notification))
        ShowNotificationDelayed(notification, *delay);
}

void NotificationHandler::ShowNotificationBuildingComplete(const Notification& notification) {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager || !EconomyController::Instance()) return;
    const FranchiseStadium& stadium = manager->GetFranchise().StadiumInfo();
    if (!stadium.WasBuildingItem()) return;
    if (const auto item = EconomyController::GetVirtualItem(stadium.GetBuildItem()))
        ShowNotificationDelayed(notification, item->RemainingDeliveryTime());
}

void NotificationHandler::ShowNotificationNoBuildingInProgress(const Notification& notification) {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (manager && !manager->GetFranchise().StadiumInfo().WasBuildingItem())
        ShowNotificationDelayed(notification);
}

void NotificationHandler::ShowNotificationEnergyRefreshed(const Notification& notification) {
    const EnergyController* energy = EnergyController::Instance();
    if (!energy) return;
    const Seconds untilFull = energy->TotalRegenerationTimeUntilFull();
    if (untilFull > Seconds(0)) ShowIfAbove(notification, untilFull);
}

void NotificationHandler::ShowNotificationOnlineTournament1DayLeft(
    const Notification& notification) {
    if (const auto competition = OptedInCompetition(false))
        ShowIfAbove(notification, Until(competition->CurrentPeriodEndTime()) - Hours(24));
}

void NotificationHandler::ShowNotificationOnlineTournamentEnded(const Notification& notification) {
    if (const auto competition = OptedInCompetition(false))
        ShowIfAbove(notification, Until(competition->CurrentPeriodEndTime()) + Minutes(10));
}

void NotificationHandler::ShowNotificationOnlineTournamentStarted(
    const Notification& notification) {
    if (const auto competition = OptedInCompetition(true))
        ShowIfAbove(notification, Until(competition->NextPeriodStartTime()));
}

std::optional<Seconds> NotificationHandler::FranchiseLeagueDelay(
    const Notification& notification) const {
    const auto* league = Championship::ChampionshipManager::Active<FranchiseLeague>();
    const Championship::LeagueBase* table = league ? league->GetLeague(0) : nullptr;
    const Championship::LeagueTeam* user =
        table ? table->FindTeamById(league->GetUserTeamId()) : nullptr;
    if (!user) return std::nullopt;
    const int matches = (table->GetNumberOfRows() - 1) * league->Definition().TimesToPlay;
    bool applies = false;
    if (user->Played > matches - 3 && user->Played < matches) {
        const int lastPromoted = league->Definition().NumberPromoted - 1;
        const Championship::LeagueTeam* edge =
            lastPromoted >= 0 && lastPromoted < table->GetNumberOfRows()
                ? table->GetRow(lastPromoted)
                : nullptr;
        const int points = user->TablePoints;
        switch (notification.Type) {
            case Trigger::CloseToPromotion:
                applies = edge && edge->TablePoints == points + 1;
                break;
            case Trigger::CloseToWinning: applies = user->Position == 0; break;
            case Trigger::CloseToNoPromotion:
                applies = edge && points < edge->TablePoints - 1;
                break;
            default: break;
        }
    } else {
        applies = notification.Type == Trigger::NewSeason && user->Played <= 2;
    }
    return applies ? std::optional(DefaultDelay(notification)) : std::nullopt;
}

Seconds NotificationHandler::DefaultDelay(const Notification& notification) const {
    double hours = notification.TimeInHours;
    if (notification.FromStartTime) {
        hours -= (Engine::Time::RealSinceStart() - _sessionStarted) / 3600.0;
        if (hours < notification.MinimumHours) hours = notification.MinimumHours;
    }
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
    _scheduled.push_back({notification.Id, *body, timeSpan});
    Log::Info("Notification {} in {:.0f} s: {}", notification.Id, timeSpan.count(), *body);
}

std::optional<std::string> NotificationHandler::Body(const Notification& notification) const {
    std::string body = Engine::Localization::Translate(notification.Message);
    if (Engine::Contains(body, "{team_name}")) {
        auto* championship = Championship::ChampionshipManager::Active<HockeyChampionshipBase>();
        if (!championship) return std::nullopt;
        body = Engine::ReplaceAll(body, "{team_name}",
                                  championship->GetTeamName(championship->GetUserTeamId()));
    }
    if (Engine::Contains(body, "{ARENA_ITEM}")) {
        const EconomyController* economy = EconomyController::Instance();
        const auto building = economy ? economy->GetUndeliveredItemInArenaStore() : nullptr;
        if (!building) return std::nullopt;
        body = Engine::ReplaceAll(
            body, "{ARENA_ITEM}",
            StripTags(EconomyController::GetArenaVirtualItemI2Text(building->Info()->ID())));
    }
    if (!Engine::Contains(body, "{REWARD}")) return body;
    // A short-term reward that is a pack names no currency, and a text that needs one is not sent.
    const auto currency = ShortTermRewardCurrency();
    if (!currency) return std::nullopt;
    return Engine::ReplaceAll(body, "{REWARD}", *currency);
}

void NotificationRequestPopup::OnEnable() {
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
