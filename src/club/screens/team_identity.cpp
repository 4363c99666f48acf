/*
 * Lets the user shape the club's identity and rename one player, through widgets whose state the
 * code keeps in step with its own. The identity menu copies the stored team info into private
 * fields when it is shown, the handlers change those copies and the kit preview follows them, and
 * leaving through OnBackPressed writes the result back. The rename popup works on the card handed
 * to SetPlayer and alters it once the purchase has gone through. Both use a dirty flag, cleared
 * after the widgets are filled, to tell the user's edits from values the code put in.
 */
#include "club/screens/team_identity.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_popups.h"
#include "club/screens/team_management.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/unicode.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "match/teams/kit_data.h"
#include "online/metrics.h"
#include "presentation/characters/kits/kit_art.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;
using Shell::MenuNavigation;

using Online::Metrics;
using WexmoorGameControls::TutorialEvents;

namespace Club {

// Registers these members under string names. The toggle and text field handlers are absent from
// the list because OnCreate attaches them in code.
ENGINE_TYPE(EditTeamInfo, Engine::Component)
    .Method("OnBackPressed", &EditTeamInfo::OnBackPressed)
    .Method("OnCloseTutorialPressed", &EditTeamInfo::OnCloseTutorialPressed)
    .Field("MenuNavigation", &EditTeamInfo::MenuNavigation)
    .Field("TeamManagementMenu", &EditTeamInfo::TeamManagementMenu)
    .Field("TeamName", &EditTeamInfo::TeamName)
    .Field("ShortName", &EditTeamInfo::ShortName)
    .Field("RegionSelection", &EditTeamInfo::RegionSelection)
    .Field("KitStyleSelection", &EditTeamInfo::KitStyleSelection)
    .Field("PrimaryColourSelection", &EditTeamInfo::PrimaryColourSelection)
    .Field("SecondaryColourSelection", &EditTeamInfo::SecondaryColourSelection)
    .Field("IntroMessage", &EditTeamInfo::IntroMessage)
    .Field("NameHighlight", &EditTeamInfo::NameHighlight)
    .Field("IntroCloseButton", &EditTeamInfo::IntroCloseButton)
    .Field("ConfirmButton", &EditTeamInfo::ConfirmButton)
    .Field("KitImages", &EditTeamInfo::KitImages)
    .Field("PrimarySwatches", &EditTeamInfo::PrimarySwatches)
    .Field("SecondarySwatches", &EditTeamInfo::SecondarySwatches);

ENGINE_TYPE(RenamePlayerPopup, Engine::Component)
    .Method("OnRenameClicked", &RenamePlayerPopup::OnRenameClicked)
    .Method("OnCloseClicked", &RenamePlayerPopup::OnCloseClicked)
    .Field("MenuAssetReferences", &RenamePlayerPopup::MenuAssetReferences)
    .Field("Cost", &RenamePlayerPopup::Cost)
    .Field("Initial", &RenamePlayerPopup::Initial)
    .Field("Surname", &RenamePlayerPopup::Surname)
    .Field("RenameButton", &RenamePlayerPopup::RenameButton)
    .Field("PlayerCardContainer", &RenamePlayerPopup::PlayerCardContainer)
    .Field("PlayerPrefab", &RenamePlayerPopup::PlayerPrefab)
    .Field("GoaliePrefab", &RenamePlayerPopup::GoaliePrefab)
    .Field("MenuNavigation", &RenamePlayerPopup::MenuNavigation)
    .Field("NotEnoughCurrencyPopup", &RenamePlayerPopup::NotEnoughCurrencyPopup);

// Works by code point ranges and returns one character for one, so a text never changes its count
// of characters. What has no branch here, such as ß, digits or capitals, comes back as it is.
char32_t ForceUpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // Latin-1: à to þ, but not ÷.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // ÿ can't take the step of 32 used above: 0xFF - 32 is 0xDF, which is ß. Its capital Ÿ lies in
    // the next block.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs: Ā ā, Ă ă ... (ı and ſ aside).
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // In most of this block the capital has the even code: ř is 0x159 and becomes 0x158. In
        // these two stretches the capital has the odd one: ž is 0x17E and becomes 0x17D. Testing
        // one parity throughout would turn some capitals into their neighbours.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs ? c % 2 == 0 : c % 2 == 1) return c - 1;
        return c;
    }
    // Final sigma, 0x3C2, is left out because 32 below it there is no letter. It stays as typed.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic а to я
    // These letters sit 80 above their capitals, not 32: ё is 0x451 and becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;                // ѐ to џ
    return c;
}

