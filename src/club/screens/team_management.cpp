#include "club/screens/team_management.h"

#include <algorithm>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_modes.h"
#include "club/screens/club_views.h"
#include "club/screens/drag_drop.h"
#include "club/screens/squad_problems.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_identity.h"
#include "club/screens/training.h"
#include "club/team_list.h"
#include "club/user_stats_accessor.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_team_data.h"
#include "competitions/tournament_runner.h"
#include "economy/economy_controller.h"
#include "economy/store/currency_overlay.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "players/player_tuning.h"
#include "sdk/economy/key_values.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::MenuNavigation;
using Shell::UserSettingsAccessor;

using Championship::TournamentRunner;
using Economy::EconomyController;
using WexmoorGameControls::BaseTutorial;
using WexmoorGameControls::ButtonTriggerTutorial;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

namespace Club {

using HockeyBase::PlayerPosition;
using Facing = PlayerCardView::InitialFacing;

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

namespace {

constexpr char kIsOpen[] = "IsOpen";
constexpr char kOpen[] = "Open";
constexpr char kSlideOpen[] = "Roster_SlideOpen";
constexpr char kStatic[] = "Roster_Static";

bool IsGoalie(const PlayerCard& card) {
    return card.Position == PlayerPosition::Goalie;
}

void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

int IndexIn(const Engine::UI::Toggle& toggle) {
    auto* group = toggle.Object().GetComponentInParent<Engine::UI::ToggleGroup>();
    if (!group) return -1;
    const auto toggles = group->Toggles();
    const auto found = std::ranges::find(toggles, &toggle);
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

}  // namespace

Engine::Event<bool>& TeamManagement::OnRotateButtonEvent() {
    return Engine::PerApplication<Engine::Event<bool>>();
}

void TeamManagement::OnCreate() {
    _spares = &Engine::SceneObject::Create("SpareCards", &Object());
    _spares->SetActive(false);
    // Each handler is told which toggle changed.
    const auto wire = [this](Engine::UI::Toggle* toggle,
                             void (TeamManagement::*handler)(Engine::UI::Toggle*)) {
        if (!toggle) return;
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

namespace {
using LeaguesApi =
    WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
}  // namespace

void TeamManagement::OnEnable() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged.Add(this, &TeamManagement::OnSquadChangedEvent);
        _squadListened = true;
    }
    Populate(false);
    // Before new cards may open the panel, which holds the training step back.
    EvaluateStrategyTutorial();
    EvaluateTrainingTutorial();
    CheckAndShowNewPlayers();
    OnTeamManagementEnable(true);
    if (_forceExtensionOpen && !_extensionOpen) {
        _forceExtensionOpen = false;
        OpenPanelAtOnce();
    }
    if (!_opponentsListened) {
        LeaguesApi::Events().OnLeagueOpponentsUpdated.Add(
            this, &TeamManagement::OnOpponentDataDownloaded);
        _opponentsListened = true;
    }
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (TooManyPlayersPopup && MenuNavigation && manager &&
        manager->GetFranchise().HasTooManyPlayers()) {
        MenuNavigation->PopupShow(TooManyPlayersPopup);
    }
    // The button is there before the onboarding steps note what they lock.
    const bool rules = AreRulesAvailable();
    if (Overlay && Overlay->RulesButton) Overlay->RulesButton->SetActive(rules);
    CheckTutorials();
    if (rules) ApplyRulesTutorial();
}

bool TeamManagement::AreRulesAvailable() {
    const EconomyController* economy = EconomyController::Instance();
    const ClubMode mode = ActiveClubMode();
    return economy && Tolvane::Economy::KeyValues::GetKeyValue(economy->RulesAvailable, 0) != 0 &&
           (mode == ClubMode::Franchise || mode == ClubMode::PlayOff);
}

void TeamManagement::ApplyRulesTutorial() {
    if (Tutorials.GetActiveTutorial()) return;
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (settings.SeenRulesTutorial() ||
        UserStatsAccessor::Instance().MatchesCompleted() < MatchesToShowRulesTutorial)
        return;
    settings.SetSeenRulesTutorial(true);
    settings.Save();
    if (Overlay) Overlay->ShowRulesTutorial(true);
}

void TeamManagement::CheckTutorials() {
    // A finished step may have logged what makes another one due.
    EvaluateStrategyTutorial();
    EvaluateTrainingTutorial();
    BaseTutorial* step = Tutorials.GetActiveTutorial();
    if (!step || step == _lastTutorial) return;
    // A step that waits for a button the screen is not showing, such as continue outside the road
    // into a match, would leave nothing to press.
    if (const auto* waiting = dynamic_cast<const ButtonTriggerTutorial*>(step);
        waiting && waiting->TriggerButton &&
        !waiting->TriggerButton->Object().IsActiveInHierarchy())
        return;
    _lastTutorial = step;
    step->RunActionWithCallback([this] { CheckTutorials(); });
}

void TeamManagement::OnDisable() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation && _squadListened) {
        manager->MenuNavigation->OnSquadChanged.Remove(this);
    }
    _squadListened = false;
    if (Deck* deck = Deck::GetActiveDeck(); deck && deck->MarkPlayersAsSeen())
        Deck::SaveActiveDeck();
    DragDropPlayerContainer::DragContainer() = nullptr;
    DragDropPlayerContainer::ClearChosen();
    OnTeamManagementEnable(false);
    if (_opponentsListened) LeaguesApi::Events().OnLeagueOpponentsUpdated.Remove(this);
    _opponentsListened = false;
    for (const auto& step : Tutorials.Steps) {
        if (step && step->IsActive()) step->ReverseUIActions();
    }
    _lastTutorial = nullptr;
    if (Overlay && Overlay->RulesButton) Overlay->RulesButton->SetActive(false);
}

