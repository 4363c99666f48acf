#pragma once

#include <memory>

#include "club/franchise_team_info.h"
#include "club/named_team.h"
#include "match/teams/team_data.h"
#include "players/player_data.h"
#include "players/squad_rules.h"

namespace Club {

/// A player of the team database.
class HockeyPlayerData : public HockeyBase::PlayerData {
public:
    HockeyBase::HockeyConstants::Country HomeCountry = HockeyBase::HockeyConstants::Country::None;
    int PadsId = 0;
    int HelmetId = 0;
    int Potential = 0;  ///< the highest overall that he can be trained to
};

/// A team of the database, or one built from a deck.
class HockeyTeamData : public HockeyBase::TeamData, public ITeamData {
public:
    static bool IsTypeInRegion(TeamType type, FranchiseTeamInfo::Region region);

    int GetTeamId() const override { return TeamId; }
    std::string GetName() const override { return DisplayName(); }
    bool IsInRegion(FranchiseTeamInfo::Region region) const { return IsTypeInRegion(Type, region); }
    std::shared_ptr<HockeyPlayerData> FindPlayerById(int playerId) const;
};

}  // namespace Club