namespace {

FranchiseTeamManager* Manager() {
    return FranchiseTeamManager::Instance();
}

}  // namespace

std::string FirstCharactersUpper(const std::string& text, int count) {
    // Cutting happens on whole code points, since cutting the UTF-8 bytes could split a letter.
    // "Örebro" with a count of 3 gives "ÖRE", which is four bytes long. A text shorter than the
    // count is kept whole.
    std::u32string characters = Engine::ToUtf32(text);
    if (std::ssize(characters) > count) characters.resize(static_cast<std::size_t>(count));
    for (char32_t& c : characters) c = ForceUpperCase(c);
    return Engine::ToUtf8(characters);
}

// The identity menu.

void EditTeamInfo::OnCreate() {
    // The two arrays are paired by position: the handler at index i serves the group at index i,
    // so a new group needs its handler in the same place.
    const std::array groups{&RegionSelection, &KitStyleSelection, &PrimaryColourSelection,
                            &SecondaryColourSelection};
    const std::array handlers{&EditTeamInfo::OnRegionChanged, &EditTeamInfo::OnKitStyleChanged,
                              &EditTeamInfo::OnPrimaryColourChanged,
                              &EditTeamInfo::OnSecondaryColourChanged};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!*groups[i]) continue;
        for (Engine::UI::Toggle* toggle : (*groups[i])->Toggles())
            toggle->OnValueChanged.Add(this, handlers[i]);
    }
    if (TeamName) {
        // The call is put off with CallAfter, and the text is captured by value because the
        // reference may be gone by then. The delay also matters to Populate, which sets the field
        // before it updates _currentName: the late call compares against the new name.
        TeamName->OnValueChanged.Add(this, [this](const std::string& edited) {
            CallAfter(0, [this, edited] { OnNameChanging(edited); });
        });
        TeamName->OnEndEdit.Add(this, [this](const std::string& name) {
            CallAfter(0, [this, name] { OnNameChanged(name); });
        });
    }
    if (ShortName) ShortName->OnEndEdit.Add(this, &EditTeamInfo::OnShortNameChanged);
    // The same handler serves both events. When editing ends on a text already seen while typing,
    // it finds nothing new and returns.
    if (ShortName) ShortName->OnValueChanged.Add(this, &EditTeamInfo::OnShortNameChanged);
}

void EditTeamInfo::OnEnable() {
    const bool firstTime = MenuNavigation::Flow() == MenuNavigation::FlowType::FirstTime;
    // Asks for the squad's portraits while the user is still busy naming the club.
    if (firstTime && TeamManagementMenu) TeamManagementMenu->CachePlayerThumbnails();
    Populate();
    // In the first run the greeting takes the place of the confirm button, which
    // OnCloseTutorialPressed brings back. The greeting can be closed by its button once there is a
    // name. Without a greeting object this whole step is skipped and the confirm button keeps its
    // state.
    if (IntroMessage) {
        IntroMessage->SetActive(firstTime);
        if (NameHighlight) NameHighlight->SetActive(firstTime);
        if (ConfirmButton) ConfirmButton->Object().SetActive(!firstTime);
        if (IntroCloseButton) IntroCloseButton->Object().SetActive(!_currentName.empty());
        if (firstTime) Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_EnterName);
    }
    const auto upper = [](char32_t c) { return ForceUpperCase(c); };
    if (TeamName) TeamName->ValidateInput = upper;
    if (ShortName) ShortName->ValidateInput = upper;
}

