#pragma once

#include <array>
#include <string>
#include <vector>

#include "club/franchise_team_info.h"
#include "club/screens/player_card_view.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class Image;
class Text;
class TextField;
class Toggle;
class ToggleGroup;
}  // namespace Engine::UI

namespace Club {

class TeamManagement;

/// Upper case for what the user types, also beyond plain Latin letters.
char32_t ForceUpperCase(char32_t character);
/// At most `count` characters of UTF-8 text, never cutting one in two, in upper case.
std::string FirstCharactersUpper(const std::string& text, int count);

/// Names the club, and chooses its abbreviation, home region, kit and two colours. In the first
/// run it greets the user, and confirming it founds the club.
class EditTeamInfo : public Engine::Component {
public:
    using Region = FranchiseTeamInfo::Region;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<TeamManagement> TeamManagementMenu;
    Engine::Ref<Engine::UI::TextField> TeamName, ShortName;
    Engine::Ref<Engine::UI::ToggleGroup> RegionSelection, KitStyleSelection, PrimaryColourSelection,
        SecondaryColourSelection;
    Engine::Ref<Engine::SceneObject> IntroMessage, NameHighlight;
    Engine::Ref<Engine::UI::Button> IntroCloseButton, ConfirmButton;
    std::vector<Engine::Ref<Engine::UI::Image>> KitImages;
    /// The swatches of the two colour groups, painted from the palette.
    std::vector<Engine::Ref<Engine::UI::Image>> PrimarySwatches, SecondarySwatches;

    void Populate();
    void ApplyChanges();
    void RecolourKits();
    void RefreshConfirmButton(const std::string& fullName, const std::string& shortName);
    void SetSelectedRegion(Region region);
    void SetSelectedKitStyle(int index);
    void SetSelectedPrimaryColour(int index);
    void SetSelectedSecondaryColour(int index);
    void OnRegionChanged(bool on);
    void OnKitStyleChanged(bool on);
    void OnPrimaryColourChanged(bool on);
    void OnSecondaryColourChanged(bool on);
    void OnNameChanging(const std::string& editedName);
    void OnNameChanged(const std::string& newName);
    void OnShortNameChanged(const std::string& newShortName);
    void OnBackPressed();
    void OnCloseTutorialPressed();

    bool IsDirty() const { return _dirty; }
    const std::string& CurrentShortName() const { return _currentShortName; }
    bool UsesAutoShortName() const { return _useAutoShortName; }

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static int SelectedIndex(const Engine::UI::ToggleGroup* group);
    static void TurnOn(Engine::UI::ToggleGroup* group, std::size_t expected, int value,
                       const char* warning);

    bool _dirty = false;
    std::string _currentName, _currentShortName, _autoShortName;
    bool _useAutoShortName = true;
    std::array<Region, 4> _regions{Region::NorthAmerica, Region::Russia, Region::Europe,
                                   Region::RestOfWorld};
    Region _selectedRegion = Region::NorthAmerica;
    int _selectedKit = 0, _selectedPrimaryColour = 0, _selectedSecondaryColour = 1;
};

/// Gives one player a new initial and surname, for the price of a rename.
class RenamePlayerPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;
    Engine::Ref<Engine::UI::Text> Cost;
    Engine::Ref<Engine::UI::TextField> Initial, Surname;
    Engine::Ref<Engine::UI::Button> RenameButton;
    Engine::Ref<Engine::SceneObject> PlayerCardContainer;
    Engine::Ref<PlayerCardView> PlayerPrefab, GoaliePrefab;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> NotEnoughCurrencyPopup;

    void SetParent(TeamManagement* teamManagement) { _parentMenu = teamManagement; }
    void SetPlayer(PlayerCard* card);
    void OnInitialChanged(const std::string& newInitial);
    void OnLastNameChanged(const std::string& newLastName);
    void OnRenameClicked();
    /// Leaves without renaming: nothing is bought and the card keeps its name.
    void OnCloseClicked();

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void Close();

    bool _dirty = false;
    PlayerCard* _player = nullptr;
    Engine::Ref<TeamManagement> _parentMenu;
    Engine::Ref<PlayerCardView> _view;
};

}  // namespace Club
