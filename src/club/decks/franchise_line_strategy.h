#pragma once

#include <array>
#include <vector>

#include "match/teams/team_data.h"

namespace Club {

/// The formations that a deck has chosen and unlocked, for each of its groups of lines.
class FranchiseLineStrategy {
public:
    using Formation = HockeyBase::FormationType;
    using FormationSet = std::array<Formation, 3>;

    static constexpr int kLine1 = 0, kLine2 = 1, kLine3 = 2, kLine4 = 3;
    static constexpr int kLinePowerPlay = 4, kLinePenaltyKill = 5, kNumberOfLineGroups = 6;

    static constexpr FormationSet kDefenseSet{Formation::TwoOneTwo, Formation::OneTwoTwo,
                                              Formation::Zone};
    static constexpr FormationSet kOffenseSet{Formation::Cycle, Formation::BehindNet,
                                              Formation::CrashNet};
    static constexpr FormationSet kPressureSet{Formation::Defensive, Formation::Attacking,
                                               Formation::Standard};
    static constexpr FormationSet kPenaltyKillSet{Formation::TwoTwo, Formation::OneTwoOne,
                                                  Formation::OneOneTwo};
    static constexpr FormationSet kPowerPlaySet{Formation::Umbrella, Formation::OneThreeOne,
                                                Formation::Overload};

    struct LineStrategyInfo {
        std::vector<Formation> Unlocked;
        Formation OffenseSelected = Formation::Cycle;
        Formation DefenseSelected = Formation::TwoOneTwo;
        Formation PressureSelected = Formation::Standard;

        /// Selects the line's formations, and leaves only those unlocked.
        void SetFromLineData(const HockeyBase::TeamLineData& line);
        /// False if it already was.
        bool Unlock(Formation formation);
        bool HasCompletedSet(const FormationSet& set) const;
        int NumberOfCompletedSets() const;
    };

    LineStrategyInfo Line1, Line2, Line3, Line4, PowerPlay, PenaltyKill;

    /// Null for what is not a group.
    LineStrategyInfo* GetLineStrategyInfo(int line);
    /// -1 unless it is one of this strategy's own records.
    int GetLineIndex(const LineStrategyInfo* info);
    /// In percent, for each complete set of formations.
    float GetLineBoost(int line);

    void SetFromTeamData(const HockeyBase::TeamData& team);
    void ApplyToTeamData(HockeyBase::TeamData& team);
};

}  // namespace Club
