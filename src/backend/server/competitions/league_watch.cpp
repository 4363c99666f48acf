#include "backend/server/competitions/league_watch.h"

#include "backend/content/content.h"
#include "backend/server/competitions/league.h"

namespace Backend {

LeagueWatch::LeagueWatch(Context& context, Accounts& accounts, SaveGame& saves)
    : _context(context), _accounts(accounts), _saves(saves) {
    League::Define(context.cloud);
}

void LeagueWatch::Tick() {
    const std::string& user = _saves.User();
    if (user.empty() || _context.content.competitions.empty()) return;
    // Nothing is asked of the store until a period ends or a call has changed something.
    if (_looked && user == _user && League::Changes() == _changesSeen &&
        (!_due || _context.Now() < *_due))
        return;
    const ServerCall call{_context, _accounts, user};
    _context.cloud.Transaction([&] { League::SettleEnded(call); });
    _due = League::NextSettlement(call);
    _user = user;
    _changesSeen = League::Changes();
    _looked = true;
}

}  // namespace Backend
