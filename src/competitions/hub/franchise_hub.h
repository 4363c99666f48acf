#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "club/screens/menu_tutorials.h"
#include "economy/store/store.h"
#include "engine/scene/component.h"
#include "sdk/core/cloud_services.h"

namespace HockeyBase {
class TitleStage;
}  // namespace HockeyBase

namespace Shell {
class HubButton;
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Economy {
class BuildingCompletePopup;
class CardPackAwardedPopup;
class CardPackNotAwardedPopup;
class DailyBonusReadyPopup;
class DailySpecialPackPopup;
class GamesAdvertPopup;
class NewVersionAdPopup;
class PackOpening;
class StoreArena;
}  // namespace Economy

namespace Championship {

class ChampionshipBase;
class ChampionshipManager;
class HubOnlineLeague;
class PickedTeamMode;
class TrophyAwardedPopup;

/// The menu between matches: the club's name, a tab for each mode with the buttons that start its
/// next match, and shortcuts to the other screens. While it is open it works through a queue of
/// popups that tell what happened since the last visit, one at a time, and it runs the menus'
/// onboarding steps. The menu scene is loaded again after every match, so all of this starts
/// afresh each time.
class FranchiseHub : public Engine::Component {
public:
    enum class Tab { Franchise, Playoffs, Online, WinterGames };
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using ToggleRef = Engine::Ref<Engine::UI::Toggle>;

    // The hub as a whole: the club's name, the onboarding steps and the navigation.
    std::vector<Engine::Ref<Engine::UI::Text>> TeamName;
    Club::TutorialCollection Tutorials;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    // The mode tabs, their buttons and the screens that these lead to.
    ObjectRef ScrollViewFranchise, ScrollViewOnline, ScrollViewPlayoffs, ScrollViewWinterGames;
    ToggleRef SimpleToggleFranchise, SimpleToggleOnline, SimpleTogglePlayoffs,
        SimpleToggleWinterGames;
    std::vector<Engine::Ref<Shell::HubButton>> HubButtons;
    /// Shown over the online tab until the league has been left once by promotion.
    ObjectRef OnlineLocked;
    /// Behind the hub: the club and its next opponent.
    Engine::Ref<HockeyBase::TitleStage> Stage;
    Engine::Ref<Engine::UI::Text> LeagueName;
    /// The squad screen that comes before every match.
    ObjectRef TeamManagement;
    ObjectRef StandingsMenu, OnlineStandingsMenu;
    /// The brackets of the play-offs and of the winter games' knockout.
    ObjectRef PlayOffTreeMenu, WinterGamesTreeMenu;
    /// Holds the online league's answer to the hub (`HubOnlineLeague`): its play button, and the
    /// popup of an ended period.
    ObjectRef OnlinePage;

    // The shortcuts around the tabs and their badges.
    ObjectRef ObjectiveNotification, FreeRewardsNotification;
    /// Signs in to the platform's scores service, or, once signed in, opens its page of the
    /// settings.
    ObjectRef GooglePlayButton;
    Engine::Ref<Economy::PackOpening> PackOpening;
    Engine::Ref<Economy::Store> Store;
    Engine::Ref<Economy::StoreArena> ArenaStore;
    ObjectRef Settings;

    // The popups of the queue.
    ObjectRef TooManyPlayersPopup;
    /// The word before the system's tracking question; its answer lets the consent question come.
    ObjectRef AdTrackingPopup;
    Engine::Ref<Economy::CardPackAwardedPopup> CardPackAwardedPopup;
    Engine::Ref<Economy::CardPackNotAwardedPopup> CardPackNotAwardedPopup;
    Engine::Ref<TrophyAwardedPopup> TrophyPopup;
    Engine::Ref<Economy::BuildingCompletePopup> BuildCompletedPopup;
    ObjectRef PlayOffsFinishedPopup;
    ObjectRef WinterGamesFinishedPopup;
    ObjectRef FacebookLogInPopup;
    ObjectRef FreeRewardsPopup;
    /// Queued in place of the free rewards when the live values ask for it.
    ObjectRef OffersAvailablePopup;
    ObjectRef SpecialOfferPopup;
    ObjectRef OnlineCompetitionInfoPopup;
    Engine::Ref<Economy::GamesAdvertPopup> GamesAdvertPopup;
    Engine::Ref<Economy::NewVersionAdPopup> NewVersionAdvertPopup;
    Engine::Ref<Economy::DailySpecialPackPopup> DailySpecialPopup;
    Engine::Ref<Economy::DailyBonusReadyPopup> DailyBonusPopup;
    int AfterMatchCanShowOnlinePopup = 7;
    int AfterMatchCanShowFacebookPopup = 8;

