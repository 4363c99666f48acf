/*
 * Registers the list's field by name and finds teams by id.
 */
#include "club/team_list.h"

#include <algorithm>

#include "engine/core/type_table.h"

namespace Club {

ENGINE_TYPE(TeamList, Engine::Asset).Field("Teams", &TeamList::Teams);

std::shared_ptr<HockeyTeamData> TeamList::FindTeamById(int teamId) const {
    // Scans in order, so the first of duplicate ids wins.
    const auto found = std::ranges::find(Teams, teamId, &HockeyTeamData::TeamId);
    return found == Teams.end() ? nullptr : *found;
}

}  // namespace Club