void EditTeamInfo::OnDisable() {
    if (TeamName) TeamName->ValidateInput = nullptr;
    if (ShortName) ShortName->ValidateInput = nullptr;
}

// Loads the stored identity into the widgets and the private copies. Filling the widgets may run
// the change handlers, so the order of the steps below matters.
void EditTeamInfo::Populate() {
    FranchiseTeamManager* manager = Manager();
    if (!manager) return;
    FranchiseTeamInfo& info = manager->GetFranchise().TeamInfo();
    // Comes before the name is read, so that the field shows whatever name this leaves in the
    // info.
    info.SelectRandomTeamName();
    if (TeamName) {
        const std::string name = info.TeamName.value_or("");
        TeamName->SetValue(name);
        _currentName = name;
        _autoShortName = FirstCharactersUpper(name, 3);
        if (!name.empty()) Tolvane::Cloud::CloudServices::SetGamerName(name);
    }
    if (ShortName) {
        const std::string abbreviation = info.Abbreviation.value_or("");
        ShortName->SetValue(abbreviation);
        // Read back from the field, so that later comparisons are made with what the field really
        // holds.
        _currentShortName = ShortName->Value();
        // The abbreviation follows the name for as long as it equals the name's first three
        // letters. With "WOLVES" a stored "WOL" keeps following, while "WLV" counts as the user's
        // own choice.
        _useAutoShortName = _currentShortName == _autoShortName;
        Engine::Log::Info(std::string("Use auto = ") + (_useAutoShortName ? "True" : "False"));
    }
    // Setting a toggle from here calls the handlers: the stored values go first.
    _selectedRegion = info.HomeRegion;
    // With these copies already equal to the stored values, a handler that finds the stored toggle
    // on sees no change and returns early.
    _selectedKit = info.KitSelection;
    _selectedPrimaryColour = info.PrimaryColourIndex;
    _selectedSecondaryColour = info.SecondaryColourIndex;
    SetSelectedRegion(info.HomeRegion);
    SetSelectedKitStyle(info.KitSelection);
    SetSelectedPrimaryColour(info.PrimaryColourIndex);
    SetSelectedSecondaryColour(info.SecondaryColourIndex);
    // A swatch's position in its list is also its palette index, the same number that is stored as
    // the chosen colour.
    for (const auto* swatches : {&PrimarySwatches, &SecondarySwatches}) {
        for (int i = 0; i < std::ssize(*swatches); ++i) {
            if ((*swatches)[i]) (*swatches)[i]->Color = manager->GetColour(i);
        }
    }
    RecolourKits();
    // Must stay last: handlers run by the filling above may have set the flag, and that is no edit
    // by the user.
    _dirty = false;
}

// Switches on the toggle at `value`. A wrong number of toggles is logged but does not stop it, and
// a value outside the group leaves the selection as it is.
void EditTeamInfo::TurnOn(Engine::UI::ToggleGroup* group, std::size_t expected, int value,
                          const char* warning) {
    if (!group) return;
    const auto toggles = group->Toggles();
    if (toggles.size() != expected) Engine::Log::Warning(warning);
    if (value >= 0 && value < std::ssize(toggles)) toggles[value]->SetIsOn(true);
}

void EditTeamInfo::SetSelectedRegion(Region region) {
    // A region that is not in _regions becomes -1, which TurnOn ignores after its count check.
    const auto found = std::ranges::find(_regions, region);
    TurnOn(RegionSelection.Get(), _regions.size(),
           found == _regions.end() ? -1 : static_cast<int>(found - _regions.begin()),
           "The number of Region toggles does not match the number of Regions.");
}

void EditTeamInfo::SetSelectedKitStyle(int index) {
    TurnOn(KitStyleSelection.Get(), 8, index,
           "The number of Kit toggles does not match the number of Styles.");
}

void EditTeamInfo::SetSelectedPrimaryColour(int index) {
    TurnOn(PrimaryColourSelection.Get(), 12, index,
           "The number of Primary colour toggles does not match the number of Colours.");
}

