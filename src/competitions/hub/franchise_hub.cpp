/*
 * Runs the menu between matches, keeping its texts, notices, tutorials and popups in step with the
 * club and the cloud. OnCreate chooses the tab, OnEnable subscribes and starts a repeating
 * Refresh, and OnDisable takes those subscriptions back. Update handles cloud notices and runs an
 * early Refresh when _forceRefresh is set, which is how handlers ask for a redraw without drawing
 * themselves. Refresh works in a fixed order: club displays, tutorials, economy, then the popup
 * queue. _targetTab holds a tab still to be shown, and _currentTutorial the step last run.
 */
#include "competitions/hub/franchise_hub.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/team_management.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/trophy_awarded_popup.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hub/hub_online_league.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/arena/arena_popups.h"
#include "economy/arena/store_arena.h"
#include "economy/packs/card_pack_awarded_popup.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/games_advert_popup.h"
#include "economy/rewards/new_version_ad_popup.h"
#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "online/achievements.h"
#include "online/gdpr_consent_controller.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "online/tolvane_cloud_controller.h"
#include "presentation/characters/menus/title_stage.h"
#include "sdk/community/social/scores_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/hub_button.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Online::CompleteAchievement;
using Online::GDPRConsentController;
using Online::SocialInterface;
using Online::TolvaneCloudController;

using Club::EconomyController;
using Economy::FreeRewardsController;
using Economy::RewardPackSlotsManager;

