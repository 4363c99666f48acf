#pragma once

#include <memory>
#include <span>
#include <vector>

#include "competitions/hockey/hockey_championship_data.h"

namespace Championship {

class FranchiseLeague;

/// The career mode's definition: how big each level's league is, which tier its clubs come from,
/// and how many go up.
class FranchiseLeagueDefinition : public HockeyChampionshipData {
public:
    /// The make-up of the leagues from `Level` on, until the next row.
    struct ProgressionData {
        int Tier = 0;  ///< of the league's clubs; becomes the user's club's tier
        int Level = 0;
        int NumberOfTeams = 5;
        float PercentLocal = 0;  ///< of the places besides the user's, for clubs of his region
        float Difficulty = 0;    ///< kept for the designers; nothing reads it
        /// Clubs of the new tier that join per level once the tier is above 0; 0 or less for all.
        int TierTeamsToAddPerLevel = 0;
    };

    int TimesToPlay = 2;
    /// From 1 to the league's size less one.
    int NumberPromoted = 2;
    /// In ascending `Level`.
    std::vector<ProgressionData> Progression;

    /// The last row that starts at or below the level; null if the first starts above it.
    const ProgressionData* FindProgressionDataForLevel(int level) const;
    /// Null after the last row.
    const ProgressionData* GetNextProgressionData(const ProgressionData* row) const;
    /// min(level + 5, eligible teams).
    int GetNumberOfTeamsForLevel(int level) const;
    /// Draws the clubs of a level's league: `includeTeams` first, then by region and tier. Places
    /// that cannot be filled are logged and left out, so the result may be shorter than the row's
    /// size; it never holds a team id of 0.
    std::vector<int> GetTeamIDsForLevel(FranchiseLeague& champ, int level,
                                        std::span<const int> includeTeams,
                                        std::span<const int> excludeTeams) const;

    std::shared_ptr<ChampionshipBase> CreateChampionship() override;
};

}  // namespace Championship
