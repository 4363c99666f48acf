// The debug console's resets of the club's tutorial log, so that a tester can see the team
// screen's lessons again without a new career.

#include <functional>

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOptions;

using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

namespace Club {

namespace {

void ChangeTutorials(const std::function<void(TutorialProgressData&)>& change) {
    FranchiseTeamManager* club = FranchiseTeamManager::Instance();
    if (!club) return;
    change(club->GetFranchise().Tutorials());
    club->GetFranchise().Save();
}

// After the objectives' reset, which comes first in the category.
const DebugOptions::Registration kTutorialOptions({
    {.category = "Game Logic",
     .name = "ResetTutorialsExceptMatch",
     .sort = 1,
     .press =
         [] {
             ChangeTutorials([](TutorialProgressData& log) {
                 log.EventLog.clear();
                 log.AddEvent(TutorialEvents::kMatchPlayed);
             });
         }},
    {.category = "Game Logic",
     .name = "ResetSwapPlayersTutorial",
     .sort = 2,
     .press =
         [] {
             ChangeTutorials([](TutorialProgressData& log) {
                 for (const char* event :
                      {"swapPlayers1", "swapPlayers2", TutorialEvents::kSwappedPlayers,
                       TutorialEvents::kPlayPressed})
                     log.RemoveEvent(event);
             });
         }},
});

}  // namespace

}  // namespace Club
