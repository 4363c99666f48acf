#pragma once

#include <memory>
#include <vector>

#include "club/hockey_team_data.h"

namespace Club {

/// A list of teams. That of all teams is the database from which every card is made.
class TeamList : public Engine::Asset {
public:
    std::vector<std::shared_ptr<HockeyTeamData>> Teams;

    std::shared_ptr<HockeyTeamData> FindTeamById(int teamId) const;
    /// Removes the empty entries.
    void Clean() { std::erase(Teams, nullptr); }
    void OnLoaded() override { Clean(); }
};

}  // namespace Club
