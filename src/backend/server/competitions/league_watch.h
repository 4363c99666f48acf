#pragma once

#include <optional>
#include <string>

#include "backend/cloud/save_game.h"

namespace Backend {

/// Rounds off the signed-in user's league periods as they end, also those that ended while the
/// game was closed, so that the result is in the inbox without the game asking first.
class LeagueWatch {
public:
    LeagueWatch(Context& context, Accounts& accounts, SaveGame& saves);
    void Tick();

private:
    Context& _context;
    Accounts& _accounts;
    SaveGame& _saves;
    std::string _user;
    uint64_t _changesSeen = 0;
    bool _looked = false;
    std::optional<Instant> _due;
};

}  // namespace Backend
