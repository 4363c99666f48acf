// The debug console's online league: open it before the first promotion, and see where the user
// stands.

#include <fmt/format.h>

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "shell/debug/debug_options.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Shell::DebugOption;
using Shell::DebugOptions;

namespace {

using WexmoorPackages::RecurringLeaderboardsAndLeagues::CompetitionData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::SecondsNow2001;

constexpr const char* kCategory = "Online League";

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a status is added.
const char* StatusName(CompetitionData::OptInStatusValue status) {
    switch (status) {
        case CompetitionData::OptInStatusValue::NotOptedIn: return "not in";
        case CompetitionData::OptInStatusValue::OptInPending: return "asked";
        case CompetitionData::OptInStatusValue::WaitingForData: return "waiting for the team";
        case CompetitionData::OptInStatusValue::ReadyToParticipate: return "playing";
    }
    // Reached only by a value outside the four named statuses, which then reads as blank.
    return "";
}

// Builds the readout from the controller's present state, with a short phrase for each stage at
// which there is nothing to describe yet.
std::string Describe() {
    const auto* controller = OnlineCompetitionController::Instance();
    if (!controller || !controller->IsReady()) return "no competitions yet";
    const auto competition = controller->GetActiveCompetition()
                                 ? controller->GetActiveCompetition()
                                 : controller->GetPendingCompetition();
    if (!competition) return "no competition";
    // The tier is printed as the client holds it, without the plus one that GetTierName applies
    // when a tier has no band, giving for example "cup: tier 2, playing".
    return fmt::format("{}: tier {}, {}", competition->CompetitionUniqueIdentifier(),
                       competition->CurrentTier(), StatusName(competition->OptInStatus()));
}

// A namespace-scope object, so the options are registered during static initialisation; both
// callbacks therefore look up the controller when they run and not here.
const DebugOptions::Registration kOnlineOptions({
    {.category = kCategory,
     .name = "Unlock Online",
     .sort = 3,
     .press =
         [] {
             // Pressing the option without a controller does nothing.
             if (auto* controller = OnlineCompetitionController::Instance())
                 controller->SetUnlocked();
         }},
    {.category = kCategory,
     .name = "League",
     .kind = DebugOption::Kind::Readout,
     .sort = 4,
     .read = Describe},
});

}  // namespace

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
