#pragma once

#include <memory>

#include "club/hockey_team_data.h"
#include "club/search/narrowing_search.h"

namespace Club {

class TeamList;

/// Draws opponents from the clubs of a list: never a national, all-star or test team.
class TeamSearch : public NarrowingSearch<std::shared_ptr<HockeyTeamData>> {
public:
    static constexpr int kEasternAllStars = 25, kWesternAllStars = 61;

    explicit TeamSearch(const TeamList& teams);

    int FilterByTier(int tier);
    int FilterByTeamType(HockeyTeamData::TeamType teamType, bool exclude);
    int FilterByTeamType(FranchiseTeamInfo::Region region, bool exclude);
};

}  // namespace Club
