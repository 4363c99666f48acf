#pragma once

#include <optional>
#include <vector>

#include "club/screens/menu_tutorials.h"
#include "club/screens/player_card_view.h"
#include "club/screens/team_screen_bar.h"
#include "engine/core/event.h"

namespace Shell {
class MenuNavigation;
class ScrollRectEnsureVisible;
}  // namespace Shell

namespace Engine {
class Animator;
}

namespace Tolvane::Economy {
class Currency;
}

namespace Engine::UI {
class Button;
class ScrollView;
class Toggle;
class ToggleGroup;
}  // namespace Engine::UI

namespace Club {

class Deck;
class DragDropPlayerContainer;
class DragPlayerHost;
class IneligiblePlayersPopup;
class RenamePlayerPopup;
class SellPlayerArea;
class StatsPlayerView;
class StrategyPopup;
class TrainingPlayerView;
struct FranchiseTeamInfo;

/// The club's roster: the chosen line, the other three lines, and a slide-out panel with the
/// chosen player's statistics, training and the collection. Cards swap by dragging one onto
/// another, or by choosing one and then its new place.
class TeamManagement : public Engine::Component {
public:
    enum class PlayerFilter { Offence, Defence, Goalie, All };

    /// The cards of the three lines that are not chosen, in one of two panels.
    struct LinePanelGroup {
        Engine::Ref<Engine::SceneObject> Parent;
        std::vector<Engine::Ref<Engine::UI::Text>> LineNumbers;
        std::vector<Engine::Ref<Engine::SceneObject>> Slots;
        std::vector<Engine::Ref<PlayerCardView>> Players;
    };

    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ToggleRef = Engine::Ref<Engine::UI::Toggle>;
    using ButtonRef = Engine::Ref<Engine::UI::Button>;

    // The screen as a whole.
    int MatchesToShowRulesTutorial = 3;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;
    /// Holds the rules button.
    Engine::Ref<ITeamScreenBar> Overlay;
    /// The onboarding steps of this screen; each that holds runs when the one before is done.
    TutorialCollection Tutorials;
    Engine::Ref<PlayerCardView> LinePlayerPrefab, LineGoaliePrefab, SmallPlayerPrefab;

    // The title and what the active mode shows.
    TextRef TeamName;
    ObjectRef IdentityMenu;
    std::vector<ObjectRef> OnlineModeObjects, FranchiseObjects, PlayOffModeObjects;
    std::vector<ToggleRef> PlayOffTogglesDisabled;
    std::vector<ObjectRef> PlayOffPanelsDisabled;
    ToggleRef PlayOffDefaultToggle;
    ObjectRef PlayOffDefaultPanel;

    // The lines.
    std::vector<ObjectRef> LineContainers;
    std::vector<Engine::Ref<PlayerCardView>> LinePlayers;
    std::vector<ToggleRef> LinePlayerToggles;
    Engine::Ref<Engine::UI::ToggleGroup> LineTabs;
    TextRef LineOverall, LineBoost;
    std::vector<ObjectRef> LineWarnings;
    LinePanelGroup DefensiveLines, OffensiveLines;

    // The collection, dragging and selling.
    ObjectRef CollectionParent;
    Engine::Ref<Engine::UI::ToggleGroup> FilterGroup;
    Engine::Ref<DragDropPlayerContainer> ContainerPrefab;
    Engine::Ref<DragPlayerHost> DragItem;
    Engine::Ref<SellPlayerArea> TradePlayerArea;
    Engine::Ref<Shell::ScrollRectEnsureVisible> AutoScroller;

