#include "competitions/friendly.h"

#include "club/franchise_team_manager.h"
#include "club/search/team_search.h"
#include "club/user_stats_accessor.h"

Friendly Friendly::Next() {
    FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    TeamSearch search(*manager.TeamSource);
    if (search.FilterByTier(manager.GetFranchise().Data->Tier) == 0) search.ClearFilters();

    // A stride that shares no factor with a tier's size, so that neighbours in the list stay apart.
    constexpr int kStride = 7;
    const int played = UserStatsAccessor::Instance().MatchesCompleted();
    const auto& clubs = search.Results();
    return {clubs.at(static_cast<std::size_t>(played) * kStride % clubs.size()), played % 2 == 0};
}
