/*
 * Fills a search with the teams that may be drawn and narrows it by tier, type or region through
 * Keep.
 */
#include "club/search/team_search.h"

#include "club/team_list.h"

namespace Club {

using TeamType = HockeyTeamData::TeamType;

TeamSearch::TeamSearch(const TeamList& teams) {
    // The test dereferences each entry, so the list must hold no nulls; TeamList::OnLoaded removes
    // them.
    std::ranges::copy_if(teams.Teams, std::back_inserter(_searchResults), [](const auto& team) {
        const bool isAllStars =
            team->TeamId == kEasternAllStars || team->TeamId == kWesternAllStars;
        return !isAllStars && team->Type != TeamType::International &&
               team->Type != TeamType::Debug;
    });
}

int TeamSearch::FilterByTier(int tier) {
    return Keep([tier](const HockeyTeamData& team) { return team.Tier == tier; });
}

int TeamSearch::FilterByTeamType(TeamType teamType, bool exclude) {
    // With exclude false the matching teams stay; with true the comparison flips and they go.
    return Keep([=](const HockeyTeamData& team) { return (team.Type == teamType) != exclude; });
}

int TeamSearch::FilterByTeamType(FranchiseTeamInfo::Region region, bool exclude) {
    return Keep([=](const HockeyTeamData& team) { return team.IsInRegion(region) != exclude; });
}

}  // namespace Club