    // The cloud's popups, shown as soon as the cloud asks.
    ObjectRef NewSaveDataPopup, DeviceClashPopup;
    /// Asks before a sign-in moves the device onto another account's club.
    ObjectRef AccountSwitchPopup;
    ObjectRef UpdateRequiredPopup;

    std::optional<Tab> TargetTab() const { return _targetTab; }
    /// Shows it at once while the hub is open.
    void SetTargetTab(std::optional<Tab> tab);
    Tab SelectedTab() const { return _selectedTab; }

    /// Starts the franchise league if need be, and redraws everything.
    void ForceRefresh();
    /// Redraws everything in the next frame, for a screen that has changed a mode.
    void FlagRefresh() { _forceRefresh = true; }
    /// Opens a popup of the queue: over the hub, or on from the one that is open.
    void ShowPopup(const ObjectRef& popup);
    bool IsShowingPopup() const { return _showingPopup; }

    // The buttons.
    void OnNextMatchButtonPressed();
    void OnPlayOffButtonPressed();
    void OnWinterGamesButtonPressed();
    void OnStandingsButtonPressedWinterGames();
    /// The table, the bracket or the online standings of the mode of the hub button on `source`.
    void StandingsButtonPressed(const ObjectRef& source);
    void OnTeamButtonPressed();
    void OnSettingsButtonPressed();
    /// The free-rewards popup, or the store's offers when live values say so.
    void OnFreeRewardsButtonPressed();
    /// The store's button: the players, for the store's introduction; the pucks, while they run
    /// low by the live value; else the offers.
    void OnStoreButtonPressedChooseTab();
    void OnStoreButtonPressedFreeRewards();
    void OnStoreButtonPressedPlayers();
    void OnStoreButtonPressedPuck();
    void OnStoreButtonPressedCash();
    void OnStoreButtonPressedContracts();
    void OnStoreButtonPressedTraining();
    void OnStoreButtonPressedMedical();
    /// The sign-in that keeps the club in the cloud.
    void OnAccountsButtonClick();
    void OnGooglePlayButtonClick();
    /// Opens the arena store on the tab of the item being built, if any.
    void OnArenaStoreButtonPressed();
    /// The online tab's play button: the league for a user who has joined, else its introduction.
    void OnNextMatchButtonPressedOnline();
    void OfferExit();
    void OnToggleChangedFranchise(bool isOn);
    void OnToggleChangedOnline(bool isOn);
    void OnToggleChangedPlayoffs(bool isOn);
    void OnToggleChangedWinterGames(bool isOn);

    /// Every second while the hub is open, and on demand.
    void Refresh();

