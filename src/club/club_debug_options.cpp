// The club's entries in the testers' console, among the economy's live values.

#include <algorithm>

#include "club/economy_controller.h"
#include "sdk/economy/key_values.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Club {

namespace {

constexpr const char* kCategory = "Economy";

/// The chance, in thousandths, that a player who took the ice is hurt for some matches.
int InjuryChance() {
    const EconomyController* economy = EconomyController::Instance();
    return economy ? Tolvane::Economy::KeyValues::GetKeyValue(economy->InjuryChance, 0) : 0;
}

void SetInjuryChance(float chance) {
    EconomyController* economy = EconomyController::Instance();
    if (!economy) return;
    Tolvane::Economy::KeyValues::SetForTesting(economy->InjuryChance,
                                               std::clamp(static_cast<int>(chance), 0, 1000));
    economy->ForgetEconomyTeamSettings();
}

const DebugOptions::Registration kClubOptions({
    {.category = kCategory,
     .name = "Injury Chance (per 1000)",
     .kind = DebugOption::Kind::Number,
     .sort = 10,
     .number = [] { return static_cast<float>(InjuryChance()); },
     .setNumber = SetInjuryChance,
     .step = 250},
});

}  // namespace

}  // namespace Club
