#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/framework/championship_data.h"

/// A small league that shows the framework in use without the hockey layer. Its scene is
/// "ExampleChampionship"; the game itself never calls it.
namespace Championship::Example {

class ExampleTeamData : public Engine::Asset, public ITeamData {
public:
    int TeamId = 0;
    std::string FullName, ShortName;

    int GetTeamId() const override { return TeamId; }
    std::string GetName() const override { return FullName; }
};

class ExampleTeamList : public Engine::Asset {
public:
    std::vector<std::shared_ptr<ExampleTeamData>> Teams;

    std::shared_ptr<ExampleTeamData> FindTeamById(int teamId) const;
    /// Removes the empty entries.
    void Clean() { std::erase(Teams, nullptr); }
    void OnLoaded() override { Clean(); }
};

class ExampleChampionshipData : public ChampionshipData {
public:
    std::shared_ptr<ExampleTeamList> EligibleTeams;

    int GetNumberOfEligibleTeams() const override;
    int GetEligibleTeamId(int index) const override;
    std::shared_ptr<ITeamData> GetEligibleTeamById(int teamId) const override;
};

class ExampleLeagueDefinition : public ExampleChampionshipData {
public:
    std::shared_ptr<ExampleTeamList> StartingTeams;
    int TimesToPlay = 2;

    int NumberOfTeams() const {
        return StartingTeams ? static_cast<int>(StartingTeams->Teams.size()) : 0;
    }
    std::shared_ptr<ChampionshipBase> CreateChampionship() override;
};

}  // namespace Championship::Example
