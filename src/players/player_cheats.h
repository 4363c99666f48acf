#pragma once

#include "engine/core/per_application.h"

namespace HockeyBase {

/// What the debug console's cheats ask of the players' play.
struct PlayerCheats {
    static PlayerCheats& Current() { return Engine::PerApplication<PlayerCheats>(); }

    bool AIAlwaysFailPokeChecks = false;
    bool HumanAlwaysWinPokeChecks = false;
    bool HumanAlwaysFailPokeChecks = false;
    bool DisableSaving = false;  ///< goalies start no saves
};

}  // namespace HockeyBase
