// The team screen as a whole: what it is made of, how it comes and goes, and how it fills. Its
// parts are beside it: the lines, the collection, the side panel, the onboarding, the actions and
// the road into the match.

#include "club/screens/team_management.h"

#include <algorithm>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/online_league.h"
#include "club/screens/club_modes.h"
#include "club/screens/club_views.h"
#include "club/screens/drag_drop.h"
#include "club/screens/squad_problems.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_identity.h"
#include "club/screens/training.h"
#include "club/team_list.h"
#include "engine/animation/animator.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/active_mode.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

namespace Club {

ENGINE_ENUM(TeamManagement::PlayerFilter).Values({"Offence", "Defence", "Goalie", "All"});

ENGINE_TYPE(TeamManagement::LinePanelGroup)
    .Field("Parent", &TeamManagement::LinePanelGroup::Parent)
    .Field("LineNumbers", &TeamManagement::LinePanelGroup::LineNumbers)
    .Field("Slots", &TeamManagement::LinePanelGroup::Slots)
    .Field("Players", &TeamManagement::LinePanelGroup::Players);

ENGINE_TYPE(TeamManagement, Engine::Component)
    .Method("OnLineToggleChanged", &TeamManagement::OnLineToggleChanged)
    .Method("OnLinePlayerClick", &TeamManagement::OnLinePlayerClick)
    .Method("OnPlayerFilterChanged", &TeamManagement::OnPlayerFilterChanged)
    .Method("OnShowPlayersTab", &TeamManagement::OnShowPlayersTab)
    .Method("RotateCardsButtonClick", &TeamManagement::RotateCardsButtonClick)
    .Method("RotateCards", &TeamManagement::RotateCards)
    .Method("OnPanelTabChosen", &TeamManagement::OnPanelTabChosen)
    .Method("ClosePanel", &TeamManagement::ClosePanel)
    .Method("GoBack", &TeamManagement::GoBack)
    .Method("OpenIdentity", &TeamManagement::OpenIdentity)
    .Method("RenewContractsClicked", &TeamManagement::RenewContractsClicked)
    .Method("HealPlayerClicked", &TeamManagement::HealPlayerClicked)
    .Method("OnRenamePlayerClicked", &TeamManagement::OnRenamePlayerClicked)
    .Method("OnStrategyButtonPressed", &TeamManagement::OnStrategyButtonPressed)
    .Method("OnAutoButtonPressed", &TeamManagement::OnAutoButtonPressed)
    .Method("OnContinueButtonPressed", &TeamManagement::OnContinueButtonPressed)
    .Method("PreCacheThumbnails", &TeamManagement::PreCacheThumbnails)
    .Field("MatchesToShowRulesTutorial", &TeamManagement::MatchesToShowRulesTutorial)
    .Field("Overlay", &TeamManagement::Overlay)
    .Field("MenuNavigation", &TeamManagement::MenuNavigation)
    .Field("MenuAssetReferences", &TeamManagement::MenuAssetReferences)
    .Field("TeamName", &TeamManagement::TeamName)
    .Field("CollectionParent", &TeamManagement::CollectionParent)
    .Field("FilterGroup", &TeamManagement::FilterGroup)
    .Field("ContainerPrefab", &TeamManagement::ContainerPrefab)
    .Field("DragItem", &TeamManagement::DragItem)
    .Field("TradePlayerArea", &TeamManagement::TradePlayerArea)
    .Field("AutoScroller", &TeamManagement::AutoScroller)
    .Field("LinePlayerPrefab", &TeamManagement::LinePlayerPrefab)
    .Field("LineGoaliePrefab", &TeamManagement::LineGoaliePrefab)
    .Field("SmallPlayerPrefab", &TeamManagement::SmallPlayerPrefab)
    .Field("LineContainers", &TeamManagement::LineContainers)
    .Field("LinePlayers", &TeamManagement::LinePlayers)
    .Field("LinePlayerToggles", &TeamManagement::LinePlayerToggles)
    .Field("LineTabs", &TeamManagement::LineTabs)
    .Field("LineOverall", &TeamManagement::LineOverall)
    .Field("LineBoost", &TeamManagement::LineBoost)
    .Field("LineWarnings", &TeamManagement::LineWarnings)
    .Field("DefensiveLines", &TeamManagement::DefensiveLines)
    .Field("OffensiveLines", &TeamManagement::OffensiveLines)
    .Field("TrainingPlayer", &TeamManagement::TrainingPlayer)
    .Field("TrainingGoalie", &TeamManagement::TrainingGoalie)
    .Field("StatsPlayer", &TeamManagement::StatsPlayer)
    .Field("StatsGoalie", &TeamManagement::StatsGoalie)
    .Field("StatsTabToggle", &TeamManagement::StatsTabToggle)
    .Field("CollectionTabToggle", &TeamManagement::CollectionTabToggle)
    .Field("TrainingTabToggle", &TeamManagement::TrainingTabToggle)
    .Field("ContractsContainer", &TeamManagement::ContractsContainer)
    .Field("ContractsButton", &TeamManagement::ContractsButton)
    .Field("ContractsButtonLabel", &TeamManagement::ContractsButtonLabel)
    .Field("ContractsText", &TeamManagement::ContractsText)
    .Field("HealContainer", &TeamManagement::HealContainer)
    .Field("HealButton", &TeamManagement::HealButton)
    .Field("HealCost", &TeamManagement::HealCost)
    .Field("RenameButton", &TeamManagement::RenameButton)
    .Field("SlideAnimator", &TeamManagement::SlideAnimator)
    .Field("NoPlayerSelectedObjects", &TeamManagement::NoPlayerSelectedObjects)
    .Field("ContinueButton", &TeamManagement::ContinueButton)
    .Field("ContinueButtonEnergy", &TeamManagement::ContinueButtonEnergy)
    .Field("ContinueMessage", &TeamManagement::ContinueMessage)
    .Field("Tutorials", &TeamManagement::Tutorials)
    .Field("IneligiblePopup", &TeamManagement::IneligiblePopup)
    .Field("TooManyPlayersPopup", &TeamManagement::TooManyPlayersPopup)
    .Field("StrategySelectionPopup", &TeamManagement::StrategySelectionPopup)
    .Field("RenamePopup", &TeamManagement::RenamePopup)
    .Field("NotEnoughCurrencyPopup", &TeamManagement::NotEnoughCurrencyPopup)
    .Field("IdentityMenu", &TeamManagement::IdentityMenu)
    .Field("OnlineModeObjects", &TeamManagement::OnlineModeObjects)
    .Field("FranchiseObjects", &TeamManagement::FranchiseObjects)
    .Field("PlayOffModeObjects", &TeamManagement::PlayOffModeObjects)
    .Field("PlayOffTogglesDisabled", &TeamManagement::PlayOffTogglesDisabled)
    .Field("PlayOffPanelsDisabled", &TeamManagement::PlayOffPanelsDisabled)
    .Field("PlayOffDefaultToggle", &TeamManagement::PlayOffDefaultToggle)
    .Field("PlayOffDefaultPanel", &TeamManagement::PlayOffDefaultPanel);

Engine::Event<bool>& TeamManagement::OnRotateButtonEvent() {
    // The event is kept in per-application storage, not in the screen, so its listeners would
    // outlast the screen if OnDestroy did not clear them.
    return Engine::PerApplication<Engine::Event<bool>>();
}

void TeamManagement::OnCreate() {
    // An inactive parent hides whatever is placed under it, so cards can be kept here without
    // being seen.
    _spares = &Engine::SceneObject::Create("SpareCards", &Object());
    _spares->SetActive(false);
    // Each handler is told which toggle changed.
    const auto wire = [this](Engine::UI::Toggle* toggle,
                             void (TeamManagement::*handler)(Engine::UI::Toggle*)) {
        if (!toggle) return;
        // The lambda holds a reference to its toggle and checks it before the call. The new on/off
        // value is dropped, so the handlers also run for a toggle that goes off and must ask the
        // toggle itself.
        toggle->OnValueChanged.Add(this, [this, handler, t = Engine::Ref(toggle)](bool) {
            if (t) (this->*handler)(t.Get());
        });
    };
    for (const ToggleRef& toggle : LinePlayerToggles)
        wire(toggle.Get(), &TeamManagement::OnLinePlayerClick);
    if (LineTabs) {
        for (Engine::UI::Toggle* toggle : LineTabs->Toggles())
            wire(toggle, &TeamManagement::OnLineToggleChanged);
    }
    if (FilterGroup) {
        for (Engine::UI::Toggle* toggle : FilterGroup->Toggles())
            wire(toggle, &TeamManagement::OnPlayerFilterChanged);
    }
}

// Brings the screen to life in a fixed order: listen, fill, run the onboarding, then show what is
// new. OnDisable takes back the listeners and the changes made by the onboarding steps.
void TeamManagement::OnEnable() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged.Add(this, &TeamManagement::OnSquadChangedEvent);
        // Remembers that the listener was added, because the manager or its navigation may be
        // absent now and present when the screen closes, or the other way round.
        _squadListened = true;
    }
    Populate(false);
    // The button is there before the onboarding steps note what they hide and lock.
    const bool rules = AreRulesAvailable();
    if (Overlay) Overlay->ShowRulesButton(rules);
    // The active step runs first, so that what it resets, such as the side panel, is then opened
    // on new cards or by an objective.
    CheckTutorials();
    // Noted before new players are shown, and used at the end: the rules tutorial stays away while
    // another step is guiding the user.
    const bool guided = Tutorials.GetActiveTutorial() != nullptr;
    CheckAndShowNewPlayers();
    OnTeamManagementEnable(true);
    // A request to open the side panel is used up by opening it, so it does not open again on the
    // next visit. If the panel is already open, the request stays pending.
    if (_forceExtensionOpen && !_extensionOpen) {
        _forceExtensionOpen = false;
        OpenPanelAtOnce();
    }
    // Guarded by its own flag, so that enabling twice can't register the screen twice for the same
    // answer.
    if (!_opponentsListened) {
        OnlineLeague::Answer().ListenForOpponents(this, [this] { OnOpponentDataDownloaded(); });
        _opponentsListened = true;
    }
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (TooManyPlayersPopup && MenuNavigation && manager &&
        manager->GetFranchise().HasTooManyPlayers()) {
        MenuNavigation->PopupShow(TooManyPlayersPopup);
    }
    if (rules && !guided) ApplyRulesTutorial();
}

