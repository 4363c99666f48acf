/*
 * Lets the game ask which league teams are lacking and hand over those it has made, and lets a
 * simulation move the clock past the next period boundary. The quick check reads only a flag and
 * so does without Enter, which gives the others their device.
 */
#include "backend/api/host.h"
#include "backend/api/simulation.h"
#include "backend/library.h"
#include "backend/server/competitions/league.h"

namespace Tolvane::Native {
using namespace Backend;

OwnedUtf8 tolvaneHost_getWantedLeagueTeamsR() {
    return Enter([](Device& device) { return HandOverUtf8(WantedLeagueTeams(device.context)); });
}

Bool tolvaneHost_leagueTeamsMayBeWanted() {
    return LeagueTeamsMayBeWanted();
}

int32_t tolvaneHost_countWantedLeagueTeams() {
    return Enter([](Device& device) { return CountWantedLeagueTeams(device.context); });
}

Bool tolvaneHost_provideLeagueTeam(Utf8 key, const uint8_t* bytes, int32_t length) {
    // Checked before the range is built, where a negative length would put its end before its
    // beginning.
    if (!key || length <= 0 || !bytes) return false;
    return Enter([&](Device& device) {
        return ProvideLeagueTeam(device.context, key, Bytes(bytes, bytes + length));
    });
}

int64_t tolvaneSimulation_finishLeaguePeriod() {
    return Enter([](Device& device) {
        const int64_t seconds =
            SecondsToNextPeriodBoundary(device.context.content, device.context.Now());
        device.context.host.clock.Move(seconds);
        return seconds;
    });
}

}  // namespace Tolvane::Native