    // The side panel on the chosen player.
    Engine::Ref<Engine::Animator> SlideAnimator;
    ToggleRef StatsTabToggle, CollectionTabToggle, TrainingTabToggle;
    Engine::Ref<TrainingPlayerView> TrainingPlayer, TrainingGoalie;
    Engine::Ref<StatsPlayerView> StatsPlayer, StatsGoalie;
    ObjectRef ContractsContainer;
    ButtonRef ContractsButton;
    TextRef ContractsButtonLabel, ContractsText;
    ObjectRef HealContainer;
    ButtonRef HealButton;
    TextRef HealCost;
    ButtonRef RenameButton;
    std::vector<ObjectRef> NoPlayerSelectedObjects;

    // The popups that the screen opens.
    Engine::Ref<IneligiblePlayersPopup> IneligiblePopup;
    /// Shown over the screen while the club holds more cards than it may keep.
    ObjectRef TooManyPlayersPopup;
    Engine::Ref<StrategyPopup> StrategySelectionPopup;
    Engine::Ref<RenamePlayerPopup> RenamePopup;
    ObjectRef NotEnoughCurrencyPopup;

    // The road into the match.
    ButtonRef ContinueButton, ContinueButtonEnergy;
    /// Says why the match cannot start, such as an empty place in a line.
    TextRef ContinueMessage;

    /// Every card view whose animation is on turns with it; true turns to the attributes.
    static Engine::Event<bool>& OnRotateButtonEvent();
    /// True when the screen is enabled, false when it is disabled.
    Engine::Event<bool> OnTeamManagementEnable;

    void Populate(bool forceCacheThumbnail);
    void PreCacheThumbnails();
    void CachePlayerThumbnails();
    void ForceSlideAnimatorOpen() { _forceExtensionOpen = true; }
    void ResetForTutorial();
    /// The places of the collection's cards, the line's places and its players' toggles, in the
    /// line's order: what the onboarding points at.
    const ObjectRef& GetCollectionParent() const { return CollectionParent; }
    const std::vector<ObjectRef>& GetLineContainers() const { return LineContainers; }
    const std::vector<ToggleRef>& GetLinePlayerToggles() const { return LinePlayerToggles; }
    void SetTeamInfo(const FranchiseTeamInfo& info);
    /// The club's name, or that of the team that the active mode lends the user.
    void ShowTeamName();

    // Bound to controls.
    void OnLineToggleChanged(Engine::UI::Toggle* toggle);
    void OnLinePlayerClick(Engine::UI::Toggle* toggle);
    void OnPlayerFilterChanged(Engine::UI::Toggle* toggle);
    void OnShowPlayersTab(bool show);
    void RotateCardsButtonClick(bool showPlayer);
    void RotateCards() {
        RotateCardsButtonClick(_cardFacing == PlayerCardView::InitialFacing::FaceDown);
    }
    void OnPanelTabChosen();
    void GoBack();
    /// The club's name, region and colours.
    void OpenIdentity();
    void ClosePanel();

    // The actions.
    void SetUpContractsAndMedical(PlayerCard* card);
    void RenewContractsClicked();
    void HealPlayerClicked();
    bool ShowCannotAffordPopup(const std::shared_ptr<Tolvane::Economy::Currency>& currency);
    void RefreshSelectedPlayer();
    void RefreshLineOverallAndBoost();
    void OnRenamePlayerClicked();
    void OnStrategyButtonPressed();
    void OnAutoButtonPressed();
    void OnContinueButtonPressed();
    /// The online league has fetched its next opponents: move to the running period and let the
    /// match start once a fixture and an opponent are there.
    void OnOpponentDataDownloaded();
    /// Null, not empty, when there are none.
    std::optional<PlayerCards> GetInjuredPlayers() const;
    std::optional<PlayerCards> GetOutOfContractPlayers() const;

