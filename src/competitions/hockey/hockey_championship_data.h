/*
 * Adds a list of teams to a competition's definition and overrides the factory and lookup calls to
 * use hockey types and that list.
 */
#pragma once

#include "competitions/framework/championship_data.h"

namespace Club {
class TeamList;
}  // namespace Club

namespace Championship {

/// The base of the hockey modes' definitions.
class HockeyChampionshipData : public ChampionshipData {
public:
    // May be null, which counts as no teams.
    std::shared_ptr<Club::TeamList> EligibleTeams;

    std::shared_ptr<Fixture> CreateFixture() const override;
    std::shared_ptr<FixtureResultTeam> CreateFixtureResultTeam() const override;
    int GetNumberOfEligibleTeams() const override;
    int GetEligibleTeamId(int index) const override;
    std::shared_ptr<ITeamData> GetEligibleTeamById(int teamId) const override;
};

}  // namespace Championship