// Undoes OnEnable, and also drops what is shared beyond this screen, such as the drag state.
void TeamManagement::OnDisable() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation && _squadListened) {
        manager->MenuNavigation->OnSquadChanged.Remove(this);
    }
    _squadListened = false;
    // Saves the deck just when marking reports a change, so closing the screen with nothing new
    // costs no save.
    if (Deck* deck = Deck::GetActiveDeck(); deck && deck->MarkPlayersAsSeen())
        Deck::SaveActiveDeck();
    // The drag container and the chosen card are reached through the class, not through this
    // screen, so they would otherwise still be set after the screen has gone.
    DragDropPlayerContainer::DragContainer() = nullptr;
    DragDropPlayerContainer::ClearChosen();
    // Steps still active have their hiding and locking of widgets reversed here, or the screen
    // would come back with those widgets still changed.
    for (const auto& step : Tutorials.Steps) {
        if (step && step->IsActive()) step->ReverseUIActions();
    }
    _lastTutorial = nullptr;
    // Listeners hear false here and true from OnEnable, so they can follow the screen's
    // visibility. They stay attached until OnDestroy clears them.
    OnTeamManagementEnable(false);
    if (_opponentsListened) OnlineLeague::Answer().StopListeningForOpponents(this);
    _opponentsListened = false;
    if (Overlay) Overlay->ShowRulesButton(false);
}

