#pragma once

#include <memory>
#include <string>

#include "engine/scene/service.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Championship {

class FranchiseLeague;
class HockeyChampionshipBase;
class ChampionshipBase;
class ChampionshipData;

/// Owns the four modes (franchise league, online league, play-offs, winter games): builds each from
/// its definition, loads its progress, makes one the active competition when the user opens it, and
/// starts the user's next match through the energy gate.
class TournamentRunner : public Engine::Service<TournamentRunner> {
public:
    using Mode = std::shared_ptr<HockeyChampionshipBase>;

    /// How the menus reach one mode.
    struct ButtonSettings {
        std::shared_ptr<ChampionshipData> TournamentData;
        Engine::Ref<Engine::SceneObject> HubMenu, TeamSelectionMenu, MainMenuPanel;
    };

    ButtonSettings FranchiseMode, OnlineGameMode, PlayOffModeSettings, WinterGamesModeSettings;
    Engine::Ref<Shell::MenuNavigation> FrontEndNavigation;
    /// Opened when a mode that costs energy has too little of it.
    Engine::Ref<Engine::SceneObject> EnergyStore;

    // The kept modes; each may be null.
    std::shared_ptr<FranchiseLeague> GetLeague() const { return _league; }
    Mode GetOnline() const { return _online; }
    Mode GetPlayOffs() const { return _playoffs; }
    Mode GetWinterGames() const { return _winterGames; }

    /// Loads the club, then builds and loads every mode.
    void LoadTournaments();
    /// After the cloud save has been replaced: forgets every mode, loads them again, and makes the
    /// franchise league the active competition.
    void ClearAndReloadChampionships();

    // The hub's buttons.
    void OnStartLeagueClicked();
    void OnStartOnlineClicked();
    void OnStartPlayOffsClicked();
    void OnStartWinterGamesClicked();
    /// Makes the mode active: a saved run resumes, a new one goes to team selection.
    void OnModeClicked(const ButtonSettings& modeSettings);
    void GoToTeamSelect(Engine::Ref<Engine::SceneObject> teamSelectMenu,
                        const std::shared_ptr<ChampionshipData>& modeData);
    /// The team-select screen's answer; -1 for no chosen opponent.
    void SetTeamSelected(int teamId, int playNowOpponentTeamId);
    void SetUpAndGoToHub();
    void GoToHub(Engine::Ref<Engine::SceneObject> hubMenu, bool fromTeamSelect);
    static void InitializeChampionship(ChampionshipBase& championship);
    void SetTournamentSelected(const std::shared_ptr<ChampionshipData>& definition);

    // The road into a match.
    /// The squad screen's continue: advances a stage without a match, or plays the user's fixture
    /// if there is one and the energy allows it.
    void OnTournamentPlayClicked();
    /// True if the active mode costs no energy or there is enough; otherwise opens the energy shop.
    bool CheckEnergy();
    bool IsEnergyConsumingGameMode() const;
    /// Plays the user's fixture, and only then spends the energy.
    void GoIntoGame();
    void GoIntoTutorialGame();
    void ShowRelevantLockedShopPopup();
    /// Quits a finished competition; otherwise plays out the round and prepares the next.
    void AdvanceTournament();
    /// Deletes the active competition's progress and loads the modes afresh.
    void OnQuitClick();
    void OnNoChampionshipClicked();
    static std::string GetTeamName(int id);

    // Debug controls: results recorded without playing.
    void OnMagicButtonClicked();
    void OnWinClicked();
    void OnHomeWinClicked();
    void OnAwayWinClicked();
    void OnLoseClicked();
    void OnDrawClicked();
    /// 1 a win, 2 a loss, 3 a draw.
    void OnSceneLoadedEvent(int exitCode);

private:
    void OnCreateService() override;
    void OnSuperseded(TournamentRunner& kept) override;
    void OnEnable() override { LoadTournaments(); }
    void Update() override;
    void OnDestroy() override;

    /// Null if it has no definition or no stored progress.
    Mode LoadMode(const ButtonSettings& settings) const;
    /// The active competition if it was made from this definition's kind.
    Mode ActiveOfKind(const ButtonSettings& settings) const;
    void StartMode(const char* name, const ButtonSettings& settings, Mode& kept);
    /// The user scores `user`, the opponent `other`; a score that may not stand gets one more goal
    /// for the side that scored.
    void RecordDebugResult(int user, int other);

    std::shared_ptr<FranchiseLeague> _league;
    Mode _online, _playoffs, _winterGames;
    bool _initialized = false;
};

}  // namespace Championship