void TeamManagement::OnDestroy() {
    ClearCollection();
    OnRotateButtonEvent().Clear();
    OnTeamManagementEnable.Clear();
}

// Filling the screen.

void TeamManagement::ShowGameModeObjects() {
    const ClubMode mode = ActiveClubMode();
    _canEditPlayerNames = mode != ClubMode::PlayOff;
    ShowAll(FranchiseObjects, mode == ClubMode::None || mode == ClubMode::Franchise);
    ShowAll(OnlineModeObjects, mode == ClubMode::Online);
    ShowAll(PlayOffModeObjects, mode == ClubMode::PlayOff);
}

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
        hiddenWasOn |= toggle->IsOn();
        toggle->Object().SetActive(false);
    }
    ShowAll(PlayOffPanelsDisabled, false);
    if (hiddenWasOn) {
        if (PlayOffDefaultToggle) PlayOffDefaultToggle->SetIsOn(true);
        if (PlayOffDefaultPanel) PlayOffDefaultPanel->SetActive(true);
    }
}

std::vector<DragDropPlayerContainer*> TeamManagement::CollectionEntries() const {
    if (!CollectionParent) return {};
    std::vector<DragDropPlayerContainer*> entries;
    for (Engine::SceneObject* child : CollectionParent->Children()) {
        if (auto* container = child->GetComponent<DragDropPlayerContainer>())
            entries.push_back(container);
    }
    return entries;
}

void TeamManagement::ClearCollection() {
    // Entries go to the spares rather than being destroyed: a population that follows takes them
    // up again without building a card.
    for (auto& [container, goalie] : _entries) {
        if (!container) continue;
        if (PlayerCardView* view = container->View()) view->Forget();
        container->Object().SetParent(_spares.Get(), Engine::Keep::LocalPose);
        (goalie ? _spareGoalies : _spareSkaters).push_back(container);
    }
    _entries.clear();
}

void TeamManagement::FillCollection() {
    Deck* deck = Deck::GetActiveDeck();
    ClearCollection();
    if (!deck || !CollectionParent || !LinePlayerPrefab || !ContainerPrefab) return;
    // The deck's list is read once: some decks make it afresh at every reading.
    CardCollection& cards = deck->Cards();
    Engine::StableSort(
        cards, [](const auto& a, const auto& b) { return a->GetSortValue() > b->GetSortValue(); });
    for (const auto& card : cards) {
        if (card) _entries.emplace_back(&TakeContainer(*card), IsGoalie(*card));
    }
    FilterPlayerList(_selectedFilter);
}

PlayerCardView& TeamManagement::MakeView(const PlayerCardView* prefab, Engine::SceneObject& parent,
                                         PlayerCard* card, bool animate, bool force) {
    PlayerCardView& view = Engine::Instantiate(prefab, &parent);
    view.MenuAssetReferences = MenuAssetReferences;
    if (animate) view.SetAnimationEnabled(true);
    view.SetPlayer(card, _cardFacing, force);
    return view;
}

