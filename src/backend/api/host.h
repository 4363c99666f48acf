#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

// What a library on a phone learns from the operating system, this one is told by its host.

using ClockFunction = Instant (*)();

/// What a platform would put on screen over the game. The texts are valid during the call, which
/// may come on any thread.
struct OverlayPage {
    Utf8 title;
    int32_t rowCount;
    const Utf8* labels;
    const Utf8* values;
};
using OverlayFunction = void (*)(const OverlayPage* page);

#pragma GCC visibility push(default)
extern "C" {

/// The one clock behind all timers and servers; null for the system's. It is called only on
/// threads that call into the library.
void tolvaneHost_setClock(ClockFunction clock);
/// Before set-up: makes the run repeatable. Ids follow from the seed, and background work runs
/// inside eventManager_beginUpdate a fixed number of frames later instead of on a thread.
void tolvaneHost_setSeed(uint64_t seed);
/// Why the last set-up was refused; null if it was not.
Utf8 tolvaneHost_getSetupFailure();
void tolvaneHost_setOverlay(OverlayFunction show);
void tolvaneHost_setPaused(Bool paused);
/// After destroyPlugin: forgets the clock, the seed, the event bindings and all simulated
/// conditions, as a new process would.
void tolvaneHost_reset();

// The stand-in league's computer-run users play with teams that only the game can make, since
// only the game knows its players. The library says which it lacks and keeps what it is given.

/// A JSON list: {Key, Rating, Index, Name, HomeKit, AwayKit, Stadium} for each team wanted, where
/// Index is the user's place in the league's catalogue.
OwnedUtf8 tolvaneHost_getWantedLeagueTeamsR();
int32_t tolvaneHost_countWantedLeagueTeams();
/// Cheap enough for every frame: false once a count has found none, until one is wanted again.
Bool tolvaneHost_leagueTeamsMayBeWanted();
/// A serialised team for the Key of a wanted one. False if none is wanted by that key.
Bool tolvaneHost_provideLeagueTeam(Utf8 key, const uint8_t* bytes, int32_t length);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
