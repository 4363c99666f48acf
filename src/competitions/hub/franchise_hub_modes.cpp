/*
 * Each play button asks the tournament runner for its mode, starts the mode if it has not begun,
 * and otherwise makes it the active championship before any screen opens. Code after that step
 * reads the championship back from the manager, so the mode has to be made active first. A stage
 * without a match is advanced instead of played. The tab callbacks record the selected tab, and
 * the stage reads it to choose whose next fixture to show. The last fixture and mode shown are
 * remembered, so repeated calls do not dress the stage again.
 */
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/screens/team_management.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/hub/hub_online_league.h"
#include "competitions/hub/mode_buttons.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/modifier.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/characters/menus/title_stage.h"
#include "shell/menus/menu_navigation.h"

// The mode tabs: which is shown, what their play and standings buttons start, and the stage of the
// next match behind them.

using Shell::MenuNavigation;

namespace Championship {

using Club::Franchise;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;

namespace Log = Engine::Log;

namespace {

/// How much of the locked online tab shows through.
constexpr float kLockedTabAlpha = 0.5f;

}  // namespace

ChampionshipManager* FranchiseHub::Championships() {
    return ChampionshipManager::Instance();
}

HubOnlineLeague* FranchiseHub::OnlineLeague() const {
    return OnlinePage ? OnlinePage->GetComponent<HubOnlineLeague>() : nullptr;
}

// A null championship is stored like any other, which leaves nothing active. Without a manager the
// call does nothing.
void FranchiseHub::MakeActive(std::shared_ptr<ChampionshipBase> championship) {
    if (auto* manager = Championships()) manager->ActiveChampionship = std::move(championship);
}

// While the hub is inactive the tab is only stored. An empty value clears the target and leaves
// the selected tab as it was.
void FranchiseHub::SetTargetTab(std::optional<Tab> tab) {
    _targetTab = tab;
    if (Object().IsActiveInHierarchy()) ShowTargetTabIfSet();
}

// The target is not cleared here, so each later call selects the same tab again until SetTargetTab
// changes it.
void FranchiseHub::ShowTargetTabIfSet() {
    if (!_targetTab || !SimpleToggleFranchise) return;
    _selectedTab = *_targetTab;
    const ToggleRef* toggle = nullptr;
    switch (*_targetTab) {
        case Tab::Franchise: toggle = &SimpleToggleFranchise; break;
        case Tab::Playoffs: toggle = &SimpleTogglePlayoffs; break;
        case Tab::Online: toggle = &SimpleToggleOnline; break;
        case Tab::WinterGames: toggle = &SimpleToggleWinterGames; break;
    }
    // The pointer is null only for a value outside the four cases. An empty toggle reference still
    // gives a valid pointer, and the last check catches that.
    if (!toggle) {
        Log::Error("TargetTab set to value not covered in switch");
        _selectedTab = Tab::Franchise;
        toggle = &SimpleToggleFranchise;
    }
    if (*toggle) (*toggle)->SetIsOn(true);
}

// The recorded event keeps the tab open for good: a club at level 1 gets the event, and if it is
// later back at level 0 the event alone still unlocks it.
void FranchiseHub::UnlockOnlineIfDue() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    Franchise* club = FranchiseTeamManager::UserClub();
    const auto league = runner ? runner->GetLeague() : nullptr;
    const bool unlocked =
        club && (club->Tutorials().HasEventFired(TutorialEvents::kOnlineUnlocked) ||
                 (league && league->GetLevel() > 0));
    // `unlocked` can only be true with a club, so the pointer needs no second test. The club is
    // saved only when AddEvent returns true, not on every call.
    if (unlocked && club->Tutorials().AddEvent(TutorialEvents::kOnlineUnlocked)) club->Save();
    // Locked, the tab is dimmed under its padlock but still answers: its page's locked view says
    // that a promotion opens it.
    if (SimpleToggleOnline) {
        if (auto* look = SimpleToggleOnline->Object().GetComponent<Engine::UI::CanvasGroup>())
            look->Alpha = unlocked ? 1.0f : kLockedTabAlpha;
    }
    SetActive(OnlineLocked, !unlocked);
}

// One press takes one step: it starts the league, advances a stage without a match, or opens the
// squad screen. Unlike the play-offs and winter games buttons, it does not ask whether the
// championship has ended before advancing.
void FranchiseHub::OnNextMatchButtonPressed() {
    TournamentRunner* runner = TournamentRunner::Instance();
    if (runner) {
        const auto league = runner->GetLeague();
        if (!league || !league->HasChampionshipStarted()) {
            runner->OnStartLeagueClicked();
            _forceRefresh = true;
            return;
        }
        MakeActive(league);
    }
    auto* manager = Championships();
    auto* active = manager ? manager->ActiveChampionship.get() : nullptr;
    if (active && active->IsNonMatchStage()) {
        manager->AdvanceTournament();
        _forceRefresh = true;
        return;
    }
    GoToTeamManagement();
}

