#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/service.h"
#include "sdk/core/stand_in_league.h"

namespace Club {
class TeamList;
}  // namespace Club

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// Makes the teams that the stand-in league's computer-run users upload: the squad of a club of the
/// team database near the rating asked for, brought to that rating, under the user's name, kits
/// and stadium. Nothing is drawn, so a team is the same bytes on every device.
std::vector<std::uint8_t> MakeStandInLeagueTeam(
    const Club::TeamList& database, const Tolvane::Cloud::StandInLeague::WantedTeam& wanted);
/// Makes and hands over every team that the league lacks. Returns how many.
int MakeWantedStandInLeagueTeams();

/// Makes the stand-in league's teams as soon as it wants them, before the game asks for opponents.
class StandInLeagueTeams : public Engine::Service<StandInLeagueTeams> {
private:
    void Update() override;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
