#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/hockey/hockey_championship_data.h"
#include "engine/math/color.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// The online league's definition: the team list every uploaded card is read against (the same
/// in every copy of the game), how each tier band is named and drawn, and from which tier the
/// computer plays harder.
class OnlineModeDefinition : public Championship::HockeyChampionshipData {
public:
    /// A band of tiers, from `Tier` up to the next band.
    struct ProgressionData {
        int Tier = 0;
        std::string I2Name;  ///< a term; "{num}" becomes the tier's number within the band
        int BaseTier = 0;    ///< shown as number 1 of the band
        int InitialStars = 0;
        int TiersPerStar = 0;  ///< 0 or less: no more stars
        std::string IconName;
        Engine::Color IconColour = Engine::Color(1, 1, 1, 1);
        Engine::Color TextBackgroundColour = Engine::Color(0.5f, 0.5f, 0.5f, 1);
        Engine::Color TextForegroundColour = Engine::Color(1, 1, 1, 1);

        int GetDisplayTier(int tier) const { return tier - BaseTier + 1; }
        std::string GetDisplayName(int tier) const;
        int GetNumberOfStars(int tier) const;
    };

    /// What a tier without a band looks like.
    static const ProgressionData& DefaultProgression();

    int TimesToPlay = 2;                       ///< not read
    int NumberPromoted = 2;                    ///< not read
    std::vector<ProgressionData> Progression;  ///< in ascending `Tier`
    int MediumDifficultyStart = 2;             ///< 0 switches the band off
    int HardDifficultyStart = 8;

    std::shared_ptr<Championship::ChampionshipBase> CreateChampionship() override;
    /// Null when the first band starts above the tier.
    const ProgressionData* FindProgressionDataForTier(int tier) const;
    const ProgressionData* GetNextProgressionData(const ProgressionData* band) const;
    int GetDisplayTier(int tier) const;
    std::string GetTierName(int tier) const;
    int GetNumberOfTeamsForLevel(int level) const;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