void EditTeamInfo::SetSelectedSecondaryColour(int index) {
    TurnOn(SecondaryColourSelection.Get(), 12, index,
           "The number of Secondary colour toggles does not match the number of Colours.");
}

// Finds the position of the first toggle that is on. No group, or no toggle on, counts as 0, so
// callers get an index they can use but can't tell "nothing chosen" from "the first one".
int EditTeamInfo::SelectedIndex(const Engine::UI::ToggleGroup* group) {
    if (!group) return 0;
    const auto toggles = group->Toggles();
    const auto found = std::ranges::find_if(toggles, &Engine::UI::Toggle::IsOn);
    return found == toggles.end() ? 0 : static_cast<int>(found - toggles.begin());
}

// The bool is ignored, since a toggle going off reports here as well. The handler asks the group
// which one is on and compares that with the last choice, so a repeated report changes nothing.
void EditTeamInfo::OnRegionChanged(bool) {
    // _regions has four entries, so an extra toggle in the group would read past its end. Index 5,
    // for one, is taken as 3, the last region.
    const int index = std::min<int>(SelectedIndex(RegionSelection.Get()), 3);
    if (_regions[index] == _selectedRegion) return;
    _selectedRegion = _regions[index];
    _dirty = true;
}

void EditTeamInfo::OnKitStyleChanged(bool) {
    const int index = SelectedIndex(KitStyleSelection.Get());
    if (index == _selectedKit) return;
    _selectedKit = index;
    _dirty = true;
    RecolourKits();
}

void EditTeamInfo::OnPrimaryColourChanged(bool) {
    const int index = SelectedIndex(PrimaryColourSelection.Get());
    if (index == _selectedPrimaryColour) return;
    _selectedPrimaryColour = index;
    _dirty = true;
    RecolourKits();
}

void EditTeamInfo::OnSecondaryColourChanged(bool) {
    const int index = SelectedIndex(SecondaryColourSelection.Get());
    if (index == _selectedSecondaryColour) return;
    _selectedSecondaryColour = index;
    _dirty = true;
    RecolourKits();
}

// Shows the current choices on the kit images without storing them.
void EditTeamInfo::RecolourKits() {
    FranchiseTeamManager* manager = Manager();
    if (KitImages.empty() || !manager) return;
    // This is a copy. Writing the choices into the franchise's own info would make them stick
    // before ApplyChanges runs.
    FranchiseTeamInfo preview = manager->GetFranchise().TeamInfo();
    preview.KitSelection = _selectedKit;
    preview.PrimaryColourIndex = _selectedPrimaryColour;
    preview.SecondaryColourIndex = _selectedSecondaryColour;
    const HockeyBase::KitData kit = preview.GetKit(true);
    const Engine::UI::Sprite sprite = HockeyBase::GetKit2DSprite(kit);
    for (const auto& image : KitImages) {
        if (!image) continue;
        image->Material = HockeyBase::GetKit2DMaterial(kit);
        // Without a sprite for this kit the image keeps the one it has, and just its material
        // changes.
        if (sprite) image->Sprite = sprite;
    }
}

// Runs while the name is being typed. It keeps the abbreviation and the buttons up to date, but
// leaves _currentName and the dirty flag to OnNameChanged.
void EditTeamInfo::OnNameChanging(const std::string& editedName) {
    _autoShortName = FirstCharactersUpper(editedName, 3);
    if (_useAutoShortName) {
        // Set before the field is, so that OnShortNameChanged finds the text it already knows and
        // does not take it for an edit by the user.
        _currentShortName = _autoShortName;
        if (ShortName) ShortName->SetValue(_currentShortName);
    } else {
        // The name can catch up with an abbreviation typed by hand: with "WLV" in place, a name
        // that becomes "WLV UNITED" matches again, and from then on the abbreviation follows the
        // name.
        _useAutoShortName = _currentShortName == _autoShortName;
    }
    // Typing closes the greeting; the name that the screen puts in itself does not.
    if (IntroMessage && IntroMessage->IsActiveSelf() && editedName != _currentName)
        OnCloseTutorialPressed();
    if (IntroCloseButton && !editedName.empty()) IntroCloseButton->Object().SetActive(true);
    RefreshConfirmButton(editedName, _currentShortName);
}

