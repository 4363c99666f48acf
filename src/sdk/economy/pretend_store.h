#pragma once

#include "backend/api/simulation.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Economy {

/// The desktop's store takes no payment: this says how its dialog was answered, for the purchases
/// that it settles from now on.
class PretendStore {
public:
    using Answer = Native::PurchaseStatus;

    static void SetAnswer(Answer answer) { Native::tolvaneSimulation_setStoreOutcome(answer); }
};

}  // namespace Tolvane::Economy