DragDropPlayerContainer& TeamManagement::TakeContainer(PlayerCard& card) {
    auto& spares = IsGoalie(card) ? _spareGoalies : _spareSkaters;
    while (!spares.empty()) {
        Engine::Ref<DragDropPlayerContainer> container = spares.back();
        spares.pop_back();
        if (!container || !container->View()) continue;
        container->Object().SetParent(CollectionParent.Get(), Engine::Keep::LocalPose);
        container->Object().SetSiblingIndex(static_cast<int>(CollectionParent->Children().size()));
        container->View()->SetPlayer(&card, _cardFacing);
        return *container;
    }
    auto& container = Engine::Instantiate(ContainerPrefab, CollectionParent.Get());
    container.PlayerView = &MakeView(
        IsGoalie(card) && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get(),
        container.Object(), &card, true, false);
    return container;
}

PlayerCardView& TeamManagement::ViewFor(DragDropPlayerContainer& container, PlayerCard& card) {
    const bool sameTemplates =
        !LineGoaliePrefab || LineGoaliePrefab.Get() == LinePlayerPrefab.Get();
    auto entry = std::ranges::find_if(
        _entries, [&container](const auto& e) { return e.first.Get() == &container; });
    const bool heldGoalie = entry != _entries.end() && entry->second;
    if (PlayerCardView* view = container.View()) {
        if (sameTemplates || heldGoalie == IsGoalie(card)) return *view;
        Engine::DestroyImmediate(&view->Object());
        container.PlayerView = nullptr;
    }
    const PlayerCardView* prefab =
        IsGoalie(card) && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get();
    PlayerCardView& view = MakeView(prefab, container.Object(), &card, true, false);
    container.PlayerView = &view;
    if (entry != _entries.end()) entry->second = IsGoalie(card);
    return view;
}

void TeamManagement::Populate(bool forceCacheThumbnail) {
    ShowGameModeObjects();
    VerifySelectedTab();
    const bool preMatch = MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch;
    for (const ButtonRef& button : {ContinueButton, ContinueButtonEnergy}) {
        // Continue belongs to the road into a match; it comes back when the screen is on it again.
        if (button) button->Object().SetActive(preMatch);
    }
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) {
        if (TeamName) TeamName->SetValue("");
        return;
    }
    ShowTeamName();
    FillCollection();

    if (LinePlayers.empty() || !LinePlayers.front()) {
        LinePlayers.clear();
        for (std::size_t slot = 0; slot < LineContainers.size(); ++slot) {
            if (!LineContainers[slot]) continue;
            const bool goalie = HockeyBase::kPlayer5ManLineup[slot] == PlayerPosition::Goalie;
            const PlayerCardView* prefab =
                goalie && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get();
            PlayerCardView& view = MakeView(prefab, *LineContainers[slot], nullptr, true, false);
            if (auto* container = LineContainers[slot]->GetComponent<DragDropPlayerContainer>())
                container->PlayerView = &view;
            LinePlayers.emplace_back(&view);
        }
        for (LinePanelGroup* group : {&DefensiveLines, &OffensiveLines}) {
            const PlayerCardView* prefab =
                SmallPlayerPrefab ? SmallPlayerPrefab.Get() : LinePlayerPrefab.Get();
            group->Players.clear();
            for (const ObjectRef& slot : group->Slots) {
                if (!slot) continue;
                PlayerCardView& view = MakeView(prefab, *slot, nullptr, true, false);
                // The other lines' places take part in choosing and dragging as the line's do.
                if (auto* container = slot->GetComponent<DragDropPlayerContainer>())
                    container->PlayerView = &view;
                group->Players.emplace_back(&view);
            }
        }
    }

    PopulateLine(_selectedLine, forceCacheThumbnail);
    PopulateOtherLines(_selectedLine, _selectedPosition, forceCacheThumbnail);
    ValidateLines();
    if (_selectedPlayer && std::ranges::none_of(deck->Squad(), [this](const auto& card) {
            return card.get() == _selectedPlayer;
        })) {
        _selectedPlayer = nullptr;
    }

    if (_selectedPlayer && SlideAnimator) {
        SlideAnimator->SetBool(kIsOpen, true);
        _extensionOpen = true;
    } else if (!SlideAnimator) {
        _extensionOpen = true;
    }
    SetSelectedPlayer(_selectedPlayer);

    if (DragItem && !DragItem->DragPlayer) {
        DragItem->DragPlayer =
            &MakeView(LinePlayerPrefab.Get(), DragItem->Object(), nullptr, true, false);
        if (LineGoaliePrefab) {
            DragItem->DragGoalie =
                &MakeView(LineGoaliePrefab.Get(), DragItem->Object(), nullptr, true, false);
        }
        DragItem->Object().SetActive(false);
    }
    if (DragItem && DragItem->DragPlayer) DragDropPlayerContainer::DragContainer() = DragItem;

    if (TradePlayerArea && !TradePlayerArea->TradePlayer) {
        TradePlayerArea->MenuNavigation = MenuNavigation;
        TradePlayerArea->ListParents = {CollectionParent};
        Engine::SceneObject& host =
            TradePlayerArea->CardHost ? *TradePlayerArea->CardHost : TradePlayerArea->Object();
        TradePlayerArea->TradePlayer =
            &MakeView(LinePlayerPrefab.Get(), host, nullptr, true, false);
        if (LineGoaliePrefab)
            TradePlayerArea->TradeGoalie =
                &MakeView(LineGoaliePrefab.Get(), host, nullptr, true, false);
    }
    if (TradePlayerArea) TradePlayerArea->SetPlayer(nullptr);
    RefreshContinue();
}