void EditTeamInfo::OnNameChanged(const std::string& newName) {
    if (newName != _currentName) {
        _dirty = true;
        _currentName = newName;
        RefreshConfirmButton(newName, _currentShortName);
    }
    if (IntroCloseButton && !newName.empty()) IntroCloseButton->Object().SetActive(true);
}

void EditTeamInfo::OnShortNameChanged(const std::string& newShortName) {
    if (newShortName == _currentShortName) return;
    Engine::Log::Info("Shortname changed");
    _dirty = true;
    _currentShortName = newShortName;
    // Typing something else stops the abbreviation from following the name; typing the automatic
    // letters again takes it up once more.
    _useAutoShortName = newShortName == _autoShortName;
    RefreshConfirmButton(_currentName, newShortName);
}

void EditTeamInfo::RefreshConfirmButton(const std::string& fullName, const std::string& shortName) {
    if (ConfirmButton) ConfirmButton->Interactable = !fullName.empty() && !shortName.empty();
}

// Leaves the menu and, in spite of its name, keeps the edits. With an empty name or abbreviation
// it refuses and the menu stays open.
void EditTeamInfo::OnBackPressed() {
    // A name typed but not yet ended counts: the field's own text is what is kept.
    if (TeamName && TeamName->Value() != _currentName) OnNameChanged(TeamName->Value());
    if (_currentName.empty() || _currentShortName.empty()) {
        Engine::Log::Info("Can't continue if name or short name are empty.");
        return;
    }
    ApplyChanges();
    if (FranchiseTeamManager* manager = Manager()) {
        manager->NeedsInitialEdit = false;
        manager->GetFranchise().Tutorials().AddEvent(TutorialEvents::kFranchiseCreated);
        // ApplyChanges saves nothing when there were no edits, so this save is what keeps the
        // tutorial event for a user who accepts the suggested identity untouched.
        manager->GetFranchise().Save();
    }
    if (!MenuNavigation) return;
    if (MenuNavigation::Flow() != MenuNavigation::FlowType::FirstTime) {
        MenuNavigation->NavigateBack();
        return;
    }
    // The first run has no menu to go back to here: the flow is ended, then the starting menu is
    // chosen.
    MenuNavigation->EndFlow();
    MenuNavigation->SelectStartingMenu(true);
}

// Writes the private copies into the franchise and saves it. It does nothing if no edit was made,
// and without a manager the dirty flag stays set, so the edits still count as pending.
void EditTeamInfo::ApplyChanges() {
    FranchiseTeamManager* manager = Manager();
    if (!manager || !_dirty) return;
    FranchiseTeamInfo& info = manager->GetFranchise().TeamInfo();
    if (TeamName) info.TeamName = TeamName->Value();
    if (ShortName) info.Abbreviation = ShortName->Value();
    info.HomeRegion = _selectedRegion;
    info.KitSelection = _selectedKit;
    info.PrimaryColourIndex = _selectedPrimaryColour;
    info.SecondaryColourIndex = _selectedSecondaryColour;
    Tolvane::Cloud::CloudServices::SetGamerName(info.TeamName.value_or(""));
    manager->GetFranchise().Save();
    _dirty = false;
}

void EditTeamInfo::OnCloseTutorialPressed() {
    if (IntroMessage) IntroMessage->SetActive(false);
    if (NameHighlight) NameHighlight->SetActive(false);
    if (ConfirmButton) ConfirmButton->Object().SetActive(true);
}

// Renaming.

void RenamePlayerPopup::OnCreate() {
    if (Initial) Initial->OnValueChanged.Add(this, &RenamePlayerPopup::OnInitialChanged);
    if (Surname) Surname->OnValueChanged.Add(this, &RenamePlayerPopup::OnLastNameChanged);
    const auto upper = [](char32_t c) { return ForceUpperCase(c); };
    if (Initial) Initial->ValidateInput = upper;
}