namespace Championship {

using Club::BaseTutorial;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::TutorialCollection;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

using Tolvane::Cloud::CloudServices;

ENGINE_ENUM(FranchiseHub::Tab).Values({"Franchise", "Playoffs", "Online", "WinterGames"});

ENGINE_TYPE(FranchiseHub, Engine::Component)
    .Method("OnNextMatchButtonPressed", &FranchiseHub::OnNextMatchButtonPressed)
    .Method("OnPlayOffButtonPressed", &FranchiseHub::OnPlayOffButtonPressed)
    .Method("OnWinterGamesButtonPressed", &FranchiseHub::OnWinterGamesButtonPressed)
    .Method("OnStandingsButtonPressedWinterGames",
            &FranchiseHub::OnStandingsButtonPressedWinterGames)
    .Method("StandingsButtonPressed", &FranchiseHub::StandingsButtonPressed)
    .Method("OnTeamButtonPressed", &FranchiseHub::OnTeamButtonPressed)
    .Method("OnSettingsButtonPressed", &FranchiseHub::OnSettingsButtonPressed)
    .Method("OnFreeRewardsButtonPressed", &FranchiseHub::OnFreeRewardsButtonPressed)
    .Method("OnStoreButtonPressedChooseTab", &FranchiseHub::OnStoreButtonPressedChooseTab)
    .Method("OnStoreButtonPressedFreeRewards", &FranchiseHub::OnStoreButtonPressedFreeRewards)
    .Method("OnStoreButtonPressedPlayers", &FranchiseHub::OnStoreButtonPressedPlayers)
    .Method("OnStoreButtonPressedPuck", &FranchiseHub::OnStoreButtonPressedPuck)
    .Method("OnStoreButtonPressedCash", &FranchiseHub::OnStoreButtonPressedCash)
    .Method("OnStoreButtonPressedContracts", &FranchiseHub::OnStoreButtonPressedContracts)
    .Method("OnStoreButtonPressedTraining", &FranchiseHub::OnStoreButtonPressedTraining)
    .Method("OnStoreButtonPressedMedical", &FranchiseHub::OnStoreButtonPressedMedical)
    .Method("OnAccountsButtonClick", &FranchiseHub::OnAccountsButtonClick)
    .Method("OnGooglePlayButtonClick", &FranchiseHub::OnGooglePlayButtonClick)
    .Method("OnArenaStoreButtonPressed", &FranchiseHub::OnArenaStoreButtonPressed)
    .Method("OnNextMatchButtonPressedOnline", &FranchiseHub::OnNextMatchButtonPressedOnline)
    .Method("OfferExit", &FranchiseHub::OfferExit)
    .Method("OnToggleChangedFranchise", &FranchiseHub::OnToggleChangedFranchise)
    .Method("OnToggleChangedOnline", &FranchiseHub::OnToggleChangedOnline)
    .Method("OnToggleChangedPlayoffs", &FranchiseHub::OnToggleChangedPlayoffs)
    .Method("OnToggleChangedWinterGames", &FranchiseHub::OnToggleChangedWinterGames)
    .Field("TeamName", &FranchiseHub::TeamName)
    .Field("Tutorials", &FranchiseHub::Tutorials)
    .Field("ObjectiveNotification", &FranchiseHub::ObjectiveNotification)
    .Field("FreeRewardsNotification", &FranchiseHub::FreeRewardsNotification)
    .Field("FreeRewardsPopup", &FranchiseHub::FreeRewardsPopup)
    .Field("OffersAvailablePopup", &FranchiseHub::OffersAvailablePopup)
    .Field("SpecialOfferPopup", &FranchiseHub::SpecialOfferPopup)
    .Field("OnlinePage", &FranchiseHub::OnlinePage)
    .Field("OnlineCompetitionInfoPopup", &FranchiseHub::OnlineCompetitionInfoPopup)
    .Field("GamesAdvertPopup", &FranchiseHub::GamesAdvertPopup)
    .Field("NewVersionAdvertPopup", &FranchiseHub::NewVersionAdvertPopup)
    .Field("DailySpecialPopup", &FranchiseHub::DailySpecialPopup)
    .Field("DailyBonusPopup", &FranchiseHub::DailyBonusPopup)
    .Field("GooglePlayButton", &FranchiseHub::GooglePlayButton)
    .Field("MenuNavigation", &FranchiseHub::MenuNavigation, Engine::kRequired)
    .Field("TooManyPlayersPopup", &FranchiseHub::TooManyPlayersPopup)
    .Field("PackOpening", &FranchiseHub::PackOpening)
    .Field("Store", &FranchiseHub::Store)
    .Field("ArenaStore", &FranchiseHub::ArenaStore)
    .Field("AdTrackingPopup", &FranchiseHub::AdTrackingPopup)
    .Field("TeamManagement", &FranchiseHub::TeamManagement)
    .Field("Settings", &FranchiseHub::Settings)
    .Field("CardPackAwardedPopup", &FranchiseHub::CardPackAwardedPopup)
    .Field("CardPackNotAwardedPopup", &FranchiseHub::CardPackNotAwardedPopup)
    .Field("TrophyPopup", &FranchiseHub::TrophyPopup)
    .Field("BuildCompletedPopup", &FranchiseHub::BuildCompletedPopup)
    .Field("PlayOffsFinishedPopup", &FranchiseHub::PlayOffsFinishedPopup)
    .Field("WinterGamesFinishedPopup", &FranchiseHub::WinterGamesFinishedPopup)
    .Field("FacebookLogInPopup", &FranchiseHub::FacebookLogInPopup)
    .Field("NewSaveDataPopup", &FranchiseHub::NewSaveDataPopup)
    .Field("DeviceClashPopup", &FranchiseHub::DeviceClashPopup)
    .Field("AccountSwitchPopup", &FranchiseHub::AccountSwitchPopup)
    .Field("UpdateRequiredPopup", &FranchiseHub::UpdateRequiredPopup)
    .Field("StandingsMenu", &FranchiseHub::StandingsMenu)
    .Field("OnlineStandingsMenu", &FranchiseHub::OnlineStandingsMenu)
    .Field("PlayOffTreeMenu", &FranchiseHub::PlayOffTreeMenu)
    .Field("WinterGamesTreeMenu", &FranchiseHub::WinterGamesTreeMenu)
    .Field("HubButtons", &FranchiseHub::HubButtons)
    .Field("AfterMatchCanShowOnlinePopup", &FranchiseHub::AfterMatchCanShowOnlinePopup)
    .Field("AfterMatchCanShowFacebookPopup", &FranchiseHub::AfterMatchCanShowFacebookPopup)
    .Field("ScrollViewFranchise", &FranchiseHub::ScrollViewFranchise)
    .Field("ScrollViewOnline", &FranchiseHub::ScrollViewOnline)
    .Field("ScrollViewPlayoffs", &FranchiseHub::ScrollViewPlayoffs)
    .Field("ScrollViewWinterGames", &FranchiseHub::ScrollViewWinterGames)
    .Field("SimpleToggleFranchise", &FranchiseHub::SimpleToggleFranchise)
    .Field("SimpleToggleOnline", &FranchiseHub::SimpleToggleOnline)
    .Field("SimpleTogglePlayoffs", &FranchiseHub::SimpleTogglePlayoffs)
    .Field("SimpleToggleWinterGames", &FranchiseHub::SimpleToggleWinterGames)
    .Field("OnlineLocked", &FranchiseHub::OnlineLocked)
    .Field("Stage", &FranchiseHub::Stage)
    .Field("LeagueName", &FranchiseHub::LeagueName);

namespace {

constexpr float kRefreshSeconds = 1.0f;
constexpr const char* kFirstBuiltStadium = "stadium_02";
/// Completed matches, the tutorial's not counted, before the store is introduced.
constexpr int kMatchesBeforeStore = 5;
/// Completed matches before the arena is introduced, if something in it is affordable by then.
constexpr int kMatchesBeforeArena = 6;

}  // namespace

// Takes a null reference quietly, so callers need no test for popups and notices that a scene
// lacks.
void FranchiseHub::SetActive(const ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

bool FranchiseHub::HasActiveTutorial(const TutorialCollection& tutorials) {
    return tutorials.GetActiveTutorial() != nullptr;
}

void FranchiseHub::OnCreate() {
    // Only marks the hub; the next Update redraws the texts.
    Engine::Localization::OnLanguageChanged().Add(this, [this] { _forceRefresh = true; });
    // The objectives' first visit is part of the onboarding.
    ObjectivesPopup::OnObjectivesSeen().Add(this, [] {
        Franchise* club = FranchiseTeamManager::UserClub();
        // AddEvent's result decides whether to save. The handler captures nothing and fetches the
        // club when it runs, so a missing club is tolerated; the hub's pointer serves Add only as
        // the key for Remove.
        if (club && club->Tutorials().AddEvent(TutorialEvents::kObjectivesSeen)) club->Save();
    });
    // Back from a match, the user sees the tab of the mode that he played.
    _targetTab = Tab::Franchise;
    const auto* manager = Championships();
    const auto* active = manager ? manager->ActiveChampionship.get() : nullptr;
    const TournamentRunner* runner = TournamentRunner::Instance();
    // With a tutorial under way the choice stays at Franchise. The modes are compared by address,
    // and active is not null here, so a mode that the runner does not hold cannot match.
    if (active && runner && !HasActiveTutorial(Tutorials)) {
        if (active == runner->GetOnline().get()) _targetTab = Tab::Online;
        if (active == runner->GetPlayOffs().get()) _targetTab = Tab::Playoffs;
        if (active == runner->GetWinterGames().get()) _targetTab = Tab::WinterGames;
    }
}

void FranchiseHub::OnEnable() {
    // The faces are drawn while the user looks at the hub, so that the squad screen opens on them.
    if (TeamManagement) {
        if (auto* screen = TeamManagement->GetComponent<Club::TeamManagement>())
            screen->PreCacheThumbnails();
    }
    // Comes before the first refresh, which draws the team name that may be chosen here.
    BeginCareerIfNew();
    // With the last step forgotten, RunTutorials runs the active one again on each visit.
    _currentTutorial = nullptr;
    _showingPopup = false;
    _allowFacebookPopup = true;
    _refreshing = CallEvery(0, kRefreshSeconds, [this] { Refresh(); });
    CloudServices::SetIdentityLoginProcessingAllowed(true);
    _forceRefresh = true;
    // Refreshes within this call instead of waiting for the next frame. That refresh may record
    // tutorial events, so the test for an active tutorial comes after it.
    Update();
    if (HasActiveTutorial(Tutorials)) _targetTab = Tab::Franchise;
    ShowTargetTabIfSet();
    if (PackOpening)
        PackOpening->PackOpeningCompleteEvent.Add(this, &FranchiseHub::CheckForTooManyPlayers);
    // Used without a test because the type table marks this field as required.
    MenuNavigation->AllPopupsClosedEvent.Add(this, &FranchiseHub::OnPopupsClosed);
    MenuNavigation->PopupShownEvent.Add(this, &FranchiseHub::OnPopupShown);
    if (HubOnlineLeague* league = OnlineLeague()) league->TellExperienceLevel();
    CloudServices::Events().OnCloudSaveReloadCompleted.Add(this,
                                                           &FranchiseHub::OnCloudDataReloaded);
}

void FranchiseHub::OnDisable() {
    if (Stage) Stage->Object().SetActive(false);
    _stageFixture = {-1, -1};
    _stageMode = nullptr;
    CloudServices::SetIdentityLoginProcessingAllowed(false);
    if (GDPRConsentController* consent = GDPRConsentController::Instance())
        consent->SetGDPRPromptAllowed(false);
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    if (MenuNavigation) {
        MenuNavigation->AllPopupsClosedEvent.Remove(this);
        MenuNavigation->PopupShownEvent.Remove(this);
    }
    // The next OnEnable finds no target left over from this visit, and sets one itself only for an
    // active tutorial.
    _targetTab.reset();
    CloudServices::Events().OnCloudSaveReloadCompleted.Remove(this);
}

void FranchiseHub::OnDestroy() {
    CloudServices::Events().OnCloudSaveReloadCompleted.Remove(this);
    // Added in OnCreate, so it also listens while the hub is disabled and is removed only here.
    ObjectivesPopup::OnObjectivesSeen().Remove(this);
}

// Gives a nameless club a name and starts a league that is absent or not yet started. Both parts
// test the state first, so calling it on each visit changes nothing for a running career.
void FranchiseHub::BeginCareerIfNew() {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club) return;
    // Tests for a missing name; one that is set but empty stays.
    if (!club->TeamInfo().TeamName) {
        club->TeamInfo().SelectRandomTeamName();
        club->Save();
    }
    const TournamentRunner* runner = TournamentRunner::Instance();
    if (runner && (!runner->GetLeague() || !runner->GetLeague()->HasChampionshipStarted()))
        ForceRefresh();
}

// Also asks the runner to start the league. Code that only wants a redraw sets _forceRefresh
// alone, as the language and cloud handlers do.
void FranchiseHub::ForceRefresh() {
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnStartLeagueClicked();
    _forceRefresh = true;
}

void FranchiseHub::OnCloudDataReloaded(CloudServices::CloudDataChangeReason /*reason*/,
                                       const std::optional<std::string>& /*userId*/) {
    _forceRefresh = true;
    // The step was started on the progress before the reload, so its UI changes are taken back
    // while the pointer still names it. With the pointer cleared, the next refresh runs whichever
    // step is then active, even the same one.
    if (_currentTutorial) {
        _currentTutorial->ReverseUIActions();
        _currentTutorial = nullptr;
    }
}

void FranchiseHub::Update() {
    // Handles one notice per frame, in the order of the tests. If new data and an install clash
    // arrive together, this frame takes the first and clears its flag, and the clash follows in
    // the next.
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance()) {
        if (cloud->NewCloudDataAvailable) {
            cloud->NewCloudDataAvailable = false;
            if (NewSaveDataPopup) ShowPopup(NewSaveDataPopup);
        } else if (cloud->UpdateRequired) {
            cloud->UpdateRequired = false;
            SetActive(UpdateRequiredPopup, true);
        } else if (cloud->InstallClash) {
            cloud->InstallClash = false;
            SetActive(DeviceClashPopup, true);
        }
    }
    if (_forceRefresh) Refresh();
    // Checked on each update, so the button appears once a service is there and goes if it is
    // lost.
    SetActive(GooglePlayButton, Tolvane::Social::SocialServices::PrimaryScoresService() != nullptr);
    UnlockOnlineIfDue();
}

