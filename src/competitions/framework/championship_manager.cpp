/*
 * Moves the active competition on after a match and answers questions that any mode may ask, such
 * as a team's name. The competition itself does the work; this component only holds it and fixes
 * the order of the calls.
 */
#include "competitions/framework/championship_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"

namespace Championship {

ENGINE_TYPE(ChampionshipManager, Engine::Component);

ENGINE_TYPE(ChampionshipManager::SelectionOneTeam)
    .StoredAs("Championship.ChampionshipManager+SelectionOneTeam")
    .ValueType()
    .Field("SelectedTeamId", &ChampionshipManager::SelectionOneTeam::SelectedTeamId)
    .Field("Speed", &ChampionshipManager::SelectionOneTeam::Speed);

int ChampionshipManager::GetGlobalRandom(int min, int max) {
    // Range leaves out its upper end, hence the added one: for 1 to 6 it is asked for 1 to 7.
    return Engine::Random::Range(min, max + 1);
}

std::string ChampionshipManager::GetTeamName(int teamId) {
    // With no active competition, or no team for the id, the name is the translated placeholder,
    // or failing that its key.
    if (const auto team = Active() ? Active()->GetEligibleTeamById(teamId) : nullptr)
        return team->GetName();
    const std::string unknown = Engine::Localization::Translate(kUnknownTeamNameKey);
    return unknown.empty() ? std::string(kUnknownTeamNameKey) : unknown;
}

void ChampionshipManager::AdvanceTournament() {
    // Held, since finishing a round may make another competition the active one.
    const std::shared_ptr<ChampionshipBase> championship = ActiveChampionship;
    if (!championship || championship->HasChampionshipEnded()) return;
    championship->OnRoundComplete();
    Engine::Log::Info("Save after match.");
    // Saving comes before MatchPrepare, so the saved state is that of the finished round.
    championship->Save(std::nullopt);
    championship->MatchPrepare();
}

}  // namespace Championship