bool TeamManagement::MatchesFilter(const PlayerCard& card, PlayerFilter filter) {
    switch (filter) {
        case PlayerFilter::Goalie: return card.Position == PlayerPosition::Goalie;
        case PlayerFilter::Defence:
            return card.Position == PlayerPosition::LeftDefend ||
                   card.Position == PlayerPosition::RightDefend;
        case PlayerFilter::Offence:
            return card.Position == PlayerPosition::Center ||
                   card.Position == PlayerPosition::LeftWing ||
                   card.Position == PlayerPosition::RightWing;
        default: return true;
    }
}

void TeamManagement::FilterPlayerList(PlayerFilter filter) {
    _selectedFilter = filter;
    for (DragDropPlayerContainer* entry : CollectionEntries()) {
        PlayerCardView* view = entry->View();
        const bool shown =
            view && view->GetPlayerCard() && MatchesFilter(*view->GetPlayerCard(), filter);
        if (entry->Object().IsActiveSelf() != shown) entry->Object().SetActive(shown);
    }
}

void TeamManagement::OnPlayerFilterChanged(Engine::UI::Toggle* toggle) {
    if (!toggle) return;
    if (toggle->IsOn()) {
        const int index = IndexIn(*toggle);
        FilterPlayerList(index < 0 ? PlayerFilter::All : static_cast<PlayerFilter>(index));
        return;
    }
    if (FilterGroup && !FilterGroup->ActiveToggle()) FilterPlayerList(PlayerFilter::All);
}

void TeamManagement::SortCollectionPlayers() {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return;
    CardCollection& cards = deck->Cards();
    Engine::StableSort(
        cards, [](const auto& a, const auto& b) { return a->GetSortValue() > b->GetSortValue(); });
    const auto entries = CollectionEntries();
    if (entries.size() != cards.size()) {
        Engine::Log::Info(
            "Can't refresh Player Collection if there are a different number of players in the "
            "list than there are in the franchise.");
        return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ViewFor(*entries[i], *cards[i]).SetPlayer(cards[i].get(), Facing::None);
    }
    FilterPlayerList(_selectedFilter);
}

void TeamManagement::PopulateLine(int line, bool forceCacheThumbnail) {
    _selectedLine = line;
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return;
    float sum = 0;
    int count = 0;
    const std::size_t slots = std::min(LineContainers.size(), LinePlayers.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        PlayerCard* card =
            deck->Squad().GetPlayerForLine(HockeyBase::kPlayer5ManLineup[slot], line);
        if (LinePlayers[slot]) {
            LinePlayers[slot]->Object().SetActive(card != nullptr);
            LinePlayers[slot]->SetPlayer(card, Facing::None, forceCacheThumbnail);
        }
        if (card) {
            sum += card->Overall();
            ++count;
        }
    }
    deck->Squad().RecalculateAverages();
    if (LineOverall)
        LineOverall->SetValue(count ? std::to_string(Engine::RoundToInt(sum / count)) : "");
    if (LineBoost) {
        const float boost =
            deck->Squad().GetLineBoost(line, deck) + deck->Strategy().GetLineBoost(line);
        LineBoost->SetValue(Engine::FormatNumber(boost, "+0.##"));
    }
    ResetPlayerSelection();
}

