#pragma once

#include "competitions/framework/championship_data.h"

namespace Club {
class TeamList;
}  // namespace Club

namespace Championship {

/// The base of the hockey modes' definitions.
class HockeyChampionshipData : public Championship::ChampionshipData {
public:
    std::shared_ptr<Club::TeamList> EligibleTeams;

    std::shared_ptr<Championship::Fixture> CreateFixture() const override;
    std::shared_ptr<Championship::FixtureResultTeam> CreateFixtureResultTeam() const override;
    int GetNumberOfEligibleTeams() const override;
    int GetEligibleTeamId(int index) const override;
    std::shared_ptr<Championship::ITeamData> GetEligibleTeamById(int teamId) const override;
};

}  // namespace Championship