// Both references are tested before the flow begins, so a pre-match flow is never begun without a
// screen to open. OnTeamButtonPressed opens the same screen without a flow.
void FranchiseHub::GoToTeamManagement() {
    if (!MenuNavigation || !TeamManagement) return;
    MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
    MenuNavigation->NavigateForward(TeamManagement);
}

void FranchiseHub::OnPlayOffButtonPressed() {
    TournamentRunner* runner = TournamentRunner::Instance();
    if (runner) {
        const auto playoffs = runner->GetPlayOffs();
        if (!playoffs || !playoffs->HasChampionshipStarted())
            return runner->OnStartPlayOffsClicked();
        MakeActive(playoffs);
    }
    auto* manager = Championships();
    auto* active = manager ? manager->ActiveChampionship.get() : nullptr;
    // Play-offs that have ended are not advanced; the press then only opens the bracket. After an
    // advance the method carries on, so the same press also shows the bracket.
    if (active && active->IsNonMatchStage() && !active->HasChampionshipEnded()) {
        manager->AdvanceTournament();
        _forceRefresh = true;
    }
    if (!MenuNavigation || !PlayOffTreeMenu) return;
    MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
    MenuNavigation->NavigateForward(PlayOffTreeMenu);
}

void FranchiseHub::OnWinterGamesButtonPressed() {
    TournamentRunner* runner = TournamentRunner::Instance();
    if (runner) {
        const auto games = runner->GetWinterGames();
        if (!games || !games->HasChampionshipStarted()) {
            runner->OnStartWinterGamesClicked();
            _forceRefresh = true;
            return;
        }
        MakeActive(games);
    }
    auto* manager = Championships();
    auto* active = manager ? manager->ActiveChampionship.get() : nullptr;
    // Here advancing and opening are alternatives: a press that advances opens no screen, and the
    // next one can.
    if (active && active->IsNonMatchStage() && !active->HasChampionshipEnded()) {
        manager->AdvanceTournament();
        _forceRefresh = true;
    } else if (MenuNavigation) {
        // The standings method begins no flow itself, because its own button also calls it just
        // for looking. The flow is therefore begun here, before it navigates.
        MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        OnStandingsButtonPressedWinterGames();
    }
}

void FranchiseHub::OnNextMatchButtonPressedOnline() {
    HubOnlineLeague* league = OnlineLeague();
    if (!league || !league->IsReady()) return Log::Info("Button not ready yet");
    if (league->IsLocked()) return Log::Info("Online mode is locked");
    if (league->IsOptedIn()) return league->PlayNextMatch();
    ShowPopup(OnlineCompetitionInfoPopup);
}

void FranchiseHub::OnStandingsButtonPressedWinterGames() {
    TournamentRunner* runner = TournamentRunner::Instance();
    const auto games = runner ? runner->GetWinterGames() : nullptr;
    if (!games || !games->HasChampionshipStarted()) return;
    MakeActive(games);
    if (!MenuNavigation) return;
    const bool knockout =
        games->GetStandingsType() == HockeyChampionshipBase::StandingsType::Knockout;
    if (const ObjectRef& menu = knockout ? WinterGamesTreeMenu : StandingsMenu)
        MenuNavigation->NavigateForward(menu);
}

// The championship becomes active even if no screen opens. The tests run in order and a later
// match replaces an earlier one, so the online kind has the last word. Play-offs that have not
// started do not select their bracket.
void FranchiseHub::StandingsButtonPressed(const ObjectRef& source) {
    const ModeButton* button = source ? source->GetComponent<ModeButton>() : nullptr;
    const auto championship = button ? button->GetChampionship() : nullptr;
    if (TournamentRunner::Instance() && championship) MakeActive(championship);
    if (!MenuNavigation || !StandingsMenu || !championship) return;
    const ObjectRef* menu = nullptr;
    if (dynamic_cast<const FranchiseLeague*>(championship.get())) menu = &StandingsMenu;
    if (dynamic_cast<const PlayOffMode*>(championship.get()) &&
        championship->HasChampionshipStarted())
        menu = &PlayOffTreeMenu;
    if (championship->GetModeKind() == Shell::ActiveMode::Kind::OnlineLeague)
        menu = &OnlineStandingsMenu;
    if (menu && *menu) MenuNavigation->NavigateForward(*menu);
}

