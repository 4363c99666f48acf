#pragma once

#include "sdk/community/device/timing.h"

/// The game's time base: the cloud's clock, which the user cannot set.
namespace GameClock {

inline constexpr Engine::DateTime Epoch = Tolvane::Native::PluginHelpers::WEXMOOR_EPOCH;

inline double SecondsSinceEpoch() {
    return Tolvane::Device::Timing::CurrentTime().SecondsSince(Epoch);
}

inline Tolvane::TimeSpan TimeSinceEpoch() {
    return Tolvane::TimeSpan(SecondsSinceEpoch());
}

}  // namespace GameClock
