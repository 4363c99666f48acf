#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competitions/hockey/hockey_championship_data.h"

namespace Championship {

/// The winter games' definition. Its list of teams is also their seeding, best first.
class WinterGamesModeDefinition : public HockeyChampionshipData {
public:
    std::vector<std::string> GroupNameKeys;  ///< the three groups, then the table of all
    std::vector<std::string> RoundNameKeys;  ///< by round of the mode
    int NumberOfPreferredEntrants = 12;      ///< from the head of the list; at most 12
    std::vector<std::string> Stadiums;       ///< scenes

    std::string GetGroupName(int group) const;
    /// None without a term for the round.
    std::optional<std::string> GetRoundName(int round) const;
    std::shared_ptr<ChampionshipBase> CreateChampionship() override;
};

}  // namespace Championship
