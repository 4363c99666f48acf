/*
 * Supplies the hockey kinds of fixture and result, and answers questions about eligible teams from
 * one list that may be null.
 */
#include "competitions/hockey/hockey_championship_data.h"

#include "club/team_list.h"
#include "competitions/hockey/hockey_fixture.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(HockeyChampionshipData, ChampionshipData)
    .Field("EligibleTeams", &HockeyChampionshipData::EligibleTeams);

std::shared_ptr<Fixture> HockeyChampionshipData::CreateFixture() const {
    return std::make_shared<HockeyFixture>(*this);
}

std::shared_ptr<FixtureResultTeam> HockeyChampionshipData::CreateFixtureResultTeam() const {
    return std::make_shared<HockeyResultTeam>();
}

int HockeyChampionshipData::GetNumberOfEligibleTeams() const {
    return EligibleTeams ? static_cast<int>(EligibleTeams->Teams.size()) : 0;
}

int HockeyChampionshipData::GetEligibleTeamId(int index) const {
    // A missing list counts as zero teams, so this test also keeps the next line from reading
    // through null. With 30 teams, index 29 is the last that gives a team's id.
    if (index < 0 || index >= GetNumberOfEligibleTeams()) return Championship::kTeamIdRandom;
    return EligibleTeams->Teams[index]->TeamId;
}

std::shared_ptr<ITeamData> HockeyChampionshipData::GetEligibleTeamById(int teamId) const {
    return EligibleTeams ? EligibleTeams->FindTeamById(teamId) : nullptr;
}

}  // namespace Championship