// Points the popup at a card and rebuilds its preview. A null card just removes the preview. The
// popup keeps the bare pointer, so the card has to outlive its use here; Close lets go of it.
void RenamePlayerPopup::SetPlayer(PlayerCard* card) {
    _player = card;
    // Each call makes a new view, so the old one goes first or two cards would sit in the
    // container.
    if (_view) Engine::DestroyImmediate(&_view->Object());
    _view = nullptr;
    if (!card) return;
    const bool goalie = card->Position == HockeyBase::PlayerPosition::Goalie;
    // A goalie is drawn with the player prefab if no goalie prefab is set.
    const PlayerCardView* prefab = goalie && GoaliePrefab ? GoaliePrefab.Get() : PlayerPrefab.Get();
    if (prefab && PlayerCardContainer) {
        _view = &Engine::Instantiate(prefab, PlayerCardContainer.Get());
        _view->MenuAssetReferences = MenuAssetReferences;
        _view->Object().SetActive(true);
        _view->SetPlayer(card);
    }
    // The initial field holds one letter, so "J." shows as "J".
    if (Initial) Initial->SetValue(card->FirstName);
    if (Surname) Surname->SetValue(card->LastName);
    if (const auto rename = card->GetRenameInfo(); rename.VItem && Cost)
        Cost->SetValue(LocalisedNumber(rename.Cost));
    // Filling the two fields above may have run their handlers with _player already set, so the
    // flag and the button are reset after it.
    _dirty = false;
    if (RenameButton) RenameButton->Interactable = false;
}

void RenamePlayerPopup::OnInitialChanged(const std::string& newInitial) {
    if (!_player) return;
    _dirty = newInitial != _player->FirstName;
    if (RenameButton) RenameButton->Interactable = _dirty;
}

void RenamePlayerPopup::OnLastNameChanged(const std::string& newLastName) {
    if (!_player) return;
    _dirty = newLastName != _player->LastName;
    if (RenameButton) RenameButton->Interactable = _dirty;
}

// Buys first and renames after, so a failed purchase leaves the card untouched and the popup's
// fields as typed.
void RenamePlayerPopup::OnRenameClicked() {
    if (!_dirty || !_player) return;
    const auto rename = _player->GetRenameInfo();
    if (!rename.VItem) return;
    EconomyController* economy = EconomyController::Instance();
    if (!economy || !economy->BuyItem(rename.VItem)) {
        if (MenuNavigation && NotEnoughCurrencyPopup)
            Club::ShowCannotAfford(MenuNavigation.Get(), NotEnoughCurrencyPopup.Get(),
                                   rename.VItem->PurchaseCurrency().Currency, true);
        return;
    }
    const std::string initial = Initial ? Initial->Value() : "";
    // The full stop belongs to the stored name and not to the field: "J" is stored as "J.". An
    // empty field stores an empty first name rather than a lone full stop.
    _player->FirstName = initial.empty() ? "" : initial + ".";
    _player->LastName = Surname ? Surname->Value() : _player->LastName;
    if (FranchiseTeamManager* manager = Manager()) manager->GetFranchise().Save();
    // The team screen is refreshed after the card has its new name and before Close drops the
    // card.
    if (_parentMenu) _parentMenu->RefreshSelectedPlayer();
    Close();
}

void RenamePlayerPopup::OnCloseClicked() {
    Close();
}

// Shared by cancelling and by a finished rename. With _player cleared, text events that arrive
// later are ignored by the handlers.
void RenamePlayerPopup::Close() {
    _dirty = false;
    _player = nullptr;
    if (RenameButton) RenameButton->Interactable = false;
    // The parent screen's navigation comes first, and the popup's own is used when there is no
    // parent or it has none.
    Engine::Ref<Shell::MenuNavigation> navigation =
        _parentMenu && _parentMenu->MenuNavigation ? _parentMenu->MenuNavigation : MenuNavigation;
    if (navigation) navigation->PopupHideAll();
}

}  // namespace Club