void TeamManagement::OnDestroy() {
    ClearCollection();
    OnRotateButtonEvent().Clear();
    OnTeamManagementEnable.Clear();
}

// Filling the screen.

void TeamManagement::ShowGameModeObjects() {
    // No mode at all is treated like the franchise, so the franchise objects are the ones shown by
    // default. Player names can't be edited in the play-offs.
    const ClubMode mode = ActiveClubMode();
    _canEditPlayerNames = mode != ClubMode::PlayOff;
    ShowAll(FranchiseObjects, mode == ClubMode::None || mode == ClubMode::Franchise);
    ShowAll(OnlineModeObjects, mode == ClubMode::Online);
    ShowAll(PlayOffModeObjects, mode == ClubMode::PlayOff);
}

// Hides the tabs that the play-offs don't offer and makes sure the user is not left on one of
// them. In other modes it brings the toggles back and leaves the panels as they are.
void TeamManagement::VerifySelectedTab() {
    const bool playOffs = ActiveClubMode() == ClubMode::PlayOff;
    if (!playOffs) {
        for (const ToggleRef& toggle : PlayOffTogglesDisabled) {
            if (toggle) toggle->Object().SetActive(true);
        }
        return;
    }
    bool hiddenWasOn = false;
    for (const ToggleRef& toggle : PlayOffTogglesDisabled) {
        if (!toggle) continue;
        // Read before the toggle is hidden, so that hiding can't affect the answer. One hidden
        // toggle that was on is enough.
        hiddenWasOn |= toggle->IsOn();
        toggle->Object().SetActive(false);
    }
    ShowAll(PlayOffPanelsDisabled, false);
    // A selection on a tab that is still visible is left alone. The default panel is also switched
    // on directly, after the hiding above, so it is shown even if its toggle was already on and
    // reports no change.
    if (hiddenWasOn) {
        if (PlayOffDefaultToggle) PlayOffDefaultToggle->SetIsOn(true);
        if (PlayOffDefaultPanel) PlayOffDefaultPanel->SetActive(true);
    }
}