void TeamManagement::PopulateOtherLines(int selectedLine, PlayerPosition selectedPosition,
                                        bool forceCacheThumbnail) {
    if (!DefensiveLines.Parent && !OffensiveLines.Parent) return;
    Deck* deck = Deck::GetActiveDeck();
    for (int line = 0, k = 0; line < 4; ++line) {
        if (line == selectedLine) continue;
        for (LinePanelGroup* group : {&DefensiveLines, &OffensiveLines}) {
            if (k < std::ssize(group->LineNumbers) && group->LineNumbers[k])
                group->LineNumbers[k]->SetValue(std::to_string(line + 1));
        }
        if (deck) {
            auto show = [&](LinePanelGroup& group, int index, PlayerPosition position) {
                if (index >= std::ssize(group.Players) || !group.Players[index]) return;
                PlayerCard* card = deck->Squad().GetPlayerForLine(position, line);
                group.Players[index]->Object().SetActive(card != nullptr);
                group.Players[index]->SetPlayer(card, _cardFacing, forceCacheThumbnail);
            };
            show(DefensiveLines, 2 * k, PlayerPosition::LeftDefend);
            show(DefensiveLines, 2 * k + 1, PlayerPosition::RightDefend);
            show(OffensiveLines, 3 * k, PlayerPosition::LeftWing);
            show(OffensiveLines, 3 * k + 1, PlayerPosition::Center);
            show(OffensiveLines, 3 * k + 2, PlayerPosition::RightWing);
        }
        ++k;
    }
    if (!DefensiveLines.Parent || !OffensiveLines.Parent) return;
    using enum PlayerPosition;
    if (selectedPosition == Center || selectedPosition == LeftWing ||
        selectedPosition == RightWing) {
        OffensiveLines.Parent->SetActive(true);
        DefensiveLines.Parent->SetActive(false);
    } else if (selectedPosition == LeftDefend || selectedPosition == RightDefend) {
        OffensiveLines.Parent->SetActive(false);
        DefensiveLines.Parent->SetActive(true);
    }
}

void TeamManagement::ValidateLines() {
    Deck* deck = Deck::GetActiveDeck();
    if (LineWarnings.size() != 4 || !deck) return;
    for (int line = 0; line < 4; ++line) {
        bool warn = false;
        for (const PlayerPosition position : HockeyBase::kPlayer5ManLineup) {
            const PlayerCard* card = deck->Squad().GetPlayerForLine(position, line);
            warn |= card && (card->IsInjured(false) || card->IsOutOfContract(false));
        }
        if (LineWarnings[line]) LineWarnings[line]->SetActive(warn);
    }
}

void TeamManagement::OnLineToggleChanged(Engine::UI::Toggle* toggle) {
    if (!toggle || !toggle->IsOn()) return;
    const int index = IndexIn(*toggle);
    if (index < 0 && !toggle->Object().GetComponentInParent<Engine::UI::ToggleGroup>()) return;
    PopulateLine(std::max(index, 0), false);
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
    SortCollectionPlayers();
    // A card chosen to be moved to another line is still chosen once that line shows.
    DragDropPlayerContainer::FollowChosenCard(CardPlaces());
}

std::vector<DragDropPlayerContainer*> TeamManagement::CardPlaces() const {
    std::vector<DragDropPlayerContainer*> places = CollectionEntries();
    auto add = [&places](const ObjectRef& slot) {
        if (auto* place = slot ? slot->GetComponent<DragDropPlayerContainer>() : nullptr)
            places.push_back(place);
    };
    std::ranges::for_each(LineContainers, add);
    std::ranges::for_each(OffensiveLines.Slots, add);
    std::ranges::for_each(DefensiveLines.Slots, add);
    return places;
}