    /// What keeps a popup of the queue from coming again.
    enum class HeldBack {
        /// Its own test: it reads a record that showing the popup changes, or the state that the
        /// popup tells of.
        ByItsOwnRecord,
        /// One offer a visit: once one of these has come, the others wait for the next visit.
        ByTheVisitsOffer,
    };
    /// A popup of the queue: its name, the test that opens it when it is due (and says whether
    /// it did), and what keeps it from coming again.
    struct QueuedPopup {
        std::string_view Name;
        bool (FranchiseHub::*ShowIfDue)();
        HeldBack Seen;
    };
    /// The popups of the queue in the order in which they come.
    static std::span<const QueuedPopup> PopupQueue();

private:
    // The hub as a whole (franchise_hub.cpp).
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloudDataReloaded(Tolvane::Cloud::CloudServices::CloudDataChangeReason reason,
                             const std::optional<std::string>& userId);
    /// A club that has just been founded gets its name, and its first season begins.
    void BeginCareerIfNew();
    void RunTutorials();
    void EvaluateTutorials();
    /// Marks the arena ready to be introduced, or, once something has been bought in it, done.
    void EvaluateArenaTutorial();
    void EvaluateStoreTutorial();
    static bool HasActiveTutorial(const Club::TutorialCollection& tutorials);
    static void SetActive(const ObjectRef& object, bool active);

    // The mode tabs and the stage behind them (franchise_hub_modes.cpp).
    void ShowTargetTabIfSet();
    void UnlockOnlineIfDue();
    void GoToTeamManagement();
    /// Dresses the stage for the user's next match, when it has changed.
    void ShowStage();
    static ChampionshipManager* Championships();
    HubOnlineLeague* OnlineLeague() const;
    /// Makes it the championship that the screens after the hub show and play.
    static void MakeActive(std::shared_ptr<ChampionshipBase> championship);

    // The shortcuts (franchise_hub_shortcuts.cpp).
    /// Over every popup; the visit counts only when the store was not already open.
    void ShowStoreIfNotActive();
    void ShowStoreTab(Economy::Store::Tab tab);

    // The popup queue (franchise_hub_popups.cpp).
    static const QueuedPopup kPopupQueue[];
    void OnPopupsClosed();
    /// After the last popup has closed, the queue may open the next.
    void DelayedPopupClose();
    void OnPopupShown();
    /// Opens the next popup that is due, if none is open.
    void ProcessPopupQueue();
    /// Tells the user once when the balances and items had to begin anew, as neither copy read.
    bool CheckHoldingsLost();
    /// Tells the user once when the club could not be saved.
    bool CheckUnsavedClub();
    /// Tells the user once when the device's clock has fallen behind the timers.
    bool CheckClockBehind();
    bool CheckTrophy();
    bool CheckTooManyPlayers();
    /// After a pack has been opened, as in the queue.
    void CheckForTooManyPlayers() { CheckTooManyPlayers(); }
    /// Places the packs that a promotion or a win has earned, and says so.
    bool ProcessRewardPacksAwarded();
    bool CheckPlayOffsEnded();
    bool CheckWinterGamesEnded();
    /// Shows a finished tournament's popup once, until its result has been seen.
    bool ShowTournamentEnded(const PickedTeamMode* tournament, const ObjectRef& popup);
    bool CheckOnlinePeriodEnded();
    /// The bundle for money, once the club has played a while, and never over a menu lesson.
    bool CheckSpecialOffer();
    bool CheckDailySpecialPack();
    /// An arena item whose building has finished since the last visit.
    bool CheckBuildCompleted();
    bool CheckAdTracking();
    bool CheckFreeRewards();
    bool CheckDailyBonus();
    bool CheckOnlineIntroduction();
    bool CheckFacebookSignIn();
    bool CheckGamesAdvert();
    bool CheckNewVersionAdvert();

    // The hub as a whole.
    bool _forceRefresh = true;
    Engine::Ref<Club::BaseTutorial> _currentTutorial;
    Engine::RoutineHandle _refreshing;

    // The mode tabs.
    std::optional<Tab> _targetTab;
    Tab _selectedTab = Tab::Franchise;
    /// What the stage shows: the mode and its fixture, so that it is dressed again only on a
    /// change.
    const void* _stageMode = nullptr;
    std::pair<int, int> _stageFixture{-1, -1};

    // The shortcuts.
    bool _storeTutorialActive = false;

    // The popup queue.
    bool _showingPopup = false;
    bool _popupShownThisFrame = false;
    bool _deferOtherPopups = false;
    bool _allowFacebookPopup = true;
    Engine::RoutineHandle _closing;
};

}  // namespace Championship
