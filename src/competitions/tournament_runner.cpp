#include "competitions/tournament_runner.h"

#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "engine/core/type_table.h"
#include "sdk/core/data_object_manager.h"
#include "shell/match_loader.h"

ENGINE_TYPE(TournamentRunner, Engine::Component)
    .Method("GoIntoGame", &TournamentRunner::GoIntoGame)
    .Method("GoIntoTutorialGame", &TournamentRunner::GoIntoTutorialGame);

void TournamentRunner::OnCreateService() {
    Tolvane::Cloud::CloudSaveData::DataObjectManager::OnDataObjectsReloaded().Add(
        this, &TournamentRunner::ClearAndReloadChampionships);
}

void TournamentRunner::LoadTournaments() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->LoadOrCreateFranchise();
}

void TournamentRunner::ClearAndReloadChampionships() {
    if (auto* championships = Championship::ChampionshipManager::Instance())
        championships->ActiveChampionship = nullptr;
    LoadTournaments();
}

void TournamentRunner::GoIntoGame() {
    if (MatchLoader* loader = MatchLoader::Instance()) loader->PlayMatch();
}

void TournamentRunner::GoIntoTutorialGame() {
    if (MatchLoader* loader = MatchLoader::Instance()) loader->PlayTutorialMatch();
}
