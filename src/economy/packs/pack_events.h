#pragma once

#include "engine/core/event.h"
#include "online/metrics.h"

namespace Economy {

class Pack;

/// What the user does with his packs, told to those who count it, such as the objectives.
struct PackEvents {
    /// A pack is opened, as it is given or taken from its slot.
    static Engine::Event<const Pack&, Online::Metrics::PackSource>& Opened();
    /// The pack in this reward slot starts its timer.
    static Engine::Event<int>& UnlockStarted();
};

}  // namespace Economy