    // For tests and tutorial steps.
    int SelectedLine() const { return _selectedLine; }
    PlayerCard* SelectedPlayer() const { return _selectedPlayer; }
    PlayerFilter SelectedFilter() const { return _selectedFilter; }
    bool IsExtensionOpen() const { return _extensionOpen; }
    /// In their order on screen, hidden ones included.
    std::vector<DragDropPlayerContainer*> CollectionEntries() const;
    /// Every place that holds a card: the collection's, the shown line's and the other lines'.
    std::vector<DragDropPlayerContainer*> CardPlaces() const;
    void FilterPlayerList(PlayerFilter filter);
    void SortCollectionPlayers();
    void PopulateLine(int line, bool forceCacheThumbnail);
    void PopulateOtherLines(int selectedLine, HockeyBase::PlayerPosition selectedPosition,
                            bool forceCacheThumbnail);
    void ValidateLines();
    void SetSelectedPlayer(PlayerCard* card);
    void OnSquadChangedEvent();
    /// Note in the club's tutorial log when the strategy and training steps are due.
    void EvaluateStrategyTutorial();
    void EvaluateTrainingTutorial();

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The screen as a whole.
    void ShowGameModeObjects();
    void VerifySelectedTab();
    PlayerCardView& MakeView(const PlayerCardView* prefab, Engine::SceneObject& parent,
                             PlayerCard* card, bool animate, bool force);
    static void ShowAll(const std::vector<ObjectRef>& objects, bool shown);
    /// Where the toggle stands in its group; -1 outside one.
    static int IndexInGroup(const Engine::UI::Toggle& toggle);

    // The lines.
    /// The views of the line's places and of the other lines' places, made once.
    void MakeLineViews();
    void ResetPlayerSelection();
    /// The side panel is open on the collection.
    bool IsSquadShown() const;
    void SelectFilterFor(HockeyBase::PlayerPosition position);

    // The collection.
    void ClearCollection();
    /// Shows the deck's cards in the collection again, in their order, with the containers it has.
    void FillCollection();
    /// A view of the card's kind in the container: kept if it fits, else made.
    PlayerCardView& ViewFor(DragDropPlayerContainer& container, PlayerCard& card);
    DragDropPlayerContainer& TakeContainer(PlayerCard& card);
    static bool MatchesFilter(const PlayerCard& card, PlayerFilter filter);
    void CheckAndShowNewPlayers();
    /// The card that follows a drag and the sell area, each given its views once.
    void PrepareDragAndSell();

    // The side panel.
    /// The chosen player stays chosen while he is in the squad, with the panel open on him.
    void KeepSelection(Deck& deck);
    void OpenPanelAtOnce();

    // The onboarding.
    /// Notes the strategy and training steps that are due, then runs the active step, and the
    /// next one when it is done.
    void CheckTutorials();
    /// The mode has match rules to choose.
    static bool AreRulesAvailable();
    /// Points at the rules button once the user has played a few matches, unless a step of the
    /// onboarding was active as the screen opened.
    void ApplyRulesTutorial();

    // The road into the match.
    void RefreshContinue();

    int _selectedLine = 0;
    PlayerCard* _selectedPlayer = nullptr;
    HockeyBase::PlayerPosition _selectedPosition = HockeyBase::PlayerPosition::None;
    PlayerFilter _selectedFilter = PlayerFilter::Offence;
    PlayerCardView::InitialFacing _cardFacing = PlayerCardView::InitialFacing::FaceUp;
    bool _extensionOpen = false, _forceExtensionOpen = false, _canEditPlayerNames = true;
    /// Containers that no card needs at present, kept to be used again, by kind.
    std::vector<Engine::Ref<DragDropPlayerContainer>> _spareSkaters, _spareGoalies;
    /// The collection's containers, with whether each holds a goalie's view: a card that was sold
    /// is gone, so its container cannot ask it.
    std::vector<std::pair<Engine::Ref<DragDropPlayerContainer>, bool>> _entries;
    Engine::Ref<Engine::SceneObject> _spares;
    bool _squadListened = false, _opponentsListened = false;
    /// While a line's place chosen switches the others' toggles off.
    bool _turningOthersOff = false;
    Engine::Ref<BaseTutorial> _lastTutorial;
};

}  // namespace Club