void FranchiseHub::Refresh() {
    // Cleared first, so that a request made during the refresh survives and leads to another one
    // in the next Update. Clearing it at the end would lose that request.
    _forceRefresh = false;
    Franchise* club = FranchiseTeamManager::UserClub();
    for (const auto& text : TeamName) {
        if (text) text->SetValue(club ? club->TeamInfo().TeamName.value_or("") : "");
    }
    // No club means no redraw of buttons or stage, and further down no slots or tutorials; the
    // notices and the economy go on without one.
    if (club) {
        for (const auto& button : HubButtons) {
            if (button) button->Refresh();
        }
        ShowStage();
    }
    if (const ObjectiveManager* objectives = ObjectiveManager::Instance())
        SetActive(ObjectiveNotification,
                  objectives->HasItemsToCollect() || objectives->HasNewItems());
    const auto* freeRewards = FreeRewardsController::Instance();
    SetActive(FreeRewardsNotification,
              freeRewards && freeRewards->IsInitialised() && freeRewards->HasRewardsAvailable());
    if (club) RewardPackSlotsManager::RefreshSlots();
    if (club) {
        // The evaluation dereferences the club untested, so it must stay inside this check. It
        // comes first so that an event it records can count for RunTutorials in the same pass.
        EvaluateTutorials();
        RunTutorials();
    }
    if (EconomyController* economy = EconomyController::Instance()) {
        economy->EquipHighestOwnedPerArenaStoreGroup();
        EconomyController::UpdateDynamicEconomyDerivedMatchDataValues();
        // The first stadium built completes the arena achievement.
        if (const auto stadium = EconomyController::GetVirtualItem(kFirstBuiltStadium);
            stadium && stadium->IsDelivered())
            CompleteAchievement(SocialInterface::kAchievementArena);
    }
    // Popups wait while an identity login is being processed.
    if (CloudServices::SynchroniseStatus() == CloudServices::SyncStatus::IdentityLogin) return;
    // Reached only past the login test, so during a login neither the queue nor the rating request
    // below gets a turn; a later refresh picks them up.
    ProcessPopupQueue();
    // The rating request never comes over a popup of the queue, nor over a pack being opened;
    // when it may come otherwise is the rate manager's to judge.
    auto* rate = WexmoorGames::RateAndShare::RateAndShareManager::Instance();
    if (rate && !_showingPopup && !_popupShownThisFrame &&
        !Engine::Scenes::FindComponent<Economy::PackOpening>()) {
        rate->AllowShowPromptThisFrame();
    }
    // Reset after the rating test has read it, so that it holds the request back for this pass and
    // not for good.
    _popupShownThisFrame = false;
}