void TeamManagement::SelectFilterFor(PlayerPosition position) {
    using enum PlayerPosition;
    const PlayerFilter wanted = position == LeftDefend || position == RightDefend
                                    ? PlayerFilter::Defence
                                : position == Goalie ? PlayerFilter::Goalie
                                                     : PlayerFilter::Offence;
    if (wanted == _selectedFilter) return;
    if (FilterGroup) {
        const auto toggles = FilterGroup->Toggles();
        if (static_cast<std::size_t>(wanted) < toggles.size()) {
            toggles[static_cast<std::size_t>(wanted)]->SetIsOn(true);
            return;
        }
    }
    FilterPlayerList(wanted);
}

void TeamManagement::OnLinePlayerClick(Engine::UI::Toggle* toggle) {
    if (!toggle) return;
    const auto slot = std::ranges::find_if(
        LinePlayerToggles, [toggle](const ToggleRef& t) { return t.Get() == toggle; });
    if (slot == LinePlayerToggles.end()) return;
    const auto index = static_cast<std::size_t>(slot - LinePlayerToggles.begin());
    // A pad or the keys click the place's toggle alone: a card chosen before goes there.
    if (index < LineContainers.size() && LineContainers[index]) {
        if (auto* place = LineContainers[index]->GetComponent<DragDropPlayerContainer>())
            place->PlaceChosen();
    }
    if (toggle->IsOn()) {
        for (const ToggleRef& other : LinePlayerToggles) {
            if (other && other.Get() != toggle) other->SetIsOn(false);
        }
        PlayerCard* card = index < LinePlayers.size() && LinePlayers[index]
                               ? LinePlayers[index]->GetPlayerCard()
                               : nullptr;
        _selectedPosition = HockeyBase::kPlayer5ManLineup[index];
        SetSelectedPlayer(card);
        PopulateOtherLines(_selectedLine, _selectedPosition, false);
        SelectFilterFor(_selectedPosition);
        return;
    }
    if (std::ranges::any_of(LinePlayerToggles, [](const ToggleRef& t) { return t && t->IsOn(); }))
        return;
    if (std::ranges::any_of(LinePlayers, [this](const auto& view) {
            return view && view->GetPlayerCard() == _selectedPlayer;
        })) {
        SetSelectedPlayer(nullptr);
    }
    _selectedPosition = PlayerPosition::None;
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
}

void TeamManagement::ResetPlayerSelection() {
    bool found = false;
    for (std::size_t i = 0; i < LinePlayerToggles.size(); ++i) {
        const ToggleRef& toggle = LinePlayerToggles[i];
        if (!toggle) continue;
        const bool shows = !found && _selectedPlayer && i < LinePlayers.size() && LinePlayers[i] &&
                           LinePlayers[i]->GetPlayerCard() == _selectedPlayer;
        found |= shows;
        if (toggle->IsOn() != shows) toggle->SetIsOnWithoutNotice(shows);
    }
}

void TeamManagement::SetSelectedPlayer(PlayerCard* card) {
    _selectedPlayer = card;
    if (card && SlideAnimator) {
        if (!SlideAnimator->GetBool(kIsOpen)) {
            if (card->IsInjured(false) || card->IsOutOfContract(false)) {
                if (StatsTabToggle) StatsTabToggle->SetIsOn(true);
            } else if (IsFranchiseLeagueActive() && CollectionTabToggle) {
                FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
                if (manager && manager->GetFranchise().HasNewPlayerGoodEnoughForSquad() &&
                    manager->GetFranchise().Tutorials().HasEventFired(
                        TutorialEvents::kSwappedPlayers)) {
                    CollectionTabToggle->SetIsOn(true);
                }
            }
        }
        SlideAnimator->SetTrigger(kOpen);
        SlideAnimator->SetBool(kIsOpen, true);
        _extensionOpen = true;
    }
    const bool goalie = card && IsGoalie(*card);
    if (TrainingPlayer) {
        TrainingPlayer->SetPlayer(card, Facing::None);
        TrainingPlayer->CannotAffordPopup = NotEnoughCurrencyPopup;
        if (TrainingGoalie) {
            TrainingGoalie->SetPlayer(card, Facing::None);
            TrainingGoalie->CannotAffordPopup = NotEnoughCurrencyPopup;
            TrainingPlayer->Object().SetActive(card && !goalie);
            TrainingGoalie->Object().SetActive(goalie);
        }
    }
    if (StatsPlayer && StatsGoalie) {
        // Each is given the card before it shows, or it would show the one it had last, which may
        // have gone with another mode's squad.
        StatsPlayer->SetPlayer(card, Facing::None);
        StatsGoalie->SetPlayer(card, Facing::None);
        StatsPlayer->Object().SetActive(card && !goalie);
        StatsGoalie->Object().SetActive(goalie);
    }
    if (RenameButton) RenameButton->Object().SetActive(card && _canEditPlayerNames);
    SetUpContractsAndMedical(card);
    ShowAll(NoPlayerSelectedObjects, card == nullptr);
}

