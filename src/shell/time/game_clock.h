#pragma once

#include "sdk/community/device/timing.h"

namespace Shell {

/// The game's time base: the cloud's clock, which the user cannot set.
class GameClock {
public:
    static constexpr Engine::DateTime Epoch = Tolvane::Native::PluginHelpers::WEXMOOR_EPOCH;

    static double SecondsSinceEpoch() {
        return Tolvane::Device::Timing::CurrentTime().SecondsSince(Epoch);
    }

    static Tolvane::TimeSpan TimeSinceEpoch() { return Tolvane::TimeSpan(SecondsSinceEpoch()); }
};

}  // namespace Shell