void FranchiseHub::EvaluateTutorials() {
    EvaluateArenaTutorial();
    EvaluateStoreTutorial();
}

// Decides whether the arena may be introduced. It runs with each refresh that has a club, so the
// recorded kArenaIntroReady is what makes it act once: both branches that go on record that event,
// and later calls stop at the first test.
void FranchiseHub::EvaluateArenaTutorial() {
    Franchise& club = *FranchiseTeamManager::UserClub();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kArenaIntroReady) || !ArenaStore) return;
    if (ArenaStore->HasBoughtAnything()) {
        // A club that has built already needs no introduction: it counts as given and taken.
        log.AddEvent(TutorialEvents::kArenaItemBought);
        log.AddEvent(TutorialEvents::kArenaIntroReady);
        log.AddEvent(TutorialEvents::kArenaIntroSeen);
    } else if (UserStatsAccessor::Instance().MatchesCompleted() >= kMatchesBeforeArena &&
               ArenaStore->CanBuySomething()) {
        // Both conditions must hold: after 6 matches with nothing affordable the introduction
        // waits, and it comes at the first refresh that finds something within reach.
        log.AddEvent(TutorialEvents::kArenaIntroReady);
    } else {
        // Nothing has changed, so the saves below are skipped; otherwise each refresh, about one a
        // second, would save the club.
        return;
    }
    club.Save();
    // The stadium, seating and scoreboard objectives wait for the arena to be introduced.
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) {
        // Kept in the objectives' own log and saved through their manager, apart from the club.
        objectives->ProgressLog()->AddEvent(ObjectiveManager::kArenaEvent);
        objectives->Save();
    }
}

