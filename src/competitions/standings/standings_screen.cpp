/*
 * Draws the league table of the active competition and runs the controls around it. The table asks
 * the active mode for the selected group, picks the span of rows to show, makes an object from a
 * prefab for each and hands it the team's figures, then scrolls to the user's row on a later
 * update. The screen finds the table on its own object, shows the controls that suit the mode and
 * turns group paging into a change of the table's selected group. Playing and quitting go through
 * TournamentRunner, and moves between screens through the menu navigation.
 */
#include "competitions/standings/standings_screen.h"

#include <algorithm>

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

namespace Championship {

ENGINE_TYPE(StandingsRow, Engine::Component)
    .Field("Position", &StandingsRow::Position)
    .Field("TeamName", &StandingsRow::TeamName)
    .Field("Played", &StandingsRow::Played)
    .Field("Won", &StandingsRow::Won)
    .Field("Lost", &StandingsRow::Lost)
    .Field("OTLost", &StandingsRow::OTLost)
    .Field("OTWon", &StandingsRow::OTWon)
    .Field("For", &StandingsRow::For)
    .Field("Against", &StandingsRow::Against)
    .Field("Diff", &StandingsRow::Diff)
    .Field("Points", &StandingsRow::Points)
    .Field("ChampionsIcon", &StandingsRow::ChampionsIcon)
    .Field("PromotionIcon", &StandingsRow::PromotionIcon)
    .Field("UserTeamColour", &StandingsRow::UserTeamColour)
    .Field("OtherTeamColourOdd", &StandingsRow::OtherTeamColourOdd)
    .Field("OtherTeamColourEven", &StandingsRow::OtherTeamColourEven);

// The two required fields are the ones PopulateTable cannot work without; the other prefabs,
// titles and the scroll adjuster are each tested before use.
ENGINE_TYPE(StandingsTable, Engine::Component)
    .Field("MaximumRows", &StandingsTable::MaximumRows)
    .Field("TableParent", &StandingsTable::TableParent, Engine::kRequired)
    .Field("RowPrefab", &StandingsTable::RowPrefab, Engine::kRequired)
    .Field("PromotionRowPrefab", &StandingsTable::PromotionRowPrefab)
    .Field("ChampionRowPrefab", &StandingsTable::ChampionRowPrefab)
    .Field("Title", &StandingsTable::Title)
    .Field("ScreenTitle", &StandingsTable::ScreenTitle)
    .Field("TeamNameTitle", &StandingsTable::TeamNameTitle)
    .Field("ScrollAdjuster", &StandingsTable::ScrollAdjuster);

ENGINE_TYPE(StandingsScreen, Engine::Component)
    .Field("MenuNavigation", &StandingsScreen::MenuNavigation)
    .Field("TeamManagement", &StandingsScreen::TeamManagement)
    .Field("TrophiesScreen", &StandingsScreen::TrophiesScreen)
    .Field("KnockoutTree", &StandingsScreen::KnockoutTree)
    .Field("QuitConfirmPopup", &StandingsScreen::QuitConfirmPopup)
    .Field("KnockoutButton", &StandingsScreen::KnockoutButton)
    .Field("NextButton", &StandingsScreen::NextButton)
    .Field("FranchiseObjects", &StandingsScreen::FranchiseObjects)
    .Field("WinterGamesObjects", &StandingsScreen::WinterGamesObjects)
    .Method("NextGroup", &StandingsScreen::NextGroup)
    .Method("PreviousGroup", &StandingsScreen::PreviousGroup)
    .Method("BackButtonPressed", &StandingsScreen::BackButtonPressed)
    .Method("NextButtonPressed", &StandingsScreen::NextButtonPressed)
    .Method("TrophiesButtonPressed", &StandingsScreen::TrophiesButtonPressed)
    .Method("KnockoutButtonPressed", &StandingsScreen::KnockoutButtonPressed)
    .Method("QuitButtonPressed", &StandingsScreen::QuitButtonPressed)
    .Method("OnQuitConfirmed", &StandingsScreen::OnQuitConfirmed)
    .Method("OnQuitCancelled", &StandingsScreen::OnQuitCancelled);

namespace {

// Stands for modes that give no count of their own. PopulateTable replaces it for the franchise
// league and the winter games.
constexpr int kOtherModesPromotionPlaces = 2;

void SetNumber(Engine::UI::Text* text, int value) {
    if (text) text->SetValue(std::to_string(value));
}

}  // namespace

// A row.

void StandingsRow::SetRowData(const LeagueTeam& leagueTeam, bool promotionPosition) {
    // Without a name field nothing at all is filled in, the icons and the row colour included.
    if (!TeamName) return;
    _rowData = &leagueTeam;
    auto* hockey = ChampionshipManager::Active<HockeyChampionshipBase>();
    TeamName->SetValue(hockey ? hockey->GetTeamName(leagueTeam.TeamId)
                              : ChampionshipManager::GetTeamName(leagueTeam.TeamId));
    SetNumber(Position, leagueTeam.DisplayPosition());
    SetNumber(Played, leagueTeam.Played);
    SetNumber(Won, leagueTeam.Wins);
    SetNumber(Lost, leagueTeam.Loss);
    // Overtime figures exist only on club rows, so another kind of team shows 0 in both columns.
    const auto* club = dynamic_cast<const ClubLeagueTeam*>(&leagueTeam);
    SetNumber(OTLost, club ? club->OTLoss : 0);
    SetNumber(OTWon, club ? club->OTWins : 0);
    SetNumber(For, leagueTeam.For);
    SetNumber(Against, leagueTeam.Against);
    SetNumber(Diff, leagueTeam.Difference);
    SetNumber(Points, leagueTeam.TablePoints);

    const bool winterGames = ChampionshipManager::Active<WinterGamesMode>() != nullptr;
    // In the winter games the two icons split the group: a row in a qualifying place gets the
    // champions icon and each other row the promotion icon. Elsewhere position 0 is the champion
    // and the remaining promoted places get the promotion icon, so a row never shows both.
    const bool champion = winterGames ? promotionPosition : leagueTeam.Position == 0;
    const bool promoted = winterGames ? !promotionPosition : !champion && promotionPosition;
    if (ChampionsIcon) ChampionsIcon->SetActive(champion);
    if (PromotionIcon) PromotionIcon->SetActive(promoted);

    auto* image = Object().GetComponent<Engine::UI::Image>();
    const auto* active = ChampionshipManager::Active();
    if (!image) return;
    // The user's colour wins over the stripes. Position counts from 0, so the second line has
    // position 1 and takes the even colour, matching the place a reader counts.
    image->Color = active && leagueTeam.TeamId == active->GetUserTeamId() ? UserTeamColour
                   : leagueTeam.Position % 2 == 1                         ? OtherTeamColourEven
                                                                          : OtherTeamColourOdd;
}

// The table.

std::pair<int, int> StandingsTable::Window(int rows, int maximumRows,
                                           std::optional<int> userPosition) {
    // A maximum of 0 or less means no limit, and a table that already fits is shown whole.
    if (maximumRows <= 0 || maximumRows >= rows) return {0, rows};
    // With no user in this group there is nothing to centre on, so the top of the table is shown.
    if (!userPosition) return {0, maximumRows};
    // An odd window leaves as many rows above the user as below, so a maximum of 6 shows 5 rows.
    const int window = maximumRows % 2 == 1 ? maximumRows : maximumRows - 1;
    // With 10 rows, a maximum of 5 and the user at 6, the window starts at 6 - 2 = 4 and covers
    // rows 4 to 8. At 9 the start of 7 is held to 5, so the last rows still fill the window; at 1
    // the start of -1 becomes 0. The upper limit cannot be negative, because the window is shorter
    // than the table here.
    const int first = std::clamp(*userPosition - (maximumRows - 1) / 2, 0, rows - window);
    return {first, window};
}

void StandingsTable::OnEnable() {
    using Type = MenuNavigation::NavigationType;
    const Type reached = MenuNavigation::LastOperation();
    // Entering afresh starts at the first group. Coming back by another kind of navigation keeps
    // the group that was being viewed.
    if (reached == Type::Forwards || reached == Type::Direct) _selectedLeague = 0;
    PopulateTable();
}

// Destroys every child of the parent, the extra champion and promotion lines included, so nothing
// permanent may be placed under it.
void StandingsTable::ClearTable() {
    if (!TableParent) return;
    for (Engine::SceneObject* row : TableParent->Children()) Engine::Destroy(row);
}

void StandingsTable::SetLeague(int selectedLeague) {
    // Choosing the group already shown does nothing; to refresh its figures, call PopulateTable
    // directly.
    if (selectedLeague == _selectedLeague) return;
    _selectedLeague = selectedLeague;
    PopulateTable();
}

void StandingsTable::PopulateTable() {
    auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    // These checks come before the clearing, so a missing mode or prefab leaves the old rows
    // standing.
    if (!TableParent || !RowPrefab || !mode) return;
    ClearTable();
    if (Title) Title->SetValue(mode->GetLeagueName(_selectedLeague, {}));
    if (ScreenTitle) ScreenTitle->SetValue(mode->GetDisplayName());
    if (TeamNameTitle) TeamNameTitle->SetValue(mode->GetTeamName(mode->GetUserTeamId()));
    const LeagueBase* league = mode->GetLeague(_selectedLeague);
    // The titles are set and the old rows cleared by now, so an unknown group shows as an empty
    // table.
    if (!league) return;

    const LeagueTeam* user = league->FindTeamById(mode->GetUserTeamId());
    // The window is worked out from the user's zero-based position, the same counting that GetRow
    // uses below.
    const auto [first, count] = Window(league->GetNumberOfRows(), MaximumRows,
                                       user ? std::optional(user->Position) : std::nullopt);
    int promotionPlaces = kOtherModesPromotionPlaces;
    if (const auto* franchise = dynamic_cast<const FranchiseLeague*>(mode))
        promotionPlaces = franchise->GetNumberOfPromotedTeams();
    if (const auto* games = dynamic_cast<const WinterGamesMode*>(mode))
        promotionPlaces = games->GetNumberOfQualifiers(_selectedLeague);

    // The index runs over the whole table and not just the window. With 2 promotion places and a
    // window starting at row 4, no visible row counts as promoted.
    for (int i = first; i < first + count; ++i) {
        const auto* row = dynamic_cast<const ClubLeagueTeam*>(league->GetRow(i));
        if (!row) continue;
        Engine::SceneObject& line = Engine::Instantiate(RowPrefab.Get(), TableParent);
        if (auto* filler = line.GetComponent<StandingsRow>())
            filler->SetRowData(*row, i < promotionPlaces);
        // Only remembered here; Update does the scrolling after the rows have been built.
        if (row == user) _focusRow = &line;
        if (i == 0 && ChampionRowPrefab) Engine::Instantiate(ChampionRowPrefab.Get(), TableParent);
        // With 3 places, an extra line follows row 1 and row 2, while row 0 has the champion line
        // instead. Lines belonging to rows outside the window are not made.
        if (i >= 1 && i < promotionPlaces && PromotionRowPrefab)
            Engine::Instantiate(PromotionRowPrefab.Get(), TableParent);
    }
}

// Centres once per rebuild. Clearing the reference afterwards leaves the user free to scroll
// without being pulled back on the next frame.
void StandingsTable::Update() {
    if (!ScrollAdjuster || !_focusRow) return;
    if (auto* rect = _focusRow->GetComponent<Engine::UI::RectTransform>())
        ScrollAdjuster->CenterOnItem(*rect, true);
    _focusRow = nullptr;
}

// The screen.

void StandingsScreen::OnCreate() {
    _table = Object().GetComponent<StandingsTable>();
}

void StandingsScreen::OnEnable() {
    SetUpGameMode();
}

// Sets the group count that NextGroup and PreviousGroup wrap around, as well as which controls are
// visible.
void StandingsScreen::SetUpGameMode() {
    auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    if (!mode) return;
    if (dynamic_cast<FranchiseLeague*>(mode)) {
        _numberOfGroups = 1;
        if (NextButton) NextButton->SetActive(false);
        return ShowControls(true, false, false);
    }
    if (auto* games = dynamic_cast<WinterGamesMode*>(mode)) {
        _numberOfGroups = games->GetNumberOfGroups();
        ShowControls(false, true,
                     games->GetStandingsType() == HockeyChampionshipBase::StandingsType::Knockout);
        // The way on is offered only when this screen was reached on the way to a match and there
        // are still matches to come.
        if (NextButton)
            NextButton->SetActive(MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch &&
                                  !games->HasChampionshipEnded());
        return;
    }
    ShowControls(true, false, false);
}

// The knockout button needs both a cup and a knockout stage, so a league hides it whatever the
// last argument says.
void StandingsScreen::ShowControls(bool isLeague, bool isCup, bool isKnockoutAvailable) {
    SetObjectsActive(FranchiseObjects, isLeague);
    SetObjectsActive(WinterGamesObjects, isCup);
    if (KnockoutButton) KnockoutButton->SetActive(isCup && isKnockoutAvailable);
}

void StandingsScreen::SetObjectsActive(const std::vector<ObjectRef>& objects, bool active) {
    for (Engine::SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

// Wraps round: with 4 groups, group 3 is followed by (3 + 1) % 4 = 0. A single group never pages.
void StandingsScreen::NextGroup() {
    if (_table && _numberOfGroups > 1)
        _table->SetLeague((_table->GetLeague() + 1) % _numberOfGroups);
}

// The group count is added before subtracting so the remainder stays positive: with 4 groups, 0
// gives (0 + 4 - 1) % 4 = 3.
void StandingsScreen::PreviousGroup() {
    if (_table && _numberOfGroups > 1)
        _table->SetLeague((_table->GetLeague() + _numberOfGroups - 1) % _numberOfGroups);
}

void StandingsScreen::BackButtonPressed() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void StandingsScreen::NextButtonPressed() {
    // The squad screen comes first when there is one; otherwise play starts at once, subject to
    // the runner's own checks.
    if (MenuNavigation && TeamManagement) return MenuNavigation->NavigateForward(TeamManagement);
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnTournamentPlayClicked();
}

void StandingsScreen::TrophiesButtonPressed() {
    if (MenuNavigation && TrophiesScreen) MenuNavigation->NavigateForward(TrophiesScreen);
}

void StandingsScreen::KnockoutButtonPressed() {
    if (MenuNavigation && KnockoutTree) MenuNavigation->NavigateSideways(KnockoutTree, false);
}

// The franchise league cannot be quit from here. Winter games still under way ask first, but if
// the popup or the navigation is not set they quit without asking.
void StandingsScreen::QuitButtonPressed() {
    if (ChampionshipManager::Active<FranchiseLeague>()) return;
    const auto* games = ChampionshipManager::Active<WinterGamesMode>();
    if (games && !games->HasChampionshipEnded() && MenuNavigation && QuitConfirmPopup)
        return MenuNavigation->PopupShow(QuitConfirmPopup);
    OnQuitConfirmed();
}

// The runner deletes the active competition before the menus go home, so this must be reached only
// once the user has agreed or no question is needed.
void StandingsScreen::OnQuitConfirmed() {
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnQuitClick();
    if (MenuNavigation) MenuNavigation->NavigateHome();
}

void StandingsScreen::OnQuitCancelled() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

}  // namespace Championship
