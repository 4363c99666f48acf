#pragma once

#include "engine/core/per_application.h"

/// The options of the debug console.
class SROptions {
public:
    static SROptions& Current() { return Engine::PerApplication<SROptions>(); }

    bool AIAlwaysFailPokeChecks = false;
    bool HumanAlwaysWinPokeChecks = false;
    bool HumanAlwaysFailPokeChecks = false;
    bool DisableSaving = false;  ///< goalies start no saves
};