// Marks the store as ready once five matches are complete: with four it returns early, with the
// fifth it records the event and saves. From then on the first test ends it at once, so a later
// refresh does not set _storeTutorialActive here again.
void FranchiseHub::EvaluateStoreTutorial() {
    Franchise& club = *FranchiseTeamManager::UserClub();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kStoreReady) ||
        UserStatsAccessor::Instance().MatchesCompleted() < kMatchesBeforeStore)
        return;
    log.AddEvent(TutorialEvents::kStoreReady);
    club.Save();
    // Only in the visit that makes it ready does the store's button lead to its players.
    if (!log.HasEventFired(TutorialEvents::kStoreSeen)) _storeTutorialActive = true;
}

// Runs each newly active step once. RunAction may finish a step at once and make the next one
// active, so the loop asks again after each. If A ends immediately and B waits for the user, both
// run in this pass; the active step then equals _currentTutorial and the loop stops. Later
// refreshes skip B for the same reason.
void FranchiseHub::RunTutorials() {
    for (BaseTutorial* step = Tutorials.GetActiveTutorial(); step && step != _currentTutorial;
         step = Tutorials.GetActiveTutorial()) {
        step->RunAction();
        // Without this, the loop would run a waiting step again without end.
        _currentTutorial = step;
    }
}

}  // namespace Championship
