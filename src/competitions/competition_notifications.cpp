// The competitions' notifications, each when it is due: the day's objectives, unfinished or done,
// and the franchise league's last matches and new season; and the name of the user's team in their
// texts.

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/franchise_league_definition.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/objectives/objective_list.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/stages/league.h"
#include "competitions/stages/league_team.h"
#include "online/notifications/notification_handler.h"

using Online::Notification;
using Online::NotificationHandler;

namespace Championship {

namespace {

using Trigger = Notification::TriggerType;
using Seconds = NotificationHandler::Seconds;
using Hours = NotificationHandler::Hours;

/// The objective manager while it holds a daily list; without one there is nothing to say.
const ObjectiveManager* DailyObjectives() {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->Data && objectives->Data->Daily ? objectives : nullptr;
}

/// Before the day ends, by the entry's least hours.
void ShowNotificationUnfinishedDailyGoals(NotificationHandler& handler,
                                          const Notification& notification) {
    const ObjectiveManager* objectives = DailyObjectives();
    if (!objectives) return;
    const Seconds left = objectives->GetDailyTimeRemaining();
    if (objectives->Data->Daily->HasItemsToComplete() &&
        NotificationHandler::Above(left, notification.MinimumHours))
        handler.ShowNotificationDelayed(notification, left - Hours(notification.MinimumHours));
}

/// When the next day's objectives come.
void ShowNotificationFinishedDailyGoals(NotificationHandler& handler,
                                        const Notification& notification) {
    const ObjectiveManager* objectives = DailyObjectives();
    if (objectives && !objectives->Data->Daily->HasItemsToComplete())
        handler.ShowIfAbove(notification, objectives->GetDailyTimeRemaining());
}

/// Whether the user's club stands so near the end of a season, against the last promotion place,
/// that the entry applies; or, for a new season, at its start.
bool LeagueStandingApplies(const Notification& notification) {
    const auto* league = ChampionshipManager::Active<FranchiseLeague>();
    const LeagueBase* table = league ? league->GetLeague(0) : nullptr;
    const LeagueTeam* user = table ? table->FindTeamById(league->GetUserTeamId()) : nullptr;
    if (!user) return false;
    const int matches = (table->GetNumberOfRows() - 1) * league->Definition().TimesToPlay;
    if (user->Played <= matches - 3 || user->Played >= matches)
        return notification.Type == Trigger::NewSeason && user->Played <= 2;
    const int lastPromoted = league->Definition().NumberPromoted - 1;
    const LeagueTeam* edge = lastPromoted >= 0 && lastPromoted < table->GetNumberOfRows()
                                 ? table->GetRow(lastPromoted)
                                 : nullptr;
    const int points = user->TablePoints;
    switch (notification.Type) {
        case Trigger::CloseToPromotion: return edge && edge->TablePoints == points + 1;
        case Trigger::CloseToWinning: return user->Position == 0;
        case Trigger::CloseToNoPromotion: return edge && points < edge->TablePoints - 1;
        default: return false;
    }
}

void ShowNotificationFranchiseLeague(NotificationHandler& handler,
                                     const Notification& notification) {
    if (LeagueStandingApplies(notification)) handler.ShowNotificationDelayed(notification);
}

std::optional<std::string> UserTeamName() {
    auto* championship = ChampionshipManager::Active<HockeyChampionshipBase>();
    if (!championship) return std::nullopt;
    return championship->GetTeamName(championship->GetUserTeamId());
}

const NotificationHandler::Registration kCompetitionNotifications(
    {
        {Trigger::UnfinishedDailyGoals, ShowNotificationUnfinishedDailyGoals},
        {Trigger::FinishedDailyGoals, ShowNotificationFinishedDailyGoals},
        {Trigger::CloseToPromotion, ShowNotificationFranchiseLeague},
        {Trigger::CloseToWinning, ShowNotificationFranchiseLeague},
        {Trigger::CloseToNoPromotion, ShowNotificationFranchiseLeague},
        {Trigger::NewSeason, ShowNotificationFranchiseLeague},
    },
    {{"team_name", UserTeamName}});

}  // namespace

}  // namespace Championship
