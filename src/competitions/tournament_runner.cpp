/*
 * Starts, restores, advances and ends competitions, and decides when a match may be played. A
 * definition creates a competition, which becomes the active one held by ChampionshipManager; it
 * is then loaded, or set up after a team is chosen. The runner also keeps a pointer to each mode,
 * and these must refer to the same object as the active slot when that mode is active, or progress
 * would split between two copies. Playing checks the stage, the fixture and the energy in that
 * order before the match loader is called. The debug results skip the match, write a score to the
 * user's fixture and advance.
 */
#include "competitions/tournament_runner.h"

#include <typeinfo>

#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/match_loader.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/energy/energy_controller.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "sdk/core/data_object_manager.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

using Championship::MatchLoader;
using Shell::DebugOption;
using Shell::DebugOptions;

using Economy::EnergyController;

namespace Championship {

using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;
namespace Log = Engine::Log;

ENGINE_TYPE(TournamentRunner::ButtonSettings)
    .ValueType()
    .Field("TournamentData", &TournamentRunner::ButtonSettings::TournamentData)
    .Field("HubMenu", &TournamentRunner::ButtonSettings::HubMenu)
    .Field("TeamSelectionMenu", &TournamentRunner::ButtonSettings::TeamSelectionMenu)
    .Field("MainMenuPanel", &TournamentRunner::ButtonSettings::MainMenuPanel);

ENGINE_TYPE(TournamentRunner, Engine::Component)
    .Field("FranchiseMode", &TournamentRunner::FranchiseMode)
    .Field("OnlineGameMode", &TournamentRunner::OnlineGameMode)
    .Field("PlayOffModeSettings", &TournamentRunner::PlayOffModeSettings)
    .Field("WinterGamesModeSettings", &TournamentRunner::WinterGamesModeSettings)
    .Field("FrontEndNavigation", &TournamentRunner::FrontEndNavigation)
    .Field("EnergyStore", &TournamentRunner::EnergyStore)
    .Method("OnStartLeagueClicked", &TournamentRunner::OnStartLeagueClicked)
    .Method("OnStartOnlineClicked", &TournamentRunner::OnStartOnlineClicked)
    .Method("OnStartPlayOffsClicked", &TournamentRunner::OnStartPlayOffsClicked)
    .Method("OnStartWinterGamesClicked", &TournamentRunner::OnStartWinterGamesClicked)
    .Method("OnTournamentPlayClicked", &TournamentRunner::OnTournamentPlayClicked)
    .Method("GoIntoGame", &TournamentRunner::GoIntoGame)
    .Method("GoIntoTutorialGame", &TournamentRunner::GoIntoTutorialGame)
    .Method("AdvanceTournament", &TournamentRunner::AdvanceTournament)
    .Method("OnQuitClick", &TournamentRunner::OnQuitClick)
    .Method("OnNoChampionshipClicked", &TournamentRunner::OnNoChampionshipClicked)
    .Method("OnMagicButtonClicked", &TournamentRunner::OnMagicButtonClicked)
    .Method("OnWinClicked", &TournamentRunner::OnWinClicked)
    .Method("OnHomeWinClicked", &TournamentRunner::OnHomeWinClicked)
    .Method("OnAwayWinClicked", &TournamentRunner::OnAwayWinClicked)
    .Method("OnLoseClicked", &TournamentRunner::OnLoseClicked)
    .Method("OnDrawClicked", &TournamentRunner::OnDrawClicked);

namespace {

using DataObjects = Tolvane::Cloud::CloudSaveData::DataObjectManager;

// Returns a reference so that callers can replace the active competition through it. The manager
// must exist, so test HasActive or the instance first.
std::shared_ptr<ChampionshipBase>& Active() {
    return ChampionshipManager::Instance()->ActiveChampionship;
}

bool HasActive() {
    return ChampionshipManager::Instance() && Active();
}

// Passing null leaves no competition active; without a manager the call does nothing.
void MakeActive(const std::shared_ptr<ChampionshipBase>& championship) {
    if (ChampionshipManager::Instance()) Active() = championship;
}

/// Results for the testers, recorded without playing.
DebugOption Result(const char* name, int sort, void (TournamentRunner::*record)()) {
    // The runner is looked up at the press and not captured, because the options are registered
    // during static initialisation, before there is a runner to hold.
    return {.category = "Competitions", .name = name, .sort = sort, .press = [record] {
                if (TournamentRunner* runner = TournamentRunner::Instance()) (runner->*record)();
            }};
}

const DebugOptions::Registration kResultOptions({
    Result("Win Next Match", 0, &TournamentRunner::OnWinClicked),
    Result("Lose Next Match", 1, &TournamentRunner::OnLoseClicked),
    Result("Draw Next Match", 2, &TournamentRunner::OnDrawClicked),
    Result("Home Side Wins", 3, &TournamentRunner::OnHomeWinClicked),
    Result("Away Side Wins", 4, &TournamentRunner::OnAwayWinClicked),
    Result("Magic Button", 5, &TournamentRunner::OnMagicButtonClicked),
    Result("Quit Competition", 6, &TournamentRunner::OnQuitClick),
});

}  // namespace

// Reloaded save data makes the competitions in memory out of date, so they are all read again.
void TournamentRunner::OnCreateService() {
    DataObjects::OnDataObjectsReloaded().Add(this, &TournamentRunner::ClearAndReloadChampionships);
}

// The kept runner holds on to its competitions and definitions; only references into the menu
// scene are taken from the newcomer.
void TournamentRunner::OnSuperseded(TournamentRunner& kept) {
    // The menu scene comes again after every match, with fresh screens for the kept runner.
    kept.FrontEndNavigation = FrontEndNavigation;
    kept.EnergyStore = EnergyStore;
    kept.PlayOffModeSettings.TeamSelectionMenu = PlayOffModeSettings.TeamSelectionMenu;
    kept.WinterGamesModeSettings.TeamSelectionMenu = WinterGamesModeSettings.TeamSelectionMenu;
}

// Pairs with OnCreateService; a subscription left behind would call into a destroyed runner.
void TournamentRunner::OnDestroy() {
    DataObjects::OnDataObjectsReloaded().Remove(this);
}

// Runs its start-up work once, but tries again each frame until the championship manager exists.
void TournamentRunner::Update() {
    if (_initialized || !ChampionshipManager::Instance()) return;
    FranchiseTeamManager* club = FranchiseTeamManager::Instance();
    // The league is started here only after the franchise has been created, or when tutorials are
    // turned off, and only if none is held yet.
    if (club && !_league &&
        (club->GetFranchise().Tutorials().HasEventFired(TutorialEvents::kFranchiseCreated) ||
         club->DisableTutorials)) {
        Log::Info("Creating tournament");
        OnStartLeagueClicked();
        _initialized = true;
    }
    // With nothing active, a league already held takes the slot, and is made active before it is
    // prepared.
    if (!Active()) {
        if (_league) {
            Active() = _league;
            _league->MatchPrepare();
        }
        _initialized = true;
    }
}

// Null covers a missing definition, a competition of another kind and a failed load, so callers
// need just one test. The result is neither made active nor prepared.
TournamentRunner::Mode TournamentRunner::LoadMode(const ButtonSettings& settings) const {
    if (!settings.TournamentData) return nullptr;
    auto mode = std::dynamic_pointer_cast<HockeyChampionshipBase>(
        settings.TournamentData->CreateChampionship());
    if (!mode || !mode->Load(std::nullopt)) return nullptr;
    return mode;
}

TournamentRunner::Mode TournamentRunner::ActiveOfKind(const ButtonSettings& settings) const {
    if (!HasActive() || !settings.TournamentData) return nullptr;
    const ChampionshipData* definition = Active()->GetSettings();
    const ChampionshipData& wanted = *settings.TournamentData;
    // Compares the exact types of the definitions, not the objects, so a competition made from
    // another instance of the same definition type still matches, while one from a derived type
    // does not.
    if (!definition || typeid(*definition) != typeid(wanted)) return nullptr;
    return std::dynamic_pointer_cast<HockeyChampionshipBase>(Active());
}

// Refreshes the kept pointer of each mode from its save. The franchise is loaded or created first,
// ahead of the league.
void TournamentRunner::LoadTournaments() {
    if (FranchiseTeamManager* club = FranchiseTeamManager::Instance())
        club->LoadOrCreateFranchise();
    const auto keep = [this](const ButtonSettings& settings, Mode& kept) {
        // The load also tests whether there is a save: when it fails the mode is forgotten, even
        // if one of its kind is active.
        Mode loaded = LoadMode(settings);
        if (!loaded) {
            kept = nullptr;
            return;
        }
        // The active object is preferred to the copy just loaded, which is dropped. Keeping the
        // copy would leave two versions of one competition.
        if (Mode active = ActiveOfKind(settings)) {
            kept = active;
            return;
        }
        kept = loaded;
        kept->MatchPrepare();
    };
    Mode league;
    keep(FranchiseMode, league);
    // The league is kept under its own type, so it passes through a local; a competition of
    // another type becomes null here.
    _league = std::dynamic_pointer_cast<FranchiseLeague>(league);
    keep(OnlineGameMode, _online);
    keep(PlayOffModeSettings, _playoffs);
    if (WinterGamesModeSettings.TournamentData) keep(WinterGamesModeSettings, _winterGames);
}

void TournamentRunner::ClearAndReloadChampionships() {
    _league = nullptr;
    _online = _playoffs = _winterGames = nullptr;
    // Must come before LoadTournaments, which would otherwise find the old active object and keep
    // it in place of the reloaded one.
    MakeActive(nullptr);
    LoadTournaments();
    if (_league) {
        MakeActive(_league);
        // LoadTournaments prepared the league while nothing was active; this repeats it with the
        // league in the active slot.
        _league->MatchPrepare();
    }
    for (const Mode& mode : {_online, _playoffs, _winterGames}) {
        if (mode) mode->MatchPrepare();
    }
}

void TournamentRunner::StartMode(const char* name, const ButtonSettings& settings, Mode& kept) {
    Log::Info(name);
    OnModeClicked(settings);
    // Reads back what OnModeClicked made active, so the kept pointer and the active slot share one
    // object. Without a definition it becomes null.
    kept = ActiveOfKind(settings);
}

void TournamentRunner::OnStartLeagueClicked() {
    Mode league;
    StartMode("Franchise mode", FranchiseMode, league);
    _league = std::dynamic_pointer_cast<FranchiseLeague>(league);
}

void TournamentRunner::OnStartOnlineClicked() {
    StartMode("Online mode", OnlineGameMode, _online);
}

void TournamentRunner::OnStartPlayOffsClicked() {
    StartMode("Playoff mode", PlayOffModeSettings, _playoffs);
}

void TournamentRunner::OnStartWinterGamesClicked() {
    StartMode("Winter Games mode", WinterGamesModeSettings, _winterGames);
}

// Ends in one of three ways: no save leads to defaults and team selection, a save not yet started
// leads to team selection alone, and a started one is prepared for its next match.
void TournamentRunner::OnModeClicked(const ButtonSettings& modeSettings) {
    if (!modeSettings.TournamentData) return Log::Info("Definition not found");
    const std::shared_ptr<ChampionshipBase> mode =
        modeSettings.TournamentData->CreateChampionship();
    // Active before anything else: simulating a round looks its teams up in the active competition.
    MakeActive(mode);
    if (!mode->Load(std::nullopt)) {
        // Defaults go in before team selection, because with no menu GoToTeamSelect picks a team
        // and sets the competition up at once.
        InitializeChampionship(*mode);
        return GoToTeamSelect(modeSettings.TeamSelectionMenu, modeSettings.TournamentData);
    }
    if (!mode->HasChampionshipStarted())
        return GoToTeamSelect(modeSettings.TeamSelectionMenu, modeSettings.TournamentData);
    Log::Info("Loaded. Your team: {}", GetTeamName(mode->GetUserTeamId()));
    mode->MatchPrepare();
}

void TournamentRunner::GoToTeamSelect(Engine::Ref<Engine::SceneObject> teamSelectMenu,
                                      const std::shared_ptr<ChampionshipData>& /*modeData*/) {
    // With no screen to ask on, a random team is taken, and -1 says that no opponent was chosen.
    if (!teamSelectMenu || !FrontEndNavigation)
        return SetTeamSelected(Championship::kTeamIdRandom, -1);
    FrontEndNavigation->NavigateForward(teamSelectMenu);
}

// The team must be set before SetUpAndGoToHub, which sets up the championship and saves it.
void TournamentRunner::SetTeamSelected(int teamId, int playNowOpponentTeamId) {
    if (!HasActive()) return;
    Active()->SetUserTeamId(teamId);
    if (playNowOpponentTeamId != -1) Active()->SetPlayNowOpponentTeamId(playNowOpponentTeamId);
    SetUpAndGoToHub();
}

void TournamentRunner::SetUpAndGoToHub() {
    if (HasActive()) {
        const std::shared_ptr<ChampionshipBase> mode = Active();
        // The order matters: the championship is set up, then its match prepared, and only then
        // saved, so the save holds the finished state.
        mode->SetupChampionship();
        mode->MatchPrepare();
        mode->Save(std::nullopt);
    }
    GoToHub(nullptr, false);
}

// A null menu leaves the user on the current screen.
void TournamentRunner::GoToHub(Engine::Ref<Engine::SceneObject> hubMenu, bool /*fromTeamSelect*/) {
    if (!hubMenu) return Log::Info("Hub");
    if (FrontEndNavigation) FrontEndNavigation->NavigateForward(hubMenu);
}

// The defaults go first so that they cannot undo the two settings after them.
void TournamentRunner::InitializeChampionship(ChampionshipBase& championship) {
    championship.SetDefaults();
    championship.SetChampMode(true);
    championship.SetUserTeamId(Championship::kTeamIdRandom);
}

void TournamentRunner::SetTournamentSelected(const std::shared_ptr<ChampionshipData>& definition) {
    if (!definition) return;
    const std::shared_ptr<ChampionshipBase> mode = definition->CreateChampionship();
    MakeActive(mode);
    mode->Load(std::nullopt);
    InitializeChampionship(*mode);
}

void TournamentRunner::OnTournamentPlayClicked() {
    if (!HasActive()) return;
    // A stage without a match moves on at once and costs no energy.
    if (Active()->IsNonMatchStage()) return AdvanceTournament();
    // Continue is offered before every match; without an opponent there is nothing to start, and
    // nothing may be spent.
    if (!Active()->GetUserFixture()) return Log::Info("There is no match to play.");
    if (CheckEnergy()) GoIntoGame();
}

bool TournamentRunner::IsEnergyConsumingGameMode() const {
    const auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    return mode && mode->UsesEnergy();
}

// Only asks whether a game can be played; the energy is spent in GoIntoGame. In a mode that uses
// energy, a missing controller counts as none left, so the shop popup is tried and play is
// refused.
bool TournamentRunner::CheckEnergy() {
    if (!IsEnergyConsumingGameMode()) return true;
    const EnergyController* energy = EnergyController::Instance();
    if (energy && energy->CanPlayGame()) return true;
    ShowRelevantLockedShopPopup();
    return false;
}

void TournamentRunner::GoIntoGame() {
    MatchLoader* loader = MatchLoader::Instance();
    // Leaving here without a loader also means that no energy is spent on a match that cannot
    // start.
    if (!loader) return;
    loader->PlayMatch();
    if (const EnergyController* energy = EnergyController::Instance();
        energy && IsEnergyConsumingGameMode())
        energy->PlayGame();
}

void TournamentRunner::GoIntoTutorialGame() {
    if (MatchLoader* loader = MatchLoader::Instance()) loader->PlayTutorialMatch();
}

void TournamentRunner::ShowRelevantLockedShopPopup() {
    if (EnergyStore && FrontEndNavigation) FrontEndNavigation->PopupShow(EnergyStore);
}

void TournamentRunner::AdvanceTournament() {
    if (!HasActive()) return;
    // An ended competition has no next stage, so advancing it deletes it and reloads the others.
    if (Active()->HasChampionshipEnded()) return OnQuitClick();
    // Holds its own share of the competition, so the object survives for MatchPrepare even if
    // advancing replaces the active one.
    const std::shared_ptr<ChampionshipBase> mode = Active();
    ChampionshipManager::Instance()->AdvanceTournament();
    mode->MatchPrepare();
}

// Deletes first, then empties the slot, then reloads. An object still in the slot could otherwise
// be picked up again as the kept one.
void TournamentRunner::OnQuitClick() {
    if (!HasActive()) return;
    Active()->Delete(std::nullopt);
    Active() = nullptr;
    LoadTournaments();
}

// Only empties the active slot; the kept competitions and their saves are untouched.
void TournamentRunner::OnNoChampionshipClicked() {
    MakeActive(nullptr);
    Log::Info("Single Match mode");
}

std::string TournamentRunner::GetTeamName(int id) {
    if (auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>())
        return mode->GetTeamName(id);
    return ChampionshipManager::GetTeamName(id);
}

// Scores are given from the user's side, whichever team is at home. It advances even when the user
// has no fixture, so a round can be passed without a result.
void TournamentRunner::RecordDebugResult(int user, int other) {
    if (!HasActive()) return;
    if (Fixture* fixture = Active()->GetUserFixture()) {
        MatchUserResult result;
        result.Teams[MatchUserResult::User].Score = user;
        result.Teams[MatchUserResult::Other].Score = other;
        if (!fixture->SetYourMatchResult(result)) {
            // A refused score is tried once more with a goal added to the leader, or to the user
            // when level: 1-1 becomes 2-1 and 0-1 becomes 0-2.
            ++result.Teams[user >= other ? MatchUserResult::User : MatchUserResult::Other].Score;
            fixture->SetYourMatchResult(result);
        }
    }
    AdvanceTournament();
}

void TournamentRunner::OnWinClicked() {
    if (!HasActive()) return;
    // The club hears of the match before the result is recorded, since recording also advances the
    // competition.
    if (FranchiseTeamManager* club = FranchiseTeamManager::Instance()) club->OnMatchEnded(nullptr);
    RecordDebugResult(1, 0);
}

void TournamentRunner::OnHomeWinClicked() {
    const Fixture* fixture = HasActive() ? Active()->GetUserFixture() : nullptr;
    // Turns a home win into the user's view: 1-0 when the user is at home, 0-1 when away. With no
    // fixture the score goes unused and the competition just advances.
    const bool userAtHome = !fixture || fixture->IsMatchFirstTeamYours();
    RecordDebugResult(userAtHome ? 1 : 0, userAtHome ? 0 : 1);
}

void TournamentRunner::OnAwayWinClicked() {
    const Fixture* fixture = HasActive() ? Active()->GetUserFixture() : nullptr;
    const bool userAway = fixture && !fixture->IsMatchFirstTeamYours();
    RecordDebugResult(userAway ? 1 : 0, userAway ? 0 : 1);
}

void TournamentRunner::OnLoseClicked() {
    RecordDebugResult(0, 1);
}

void TournamentRunner::OnDrawClicked() {
    RecordDebugResult(1, 1);
}

// Maps 1 to a win, 2 to a defeat and 3 to a draw; other codes record nothing and do not advance.
void TournamentRunner::OnSceneLoadedEvent(int exitCode) {
    switch (exitCode) {
        case 1: return OnWinClicked();
        case 2: return OnLoseClicked();
        case 3: return OnDrawClicked();
        default: return;
    }
}

// Takes the league one step on with each press: start, quit when ended, advance through a stage
// without a match, or win the next match.
void TournamentRunner::OnMagicButtonClicked() {
    Log::Info("Magic button clicked.");
    // The steps below act on the active competition, so the league must hold the slot first, or
    // another mode would be advanced or deleted.
    if (_league) MakeActive(_league);
    if (!_league) {
        Log::Info("Start");
        return OnStartLeagueClicked();
    }
    // Tested before the stage, so an ended league is quit whatever stage it reports.
    if (_league->HasChampionshipEnded()) {
        Log::Info("Quit");
        return OnQuitClick();
    }
    if (_league->IsNonMatchStage()) {
        Log::Info("Advance");
        return AdvanceTournament();
    }
    Log::Info("Win");
    OnWinClicked();
}

}  // namespace Championship
