/*
 * Registers the database's players and teams with the type table, sorts team types into home
 * regions and finds players by id.
 */
#include "club/hockey_team_data.h"

#include "engine/core/type_table.h"

namespace Club {

ENGINE_TYPE(HockeyPlayerData, HockeyBase::PlayerData)
    .Field("HomeCountry", &HockeyPlayerData::HomeCountry)
    .Field("PadsId", &HockeyPlayerData::PadsId)
    .Field("HelmetId", &HockeyPlayerData::HelmetId)
    .Field("Potential", &HockeyPlayerData::Potential);

ENGINE_TYPE(HockeyTeamData, HockeyBase::TeamData);

bool HockeyTeamData::IsTypeInRegion(TeamType type, FranchiseTeamInfo::Region region) {
    using enum TeamType;
    using enum FranchiseTeamInfo::Region;
    switch (region) {
        case NorthAmerica:
            // The ranges rest on the order of TeamType, so a type inserted between their ends
            // joins the region.
            return (type >= Eastern && type <= WesternAffiliate) || type == LowerLeagueNA;
        case Russia:
        // RestOfWorld shares Russia's teams.
        case RestOfWorld: return type == RussianEast || type == RussianWest;
        case Europe: return type >= Swedish && type <= Alpine;
    }
    return false;
}

std::shared_ptr<HockeyPlayerData> HockeyTeamData::FindPlayerById(int playerId) const {
    for (const auto& player : PlayerData) {
        // Skips the null entries of empty slots; a match that is not a HockeyPlayerData gives
        // null.
        if (player && player->PlayerId == playerId)
            return std::dynamic_pointer_cast<HockeyPlayerData>(player);
    }
    return nullptr;
}

}  // namespace Club
