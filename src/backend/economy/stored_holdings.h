#pragma once

#include <string>

#include "backend/cloud/save_game.h"
#include "backend/economy/catalogue.h"
#include "backend/economy/holdings.h"

namespace Backend {

/// The current user's holdings as the save holds them.
struct StoredHoldings {
    Holdings holdings;
    std::string document;    ///< what the device's record holds now
    bool unwritten = false;  ///< taken from the cloud, and not yet written here
    bool lost = false;       ///< they had been stored, and neither copy read: new ones begin
};

/// Reads the holdings from the device's record. One whose bytes do not read as holdings is set
/// aside, and the cloud's copy takes its place, so that nothing made anew goes up over a copy
/// that reads; only when that copy does not read either do new holdings begin.
StoredHoldings ReadStoredHoldings(Context& context, SaveGame& saves, const Catalogue& catalogue);

}  // namespace Backend
