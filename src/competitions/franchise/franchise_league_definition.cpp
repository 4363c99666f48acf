/*
 * Turns a level number into the list of clubs that play in its league. The level picks a
 * progression row, the row gives a size and three quotas (own tier, tier below, home region), and
 * `Draw` fills one shared id list in phases until a quota, the candidates or the places run out.
 * Clubs the caller insists on go in first and use up quotas, so later phases draw only what is
 * left. The definition also creates the league, which is passed back in here to look up team data.
 */
#include "competitions/franchise/franchise_league_definition.h"

#include <algorithm>

#include "club/franchise_team_manager.h"
#include "club/search/team_search.h"
#include "club/team_list.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_data.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"

namespace Championship {

using Club::FranchiseTeamInfo;
using Club::FranchiseTeamManager;
using Club::TeamSearch;

ENGINE_TYPE(FranchiseLeagueDefinition::ProgressionData)
    .ValueType()
    .Field("Tier", &FranchiseLeagueDefinition::ProgressionData::Tier)
    .Field("Level", &FranchiseLeagueDefinition::ProgressionData::Level)
    .Field("NumberOfTeams", &FranchiseLeagueDefinition::ProgressionData::NumberOfTeams)
    .Field("PercentLocal", &FranchiseLeagueDefinition::ProgressionData::PercentLocal)
    .Field("Difficulty", &FranchiseLeagueDefinition::ProgressionData::Difficulty)
    .Field("TierTeamsToAddPerLevel",
           &FranchiseLeagueDefinition::ProgressionData::TierTeamsToAddPerLevel);

ENGINE_TYPE(FranchiseLeagueDefinition, HockeyChampionshipData)
    .Field("TimesToPlay", &FranchiseLeagueDefinition::TimesToPlay)
    .Field("NumberPromoted", &FranchiseLeagueDefinition::NumberPromoted)
    .Field("Progression", &FranchiseLeagueDefinition::Progression);

namespace {

using Region = FranchiseTeamInfo::Region;

/// Draws from one set of candidates while a phase's quotas last.
struct Draw {
    // A reference to the caller's list, so each phase sees the clubs drawn before it and cannot
    // pick them again.
    std::vector<int>& ids;
    int size;

    bool HasRoom() const { return std::ssize(ids) < size; }

    /// Candidates of the tier, and of the region if one is given, that are not yet chosen or kept
    /// out.
    std::vector<int> Candidates(FranchiseLeague& champ, int tier, const Region* region,
                                std::span<const int> excludeTeams) const {
        // The cast is to a reference: settings of another type throw instead of giving null.
        TeamSearch search(
            *dynamic_cast<const HockeyChampionshipData&>(*champ.GetSettings()).EligibleTeams);
        search.FilterByTier(tier);
        if (region) search.FilterByTeamType(*region, false);
        std::vector<int> candidates;
        for (const auto& team : search.Results()) {
            if (std::ranges::count(ids, team->TeamId) == 0 &&
                std::ranges::count(excludeTeams, team->TeamId) == 0)
                candidates.push_back(team->TeamId);
        }
        return candidates;
    }

