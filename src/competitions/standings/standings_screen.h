#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "shell/layout/swipe_button.h"

namespace Shell {
class MenuNavigation;
class ScrollRectEnsureVisible;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Championship {

class LeagueTeam;

/// A line of a league table.
class StandingsRow : public Engine::Component {
public:
    using TextRef = Engine::Ref<Engine::UI::Text>;

    TextRef Position, TeamName, Played, Won, Lost, OTLost, Points;
    TextRef OTWon, For, Against, Diff;  ///< may be left out
    Engine::Ref<Engine::SceneObject> ChampionsIcon, PromotionIcon;
    Engine::Color UserTeamColour{0, 0, 1, 1};
    Engine::Color OtherTeamColourOdd{0.5f, 0.5f, 0.5f, 1}, OtherTeamColourEven{0, 0, 0, 1};

    /// `promotionPosition` is whether the row is among the places that go up, or through.
    void SetRowData(const LeagueTeam& leagueTeam, bool promotionPosition);

private:
    const LeagueTeam* _rowData = nullptr;
};

/// The table of the active competition: the franchise league's, or one winter-games group's. A
/// window of it is shown when it is longer than `MaximumRows`, with the user's row in the middle.
class StandingsTable : public Engine::Component {
public:
    int MaximumRows = 0;  ///< 0 for all
    Engine::Ref<Engine::SceneObject> TableParent, RowPrefab, PromotionRowPrefab, ChampionRowPrefab;
    Engine::Ref<Engine::UI::Text> Title, ScreenTitle, TeamNameTitle;
    Engine::Ref<Shell::ScrollRectEnsureVisible> ScrollAdjuster;

    void PopulateTable();
    void ClearTable();
    /// Rebuilds it if the group changes.
    void SetLeague(int selectedLeague);
    int GetLeague() const { return _selectedLeague; }
    /// The first row shown and how many, for a table of `rows` with the user at `userPosition`.
    static std::pair<int, int> Window(int rows, int maximumRows, std::optional<int> userPosition);

private:
    void OnEnable() override;
    void Update() override;

    int _selectedLeague = 0;
    Engine::Ref<Engine::SceneObject> _focusRow;
};

/// The standings screen, with the controls that the mode has: group paging and the knockout for
/// the winter games, trophies for the league, and the way on to the squad before a match.
class StandingsScreen : public Engine::Component, public Shell::ISwipeableButton {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    ObjectRef TeamManagement, TrophiesScreen, KnockoutTree, QuitConfirmPopup;
    ObjectRef KnockoutButton, NextButton;
    std::vector<ObjectRef> FranchiseObjects, WinterGamesObjects;

    void SetUpGameMode();
    void ShowControls(bool isLeague, bool isCup, bool isKnockoutAvailable);
    static void SetObjectsActive(const std::vector<ObjectRef>& objects, bool active);
    void NextGroup();
    void PreviousGroup();
    void SwipeObjectLeft(Engine::SceneObject* /*button*/) override { PreviousGroup(); }
    void SwipeObjectRight(Engine::SceneObject* /*button*/) override { NextGroup(); }

    void BackButtonPressed();
    void NextButtonPressed();
    void TrophiesButtonPressed();
    void KnockoutButtonPressed();
    void QuitButtonPressed();
    void OnQuitConfirmed();
    void OnQuitCancelled();

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<StandingsTable> _table;
    int _numberOfGroups = 1;
};

}  // namespace Championship
