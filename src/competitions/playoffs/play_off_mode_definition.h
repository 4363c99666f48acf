#pragma once

#include <string>
#include <vector>

#include "competitions/hockey/hockey_championship_data.h"
#include "match/teams/team_data.h"

namespace Championship {

/// The play-offs' definition: its pool of teams, and which two team types make up the two
/// divisions of a bracket.
class PlayOffModeDefinition : public HockeyChampionshipData {
public:
    using TeamType = HockeyBase::TeamData::TeamType;

    /// A user of either type meets only his own type until the final.
    struct DivisionGroup {
        TeamType Division1 = TeamType::International;
        std::string Division1NameKey;
        TeamType Division2 = TeamType::International;
        std::string Division2NameKey;
    };

    std::vector<DivisionGroup> TournamentGroups;

    /// The first group naming the type, else the first group; -1 without groups.
    int GetGroupForTeamType(TeamType type) const;
    /// True for a type that is its group's second division.
    bool GetTeamTypeSide(TeamType type) const;
    TeamType GetOpposingTeamType(TeamType type) const;
    /// In list order.
    std::vector<int> GetTeamIdsForType(TeamType type) const;
    std::string GetDivisionName(int group, int index) const;
    std::string GetGroupName(int /*group*/) const { return GetDisplayName(); }
    std::shared_ptr<ChampionshipBase> CreateChampionship() override;
};

}  // namespace Championship