void TeamManagement::OnSquadChangedEvent() {
    for (const auto& view : LinePlayers) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    RefreshLineOverallAndBoost();
    ValidateLines();
    ResetPlayerSelection();
    for (PlayerCardView* view : {static_cast<PlayerCardView*>(StatsPlayer.Get()),
                                 static_cast<PlayerCardView*>(StatsGoalie.Get())}) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    SetUpContractsAndMedical(_selectedPlayer);
    for (PlayerCardView* view : {static_cast<PlayerCardView*>(TrainingPlayer.Get()),
                                 static_cast<PlayerCardView*>(TrainingGoalie.Get())}) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    // A swap or a sale changes the other lines and the collection too. Its containers are used
    // again, so this builds a card only for a card that is new.
    FillCollection();
    PopulateLine(_selectedLine, false);
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
    RefreshContinue();
}

void TeamManagement::OnShowPlayersTab(bool show) {
    if (show) SortCollectionPlayers();
}

void TeamManagement::RotateCardsButtonClick(bool showPlayer) {
    OnRotateButtonEvent()(!showPlayer);
    _cardFacing = showPlayer ? Facing::FaceUp : Facing::FaceDown;
}

void TeamManagement::OpenPanelAtOnce() {
    if (SlideAnimator) {
        SlideAnimator->Play(kSlideOpen, 1);
        SlideAnimator->SetBool(kIsOpen, true);
    }
    _extensionOpen = true;
}

void TeamManagement::OnPanelTabChosen() {
    if (_extensionOpen && (!SlideAnimator || SlideAnimator->GetBool(kIsOpen))) return;
    if (SlideAnimator) {
        SlideAnimator->SetTrigger(kOpen);
        SlideAnimator->SetBool(kIsOpen, true);
    }
    _extensionOpen = true;
}

void TeamManagement::GoBack() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void TeamManagement::OpenIdentity() {
    if (MenuNavigation && IdentityMenu) MenuNavigation->NavigateForward(IdentityMenu);
}

void TeamManagement::ClosePanel() {
    if (!SlideAnimator) return;
    SlideAnimator->SetBool(kIsOpen, false);
    SlideAnimator->ResetTrigger(kOpen);
    _extensionOpen = false;
}

void TeamManagement::ResetForTutorial() {
    if (TrainingTabToggle && !TrainingTabToggle->IsOn()) TrainingTabToggle->SetIsOn(true);
    if (!_extensionOpen || !SlideAnimator) return;
    SlideAnimator->SetBool(kIsOpen, false);
    SlideAnimator->ResetTrigger(kOpen);
    SlideAnimator->Play(kStatic, 0);
    _extensionOpen = false;
}

void TeamManagement::ShowTeamName() {
    // The play-offs and the winter games play the squad of the team picked for them, under its
    // own name.
    auto* mode = Championship::ChampionshipManager::Active<Championship::HockeyChampionshipBase>();
    if (mode && ActiveClubMode() == ClubMode::PlayOff) {
        if (TeamName) TeamName->SetValue(mode->GetTeamName(mode->GetUserTeamId()));
    } else if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        SetTeamInfo(manager->GetFranchise().TeamInfo());
    }
}

void TeamManagement::SetTeamInfo(const FranchiseTeamInfo& info) {
    if (TeamName) TeamName->SetValue(info.TeamName.value_or(""));
}

