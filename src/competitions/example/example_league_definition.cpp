/*
 * Describes the sample league's asset types to the engine and answers questions about the eligible
 * teams, treating a missing list as an empty one. A definition also creates the league that plays
 * by it.
 */
#include "competitions/example/example_league_definition.h"

#include <algorithm>

#include "competitions/example/example_league.h"
#include "engine/core/type_table.h"

namespace Championship::Example {

ENGINE_TYPE(ExampleTeamData, Engine::Asset)
    .Field("TeamId", &ExampleTeamData::TeamId)
    .Field("FullName", &ExampleTeamData::FullName)
    .Field("ShortName", &ExampleTeamData::ShortName);

ENGINE_TYPE(ExampleTeamList, Engine::Asset).Field("Teams", &ExampleTeamList::Teams);

ENGINE_TYPE(ExampleChampionshipData, ChampionshipData)
    .Field("EligibleTeams", &ExampleChampionshipData::EligibleTeams);

ENGINE_TYPE(ExampleLeagueDefinition, ExampleChampionshipData)
    .Field("StartingTeams", &ExampleLeagueDefinition::StartingTeams)
    .Field("TimesToPlay", &ExampleLeagueDefinition::TimesToPlay);

std::shared_ptr<ExampleTeamData> ExampleTeamList::FindTeamById(int teamId) const {
    const auto found = std::ranges::find(Teams, teamId, &ExampleTeamData::TeamId);
    return found == Teams.end() ? nullptr : *found;
}

int ExampleChampionshipData::GetNumberOfEligibleTeams() const {
    return EligibleTeams ? static_cast<int>(EligibleTeams->Teams.size()) : 0;
}

// The range test also covers a missing list, whose count is 0, so the pointer is not touched in
// that case.
int ExampleChampionshipData::GetEligibleTeamId(int index) const {
    if (index < 0 || index >= GetNumberOfEligibleTeams()) return Championship::kTeamIdRandom;
    return EligibleTeams->Teams[index]->TeamId;
}

std::shared_ptr<ITeamData> ExampleChampionshipData::GetEligibleTeamById(int teamId) const {
    return EligibleTeams ? EligibleTeams->FindTeamById(teamId) : nullptr;
}

// The league shares ownership of this definition, which must therefore already be held by a
// shared_ptr; otherwise shared_from_this throws. The cast needs no check because the object is of
// this class.
std::shared_ptr<ChampionshipBase> ExampleLeagueDefinition::CreateChampionship() {
    return std::make_shared<ExampleLeague>(
        std::static_pointer_cast<ExampleLeagueDefinition>(shared_from_this()));
}

}  // namespace Championship::Example
