// The debug console's fresh start for the objectives: every one cleared and saved.

#include "competitions/objectives/objective_manager.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOptions;

namespace Championship {

namespace {

// First of the category's resets; the club's tutorials follow it.
const DebugOptions::Registration kObjectiveOptions({
    {.category = "Game Logic",
     .name = "ResetObjectives",
     .sort = 0,
     .press =
         [] {
             if (ObjectiveManager* objectives = ObjectiveManager::GetInstance()) {
                 objectives->Clear();
                 objectives->Save();
             }
         }},
});

}  // namespace

}  // namespace Championship