void TeamManagement::CheckAndShowNewPlayers() {
    if (MenuNavigation::LastOperation() == MenuNavigation::NavigationType::Backwards) return;
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!CollectionTabToggle || !manager || !IsFranchiseLeagueActive()) return;
    Franchise& club = manager->GetFranchise();
    if (!club.HasNewPlayers() || !club.Tutorials().HasEventFired(TutorialEvents::kSwappedPlayers))
        return;
    CollectionTabToggle->SetIsOn(true);
    if (_selectedFilter != PlayerFilter::All) {
        if (FilterGroup) {
            const auto toggles = FilterGroup->Toggles();
            const auto index = static_cast<std::size_t>(_selectedFilter);
            if (index < toggles.size()) toggles[index]->SetIsOn(false);
        } else {
            FilterPlayerList(PlayerFilter::All);
        }
    }
    if (!_extensionOpen) OpenPanelAtOnce();
    if (!AutoScroller) return;
    const auto entries = CollectionEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PlayerCardView* view = entries[i]->View();
        if (!view || !view->GetPlayerCard() || !view->GetPlayerCard()->JustAdded) continue;
        Engine::Log::Info("Player is " + view->GetPlayerCard()->FullName() + " at index " +
                          std::to_string(i));
        CallAfter(0, [scroll = AutoScroller, entry = Engine::Ref(entries[i])] {
            if (scroll && entry)
                scroll->CenterOnItem(Engine::UI::RectTransform::Of(entry->Object()), true);
        });
        break;
    }
}

namespace {

int SeasonsPlayedInLeague() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    const auto league = runner ? runner->GetLeague() : nullptr;
    return league && league->SaveData ? league->SaveData->SeasonsPlayed : 0;
}

}  // namespace

void TeamManagement::EvaluateStrategyTutorial() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager) return;
    Franchise& club = manager->GetFranchise();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kStrategyIntroReady) || !StrategySelectionPopup) return;
    if (StrategySelectionPopup->HasBoughtAnything()) {
        log.AddEvent(TutorialEvents::kStrategyItemBought);
        log.AddEvent(TutorialEvents::kStrategyIntroReady);
        log.AddEvent(TutorialEvents::kStrategyIntroSeen);
        club.Save();
    } else if (IsFranchiseLeagueActive() && SeasonsPlayedInLeague() >= 2 &&
               StrategySelectionPopup->CanBuyQuantity(2)) {
        log.AddEvent(TutorialEvents::kStrategyIntroReady);
        club.Save();
    }
}

void TeamManagement::EvaluateTrainingTutorial() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (_extensionOpen || !manager) return;
    Franchise& club = manager->GetFranchise();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kTrainingReady) ||
        (log.HasEventFired(TutorialEvents::kStrategyIntroReady) &&
         !log.HasEventFired(TutorialEvents::kStrategyIntroSeen)) ||
        !log.HasEventFired(TutorialEvents::kPlayPressed)) {
        return;
    }
    if (!log.HasEventFired(TutorialEvents::kTrainingBought) &&
        (!IsFranchiseLeagueActive() || SeasonsPlayedInLeague() <= 0)) {
        return;
    }
    log.AddEvent(TutorialEvents::kTrainingReady);
    club.Save();
}

void TeamManagement::PreCacheThumbnails() {
    HockeyBase::PlayerThumbnailsCache* cache =
        StatsPlayer ? StatsPlayer->ThumbnailCache() : nullptr;
    int before = cache ? cache->QueuedThumbnailsPerFrame : 0;
    if (cache) cache->QueuedThumbnailsPerFrame = 21;
    Populate(true);
    if (cache) cache->SetThumbnailsPerFrameDelayed(before);
}

void TeamManagement::CachePlayerThumbnails() {
    HockeyBase::PlayerThumbnailsCache* cache =
        StatsPlayer ? StatsPlayer->ThumbnailCache() : nullptr;
    Deck* deck = Deck::GetActiveDeck();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!cache || !deck || !manager || !manager->GetFranchise().OriginalSource) return;
    const TeamList& source = *manager->GetFranchise().OriginalSource;
    for (int slot = 0; slot < std::ssize(deck->Squad()); ++slot) {
        const PlayerCard* card = deck->Squad().At(slot);
        if (slot == FranchiseSquad::kReserveGoalie || !card) continue;
        const auto player = card->GetOriginalPlayer(source);
        const auto team = card->GetOriginalTeam(&source);
        if (!player) continue;
        cache->GetThumbnail(player, team ? team->HomeKit() : nullptr,
                            StatsPlayer->ThumbnailWidth.GetValue(),
                            StatsPlayer->ThumbnailHeight.GetValue(), [](const auto&) {});
    }
}

}  // namespace Club