    /// Each draw takes one off every quota given; it stops at the first that is spent.
    void Run(std::vector<int> candidates, std::initializer_list<int*> quotas) {
        // With no quotas given this is true, so such a draw ends only when the places or the
        // candidates run out.
        const auto quotasLeft = [&quotas] {
            return std::ranges::all_of(quotas, [](const int* quota) { return *quota > 0; });
        };
        while (HasRoom() && !candidates.empty() && quotasLeft()) {
            const int drawn = Engine::Random::Range(0, static_cast<int>(candidates.size()));
            ids.push_back(candidates[drawn]);
            // Taken out so that the same club cannot be drawn twice within a phase.
            candidates.erase(candidates.begin() + drawn);
            for (int* quota : quotas) --*quota;
        }
    }
};

}  // namespace

const FranchiseLeagueDefinition::ProgressionData*
FranchiseLeagueDefinition::FindProgressionDataForLevel(int level) const {
    // With rows starting at levels 0, 3 and 6, level 4 gives the row of 3. The loop stops at the
    // first later row, so an unsorted list would hide rows behind it.
    const ProgressionData* found = nullptr;
    for (const ProgressionData& row : Progression) {
        if (row.Level > level) break;
        found = &row;
    }
    return found;
}

const FranchiseLeagueDefinition::ProgressionData* FranchiseLeagueDefinition::GetNextProgressionData(
    const ProgressionData* row) const {
    if (!row || Progression.empty()) return nullptr;
    // The index comes from the address, so `row` must point into this `Progression`; a copy of a
    // row will not do.
    const auto index = row - Progression.data();
    return index >= 0 && index + 1 < std::ssize(Progression) ? &Progression[index + 1] : nullptr;
}

int FranchiseLeagueDefinition::GetNumberOfTeamsForLevel(int level) const {
    return std::min(level + 5, GetNumberOfEligibleTeams());
}

std::vector<int> FranchiseLeagueDefinition::GetTeamIDsForLevel(
    FranchiseLeague& champ, int level, std::span<const int> includeTeams,
    std::span<const int> excludeTeams) const {
    ProgressionData row;
    if (const ProgressionData* found = FindProgressionDataForLevel(level)) {
        row = *found;
    } else {
        Engine::Log::Info("No progression data found for level {}", level);
        // Tier 0 makes all five places own-tier ones, so the quotas below still work without a
        // row.
        row = {.Tier = 0, .Level = 0, .NumberOfTeams = 5};
    }
    const int size = row.NumberOfTeams;
    std::vector<int> ids;
    if (size <= 0) return ids;

    // A row of tier 2 from level 4 with 8 teams and 2 to add gives 2 * (5 - 4 + 1) = 4 own-tier
    // clubs at level 5, and 4 from the tier below. At high levels the product can pass the size;
    // the lower quota then goes negative and its phase is skipped.
    int tierTeams = row.Tier <= 0 || row.TierTeamsToAddPerLevel <= 0
                        ? size
                        : row.TierTeamsToAddPerLevel * (level - row.Level + 1);
    int lowerTierTeams = size - tierTeams;
    // The user's place is left out of the percentage and added back as the 1: 50 percent of 8
    // teams is 3.5, cut to 3, plus 1 makes 4.
    int localTeams = static_cast<int>(row.PercentLocal * static_cast<float>(size - 1) / 100.0f) + 1;
    Region home = Region::NorthAmerica;
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        home = manager->GetFranchise().TeamInfo().HomeRegion;

    Draw draw{ids, size};
    for (const int id : includeTeams) {
        if (id <= 0 || !draw.HasRoom()) continue;
        ids.push_back(id);
        const auto team = std::dynamic_pointer_cast<Club::HockeyTeamData>(champ.GetTeamData(id));
        if (!team) continue;
        // A club above the row's tier counts as an own-tier one. One without team data keeps its
        // place but uses no quota.
        --(team->Tier >= row.Tier ? tierTeams : lowerTierTeams);
        if (team->IsInRegion(home)) --localTeams;
    }

    // Home clubs come first, the lower tier before the row's own, and both phases spend the same
    // local quota.
    if (localTeams >= 1 && draw.HasRoom() && lowerTierTeams >= 1)
        draw.Run(draw.Candidates(champ, row.Tier - 1, &home, excludeTeams),
                 {&localTeams, &lowerTierTeams});
    if (tierTeams >= 1 && draw.HasRoom() && localTeams >= 1)
        draw.Run(draw.Candidates(champ, row.Tier, &home, excludeTeams), {&localTeams, &tierTeams});
    // Without a region home clubs can be drawn too, so the local quota is no upper limit.
    if (tierTeams >= 1)
        draw.Run(draw.Candidates(champ, row.Tier, nullptr, excludeTeams), {&tierTeams});
    // Fills whatever is still open from the tier below, with no quota.
    if (draw.HasRoom()) draw.Run(draw.Candidates(champ, row.Tier - 1, nullptr, excludeTeams), {});

    // A place without a club would be a fixture against nobody: the league is built from the
    // places that were filled.
    if (draw.HasRoom()) {
        Engine::Log::Info("Unable to fill league - only {} teams allocated of {}", ids.size(),
                          size);
    }
    return ids;
}

std::shared_ptr<ChampionshipBase> FranchiseLeagueDefinition::CreateChampionship() {
    return std::make_shared<FranchiseLeague>(
        std::static_pointer_cast<FranchiseLeagueDefinition>(shared_from_this()));
}

}  // namespace Championship