// Fills the whole screen from the active deck and can be called again at any time. The mode and
// tabs come first because they don't need a deck; the selection, dragging and the continue button
// come last because they build on the cards. The flag is handed on to the line views.
void TeamManagement::Populate(bool forceCacheThumbnail) {
    ShowGameModeObjects();
    VerifySelectedTab();
    const bool preMatch = MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch;
    for (const ButtonRef& button : {ContinueButton, ContinueButtonEnergy}) {
        // Continue belongs to the road into a match; it comes back when the screen is on it again.
        if (button) button->Object().SetActive(preMatch);
    }
    Deck* deck = Deck::GetActiveDeck();
    // Without a deck the name is blanked and the rest is skipped, so cards from an earlier fill
    // are not cleared here.
    if (!deck) {
        if (TeamName) TeamName->SetValue("");
        return;
    }
    ShowTeamName();
    FillCollection();
    // The line views are built once and then filled again. An empty first entry means that they
    // were never made or are gone, and they are made anew.
    if (LinePlayers.empty() || !LinePlayers.front()) MakeLineViews();
    PopulateLine(_selectedLine, forceCacheThumbnail);
    PopulateOtherLines(_selectedLine, _selectedPosition, forceCacheThumbnail);
    ValidateLines();
    KeepSelection(*deck);
    PrepareDragAndSell();
    RefreshContinue();
}

// Makes a card view under the given parent. The references and the animation setting go in before
// SetPlayer, so they are in place when the card is drawn.
PlayerCardView& TeamManagement::MakeView(const PlayerCardView* prefab, Engine::SceneObject& parent,
                                         PlayerCard* card, bool animate, bool force) {
    PlayerCardView& view = Engine::Instantiate(prefab, &parent);
    view.MenuAssetReferences = MenuAssetReferences;
    if (animate) view.SetAnimationEnabled(true);
    view.SetPlayer(card, _cardFacing, force);
    return view;
}

// Brings the screen up to date after a change to the squad without a full Populate: views that
// hold a card are refreshed in place, then the lines and the collection are filled again.
void TeamManagement::OnSquadChangedEvent() {
    for (const auto& view : LinePlayers) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    RefreshLineOverallAndBoost();
    ValidateLines();
    ResetPlayerSelection();
    // The player and goalie views have different types, so both are cast to their common base to
    // go through one loop. A view without a card is skipped. The training views are treated the
    // same way below.
    for (PlayerCardView* view : {static_cast<PlayerCardView*>(StatsPlayer.Get()),
                                 static_cast<PlayerCardView*>(StatsGoalie.Get())}) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    // Comes after ResetPlayerSelection, so it works with the selection as that call leaves it.
    SetUpContractsAndMedical(_selectedPlayer);
    for (PlayerCardView* view : {static_cast<PlayerCardView*>(TrainingPlayer.Get()),
                                 static_cast<PlayerCardView*>(TrainingGoalie.Get())}) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    // A swap or a sale changes the other lines and the collection too. Its containers are used
    // again, so this builds a card only for a card that is new.
    FillCollection();
    // Passing false asks for no forced thumbnails, unlike the fill made by PreCacheThumbnails.
    PopulateLine(_selectedLine, false);
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
    RefreshContinue();
}