void FranchiseHub::OnTeamButtonPressed() {
    // The button is the league's: the club's own squad, whichever mode was opened last.
    if (const TournamentRunner* runner = TournamentRunner::Instance())
        MakeActive(runner->GetLeague());
    if (MenuNavigation && TeamManagement) MenuNavigation->NavigateForward(TeamManagement);
}

void FranchiseHub::ShowStage() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    const auto league = runner ? runner->GetLeague() : nullptr;
    if (!league) return;
    if (LeagueName) LeagueName->SetValue(league->GetLeagueName(0, {}));
    if (!Stage) return;
    // The stage shows the next match of the tab in view; a mode not begun has none.
    std::shared_ptr<HockeyChampionshipBase> mode = league;
    switch (_selectedTab) {
        case Tab::Franchise: break;
        case Tab::Online: mode = runner->GetOnline(); break;
        case Tab::Playoffs: mode = runner->GetPlayOffs(); break;
        case Tab::WinterGames: mode = runner->GetWinterGames(); break;
    }
    const auto club = FranchiseTeamManager::Instance()->GetTeamData();
    const Fixture* fixture =
        mode && mode->HasChampionshipStarted() ? mode->GetUserFixture() : nullptr;
    if (!fixture) {
        // Between seasons, or before the mode's first match is drawn: the club on the ice alone.
        constexpr std::pair kNoFixture{-2, -2};
        // The pair {-2, -2} differs from the initial {-1, -1}. On a first call with a null mode,
        // the remembered mode is null too, so only the differing pair lets the club be shown.
        if (_stageFixture == kNoFixture && _stageMode == mode.get()) return;
        _stageFixture = kNoFixture;
        _stageMode = mode.get();
        Stage->ShowAlone(*club);
        return;
    }
    const std::pair ids{fixture->HomeTeamId(), fixture->AwayTeamId()};
    // Ids alone are not enough: teams 3 and 7 may meet in two modes, and changing tabs must still
    // dress the stage anew.
    if (ids == _stageFixture && _stageMode == mode.get()) return;
    // With user id 4, fixture 4-9 makes the user home and 9 the opponent; fixture 9-4 makes the
    // user away, with 9 again the opponent.
    const bool userIsHome = ids.first == mode->GetUserTeamId();
    const auto opponent = std::dynamic_pointer_cast<Club::HockeyTeamData>(
        mode->GetTeamData(userIsHome ? ids.second : ids.first));
    // Leaving before the fixture is remembered lets a later call try again.
    if (!opponent) return;
    // In the play-offs and the winter games the user plays with a lent squad, and wears its kit.
    std::shared_ptr<Club::HockeyTeamData> user;
    if (_selectedTab == Tab::Playoffs || _selectedTab == Tab::WinterGames)
        user = std::dynamic_pointer_cast<Club::HockeyTeamData>(
            mode->GetTeamData(mode->GetUserTeamId()));
    _stageFixture = ids;
    _stageMode = mode.get();
    // The club's own data stands in when no lent squad applies or none was found.
    Stage->Show(user ? *user : *club, *opponent, userIsHome);
}

// Switching off only hides this tab's view and leaves the selection alone, so it does not matter
// whether the old tab's callback or the new one's runs first.
void FranchiseHub::OnToggleChangedFranchise(bool isOn) {
    SetActive(ScrollViewFranchise, isOn);
    if (!isOn) return;
    _selectedTab = Tab::Franchise;
    if (Object().IsActiveInHierarchy() && FranchiseTeamManager::UserClub()) ShowStage();
}

void FranchiseHub::OnToggleChangedOnline(bool isOn) {
    SetActive(ScrollViewOnline, isOn);
    if (!isOn) return;
    _selectedTab = Tab::Online;
    if (Object().IsActiveInHierarchy() && FranchiseTeamManager::UserClub()) ShowStage();
}

void FranchiseHub::OnToggleChangedPlayoffs(bool isOn) {
    SetActive(ScrollViewPlayoffs, isOn);
    if (!isOn) return;
    _selectedTab = Tab::Playoffs;
    if (Object().IsActiveInHierarchy() && FranchiseTeamManager::UserClub()) ShowStage();
}

void FranchiseHub::OnToggleChangedWinterGames(bool isOn) {
    SetActive(ScrollViewWinterGames, isOn);
    if (!isOn) return;
    // Set before ShowStage, which reads it to pick the mode, and recorded even while the hub is
    // inactive.
    _selectedTab = Tab::WinterGames;
    if (Object().IsActiveInHierarchy() && FranchiseTeamManager::UserClub()) ShowStage();
}

}  // namespace Championship
