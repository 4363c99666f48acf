// The debug console's handles on the stand-in league: the clock past the period's end, so that
// testers see a period close without waiting days, and the network switched off and on.

#include "online_competitions/online_competition_controller.h"
#include "sdk/core/server_testing.h"
#include "sdk/core/stand_in_league.h"
#include "shell/debug/debug_options.h"
#include "shell/time/duration_texts.h"

using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::GetCountdownString;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace {

using Kind = DebugOption::Kind;
using Tolvane::Cloud::ServerTesting;
constexpr auto kCategory = "Online League";

std::string Countdown(int64_t seconds) {
    return GetCountdownString(std::chrono::seconds(seconds));
}

std::string PeriodState() {
    const auto* controller = OnlineCompetitionController::Instance();
    if (!controller) return "-";
    if (const auto active = controller->GetActiveCompetition())
        return "Ends in " + Countdown(active->SecondsUntilEndOfCurrent());
    if (const auto pending = controller->GetPendingCompetition())
        return "Starts in " + Countdown(pending->SecondsUntilStartOfNext());
    return "None";
}

const DebugOptions::Registration kLeagueOptions({
    {.category = kCategory, .name = "Period", .kind = Kind::Readout, .read = PeriodState},
    {.category = kCategory,
     .name = "End Period",
     .sort = 1,
     .press = [] { Tolvane::Cloud::StandInLeague::FinishPeriod(); }},
    {.category = kCategory,
     .name = "Offline",
     .kind = Kind::Toggle,
     .sort = 2,
     .isOn = [] { return ServerTesting::IsOffline(); },
     .setOn = [](bool offline) { ServerTesting::SetOffline(offline); }},
});

}  // namespace

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
