#pragma once

#include "engine/scene/service.h"

/// Loads the club as the game starts and whenever the user's data is replaced, and starts matches
/// for the menus.
class TournamentRunner : public Engine::Service<TournamentRunner> {
public:
    void LoadTournaments();
    void ClearAndReloadChampionships();

    void GoIntoGame();
    void GoIntoTutorialGame();

private:
    void OnCreateService() override;
    void OnEnable() override { LoadTournaments(); }
};