void TeamManagement::ShowTeamName() {
    // The play-offs and the winter games play the squad of the team picked for them, under its
    // own name.
    if (ActiveClubMode() == ClubMode::PlayOff) {
        if (TeamName) TeamName->SetValue(Shell::ActiveMode::Answer().UserTeamName());
    } else if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        // Outside the play-offs the name is read from the franchise at each fill, so a name
        // changed in the identity menu shows up when this screen is enabled again.
        SetTeamInfo(manager->GetFranchise().TeamInfo());
    }
}

void TeamManagement::SetTeamInfo(const FranchiseTeamInfo& info) {
    // The name is optional in the team info; a club without one shows an empty label.
    if (TeamName) TeamName->SetValue(info.TeamName.value_or(""));
}

void TeamManagement::GoBack() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void TeamManagement::OpenIdentity() {
    if (MenuNavigation && IdentityMenu) MenuNavigation->NavigateForward(IdentityMenu);
}

// Runs a forced fill with a higher thumbnail quota per frame. Without a cache the fill still
// happens, at the usual pace.
void TeamManagement::PreCacheThumbnails() {
    HockeyBase::PlayerThumbnailsCache* cache =
        StatsPlayer ? StatsPlayer->ThumbnailCache() : nullptr;
    int before = cache ? cache->QueuedThumbnailsPerFrame : 0;
    if (cache) cache->QueuedThumbnailsPerFrame = 21;
    Populate(true);
    // The old quota is handed over for a delayed reset. Setting it back at once would end the
    // higher quota before any later frame could use it.
    if (cache) cache->SetThumbnailsPerFrameDelayed(before);
}

// Asks for the portraits of the squad ahead of time, without filling the screen. The identity menu
// calls it in the first run. It gives up quietly if the cache, deck, manager or original team list
// is missing.
void TeamManagement::CachePlayerThumbnails() {
    HockeyBase::PlayerThumbnailsCache* cache =
        StatsPlayer ? StatsPlayer->ThumbnailCache() : nullptr;
    Deck* deck = Deck::GetActiveDeck();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // A cache can come just from StatsPlayer, so passing this check also means that StatsPlayer
    // may be used below.
    if (!cache || !deck || !manager || !manager->GetFranchise().OriginalSource) return;
    const TeamList& source = *manager->GetFranchise().OriginalSource;
    for (int slot = 0; slot < std::ssize(deck->Squad()); ++slot) {
        const PlayerCard* card = deck->Squad().At(slot);
        // Empty slots and the reserve goalie's slot are passed over, so no portrait is requested
        // for them here.
        if (slot == FranchiseSquad::kReserveGoalie || !card) continue;
        const auto player = card->GetOriginalPlayer(source);
        const auto team = card->GetOriginalTeam(&source);
        if (!player) continue;
        // The callback does nothing, because the request is made for the cache's sake and not for
        // an image to show now. The width and height are those of the stats view, so the portraits
        // are made at the size that view uses. A player without a team is requested with no kit.
        cache->GetThumbnail(player, team ? team->HomeKit() : nullptr,
                            StatsPlayer->ThumbnailWidth.GetValue(),
                            StatsPlayer->ThumbnailHeight.GetValue(), [](const auto&) {});
    }
}

// Sets the same visibility on a whole list and tolerates empty entries, so a list may have gaps.
void TeamManagement::ShowAll(const std::vector<ObjectRef>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

// Gives the toggle's place in its group's own order, counted from 0: the third toggle gives 2. A
// toggle with no group above it, or one that its group does not list, gives -1, which callers must
// check before using it as an index.
int TeamManagement::IndexInGroup(const Engine::UI::Toggle& toggle) {
    auto* group = toggle.Object().GetComponentInParent<Engine::UI::ToggleGroup>();
    if (!group) return -1;
    const auto toggles = group->Toggles();
    const auto found = std::ranges::find(toggles, &toggle);
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

}  // namespace Club
