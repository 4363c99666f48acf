#include "competitions/hub/franchise_hub.h"

#include "club/franchise_team_manager.h"
#include "club/screens/team_management.h"
#include "club/user_stats_accessor.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/trophy_awarded_popup.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_team_data.h"
#include "competitions/hub/hub_button.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/arena/arena_popups.h"
#include "economy/arena/store_arena.h"
#include "economy/economy_controller.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/card_pack_awarded_popup.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/games_advert_popup.h"
#include "economy/rewards/new_version_ad_popup.h"
#include "economy/store/store.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "online/achievements.h"
#include "online/gdpr_consent_controller.h"
#include "online/identity/apple_sign_in_manager.h"
#include "online/identity/facebook_manager.h"
#include "online/metrics.h"
#include "online/privacy/ad_tracking_popup.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "online/tolvane_cloud_controller.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/screens/online_popups.h"
#include "sdk/community/social/scores_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"
#include "shell/menus/title_stage.h"
#include "shell/popups/generic_error_popup.h"
#include "shell/popups/settings_popup.h"
#include "shell/settings/user_settings_accessor.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;

using Shell::MenuNavigation;
using Shell::SettingsPopup;
using Shell::UserSettingsAccessor;

using Online::AdTrackingPopup;
using Online::AppleSignInManager;
using Online::CompleteAchievement;
using Online::FacebookManager;
using Online::GDPRConsentController;
using Online::Metrics;
using Online::SocialInterface;
using Online::TolvaneCloudController;

using Economy::DailyBonusReadyPopup;
using Economy::EconomyController;
using Economy::FreeRewardsController;
using Economy::Pack;
using Economy::PackOpening;
using Economy::RewardPackAwardsManager;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOfferController;

namespace Championship {

using Club::Card;
using Club::Franchise;
using Club::FranchiseStadium;
using Club::FranchiseTeamManager;
using Club::UserStatsAccessor;
using WexmoorGameControls::BaseTutorial;
using WexmoorGameControls::TutorialCollection;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

namespace Log = Engine::Log;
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
/// After the last popup has closed, before the queue may open the next.
constexpr float kPopupCloseSeconds = 1.1f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

ChampionshipManager* Championships() {
    return ChampionshipManager::Instance();
}

void MakeActive(std::shared_ptr<ChampionshipBase> championship) {
    if (auto* manager = Championships()) manager->ActiveChampionship = std::move(championship);
}

}  // namespace

bool FranchiseHub::HasActiveTutorial(const TutorialCollection& tutorials) {
    return tutorials.GetActiveTutorial() != nullptr;
}

void FranchiseHub::OnCreate() {
    Engine::Localization::OnLanguageChanged().Add(this, [this] { _forceRefresh = true; });
    // The objectives' first visit is part of the onboarding.
    ObjectivesPopup::OnObjectivesSeen().Add(this, [] {
        Franchise* club = FranchiseTeamManager::UserClub();
        if (club && club->Tutorials().AddEvent(TutorialEvents::kObjectivesSeen)) club->Save();
    });
    // Back from a match, the user sees the tab of the mode that he played.
    _targetTab = Tab::Franchise;
    const auto* manager = Championships();
    const auto* active = manager ? manager->ActiveChampionship.get() : nullptr;
    const TournamentRunner* runner = TournamentRunner::Instance();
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
    BeginCareerIfNew();
    _currentTutorial = nullptr;
    _showingPopup = false;
    _allowFacebookPopup = true;
    _refreshing = CallEvery(0, kRefreshSeconds, [this] { Refresh(); });
    CloudServices::SetIdentityLoginProcessingAllowed(true);
    _forceRefresh = true;
    Update();
    if (HasActiveTutorial(Tutorials)) _targetTab = Tab::Franchise;
    ShowTargetTabIfSet();
    if (PackOpening)
        PackOpening->PackOpeningCompleteEvent.Add(this, &FranchiseHub::CheckForTooManyPlayers);
    MenuNavigation->AllPopupsClosedEvent.Add(this, &FranchiseHub::OnPopupsClosed);
    MenuNavigation->PopupShownEvent.Add(this, &FranchiseHub::OnPopupShown);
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
    _targetTab.reset();
    CloudServices::Events().OnCloudSaveReloadCompleted.Remove(this);
}

void FranchiseHub::OnDestroy() {
    CloudServices::Events().OnCloudSaveReloadCompleted.Remove(this);
    ObjectivesPopup::OnObjectivesSeen().Remove(this);
}

void FranchiseHub::SetTargetTab(std::optional<Tab> tab) {
    _targetTab = tab;
    if (Object().IsActiveInHierarchy()) ShowTargetTabIfSet();
}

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
    if (!toggle) {
        Log::Error("TargetTab set to value not covered in switch");
        _selectedTab = Tab::Franchise;
        toggle = &SimpleToggleFranchise;
    }
    if (*toggle) (*toggle)->SetIsOn(true);
}

void FranchiseHub::BeginCareerIfNew() {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club) return;
    if (!club->TeamInfo().TeamName) {
        club->TeamInfo().SelectRandomTeamName();
        club->Save();
    }
    const TournamentRunner* runner = TournamentRunner::Instance();
    if (runner && (!runner->GetLeague() || !runner->GetLeague()->HasChampionshipStarted()))
        ForceRefresh();
}

void FranchiseHub::ForceRefresh() {
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnStartLeagueClicked();
    _forceRefresh = true;
}

void FranchiseHub::OnCloudDataReloaded(CloudServices::CloudDataChangeReason /*reason*/,
                                       const std::optional<std::string>& /*userId*/) {
    _forceRefresh = true;
    if (_currentTutorial) {
        _currentTutorial->ReverseUIActions();
        _currentTutorial = nullptr;
    }
}

void FranchiseHub::Update() {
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
    SetActive(GooglePlayButton, Tolvane::Social::SocialServices::PrimaryScoresService() != nullptr);
    UnlockOnlineIfDue();
}

void FranchiseHub::UnlockOnlineIfDue() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    Franchise* club = FranchiseTeamManager::UserClub();
    const auto league = runner ? runner->GetLeague() : nullptr;
    const bool unlocked =
        club && (club->Tutorials().HasEventFired(TutorialEvents::kOnlineUnlocked) ||
                 (league && league->GetLevel() > 0));
    if (unlocked && club->Tutorials().AddEvent(TutorialEvents::kOnlineUnlocked)) club->Save();
    if (SimpleToggleOnline) SimpleToggleOnline->Interactable = unlocked;
    SetActive(OnlineLocked, !unlocked);
}

void FranchiseHub::Refresh() {
    _forceRefresh = false;
    Franchise* club = FranchiseTeamManager::UserClub();
    for (const auto& text : TeamName) {
        if (text) text->SetValue(club ? club->TeamInfo().TeamName.value_or("") : "");
    }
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
    ProcessPopupQueue();
    // The rating request never comes over a popup of the queue, nor over a pack being opened.
    if (!_showingPopup && !_popupShownThisFrame &&
        !Engine::Scenes::FindComponent<Economy::PackOpening>()) {
        if (auto* rate = WexmoorGames::RateAndShare::RateAndShareManager::Instance())
            rate->AllowShowPromptThisFrame();
    }
    _popupShownThisFrame = false;
}

void FranchiseHub::EvaluateTutorials() {
    Franchise& club = *FranchiseTeamManager::UserClub();
    TutorialProgressData& log = club.Tutorials();
    if (!log.HasEventFired(TutorialEvents::kStoreReady)) {
        if (UserStatsAccessor::Instance().MatchesCompleted() < 5) return;
        log.AddEvent(TutorialEvents::kStoreReady);
        club.Save();
    }
    // Also after a restart: the pointer is up until the store has been seen, and leads to its
    // players.
    _storeTutorialActive = !log.HasEventFired(TutorialEvents::kStoreSeen);
}

void FranchiseHub::RunTutorials() {
    for (BaseTutorial* step = Tutorials.GetActiveTutorial(); step && step != _currentTutorial;
         step = Tutorials.GetActiveTutorial()) {
        step->RunAction();
        _currentTutorial = step;
    }
}

void FranchiseHub::ShowPopup(const ObjectRef& popup) {
    if (!popup) return;
    // The flag outlasts the last popup by the closing delay; only an open one can be gone on from.
    const bool popupOpen =
        _showingPopup && Engine::Scenes::FindWithTag(MenuNavigation->PopupTag) != nullptr;
    if (popupOpen)
        MenuNavigation->PopupNavigateForward(popup);
    else
        MenuNavigation->PopupShow(popup);
    _showingPopup = true;
    _popupShownThisFrame = true;
    _allowFacebookPopup = false;
    _closing.Stop();
}

void FranchiseHub::OnPopupShown() {
    _showingPopup = true;
    // A popup opened within the closing delay is still open when that delay runs out.
    _closing.Stop();
}

void FranchiseHub::OnPopupsClosed() {
    _forceRefresh = true;
    _closing = CallAfter(kPopupCloseSeconds, [this] { DelayedPopupClose(); });
}

void FranchiseHub::DelayedPopupClose() {
    _showingPopup = false;
    _forceRefresh = true;
}

/// The queue, in the order in which its popups come. A popup that its own record does not hold
/// back comes again on every visit while its test holds.
const FranchiseHub::QueuedPopup FranchiseHub::kPopupQueue[] = {
    // The save failure's notice is taken as it is read.
    {"ClubUnsaved", &FranchiseHub::CheckUnsavedClub, HeldBack::ByItsOwnRecord},
    // The user's stats mark the title seen.
    {"Trophy", &FranchiseHub::CheckTrophy, HeldBack::ByItsOwnRecord},
    // Until players have been sold.
    {"TooManyPlayers", &FranchiseHub::CheckTooManyPlayers, HeldBack::ByItsOwnRecord},
    // The awards manager's due flags are cleared.
    {"RewardPacks", &FranchiseHub::ProcessRewardPacksAwarded, HeldBack::ByItsOwnRecord},
    // The play-off mode keeps its ended popup as seen.
    {"PlayOffsFinished", &FranchiseHub::CheckPlayOffsEnded, HeldBack::ByItsOwnRecord},
    // The online page takes the reward messages one by one.
    {"OnlinePeriodEnded", &FranchiseHub::CheckOnlinePeriodEnded, HeldBack::ByItsOwnRecord},
    {"SpecialOffer", &FranchiseHub::CheckSpecialOffer, HeldBack::ByTheVisitsOffer},
    {"DailySpecialPack", &FranchiseHub::CheckDailySpecialPack, HeldBack::ByTheVisitsOffer},
    // The stadium's build item is cleared.
    {"BuildCompleted", &FranchiseHub::CheckBuildCompleted, HeldBack::ByItsOwnRecord},
    // The popup keeps its own answer.
    {"AdTracking", &FranchiseHub::CheckAdTracking, HeldBack::ByItsOwnRecord},
    {"FreeRewards", &FranchiseHub::CheckFreeRewards, HeldBack::ByTheVisitsOffer},
    {"DailyBonus", &FranchiseHub::CheckDailyBonus, HeldBack::ByTheVisitsOffer},
    // The user's settings: seen once, ever.
    {"OnlineIntroduction", &FranchiseHub::CheckOnlineIntroduction, HeldBack::ByItsOwnRecord},
    // The user's settings, and only on a visit that has shown no other popup.
    {"FacebookSignIn", &FranchiseHub::CheckFacebookSignIn, HeldBack::ByItsOwnRecord},
    // Each advert keeps when it was last shown.
    {"GamesAdvert", &FranchiseHub::CheckGamesAdvert, HeldBack::ByItsOwnRecord},
    {"NewVersionAdvert", &FranchiseHub::CheckNewVersionAdvert, HeldBack::ByItsOwnRecord},
};

std::span<const FranchiseHub::QueuedPopup> FranchiseHub::PopupQueue() {
    return kPopupQueue;
}

void FranchiseHub::ProcessPopupQueue() {
    if (_showingPopup || _popupShownThisFrame) return;
    // The first that opens a popup ends this refresh.
    for (const QueuedPopup& entry : kPopupQueue) {
        const bool offer = entry.Seen == HeldBack::ByTheVisitsOffer;
        if (offer && _deferOtherPopups) continue;
        if (!(this->*entry.ShowIfDue)()) continue;
        if (offer) _deferOtherPopups = true;
        return;
    }
}

bool FranchiseHub::CheckPlayOffsEnded() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    const auto playoffs =
        runner ? std::dynamic_pointer_cast<PlayOffMode>(runner->GetPlayOffs()) : nullptr;
    if (!playoffs || !PlayOffsFinishedPopup || !playoffs->HasChampionshipEnded() ||
        playoffs->HasSeenTournamentEndedPopup())
        return false;
    ShowPopup(PlayOffsFinishedPopup);
    return true;
}

bool FranchiseHub::CheckOnlinePeriodEnded() {
    return OnlinePage && OnlinePage->CheckPeriodEnded();
}

bool FranchiseHub::CheckSpecialOffer() {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    if (!SpecialOfferPopup || !offers || HasActiveTutorial(Tutorials) ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialOffer", 0) ||
        !offers->ShouldShowPopup())
        return false;
    ShowPopup(SpecialOfferPopup);
    return true;
}

bool FranchiseHub::CheckOnlineIntroduction() {
    auto* controller = OnlineCompetitionController::Instance();
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (_showingPopup || !OnlineCompetitionInfoPopup || !controller || controller->IsLocked() ||
        settings.SeenOnlinePopup() || controller->IsOptedIn() ||
        UserStatsAccessor::Instance().MatchesCompleted() < AfterMatchCanShowOnlinePopup)
        return false;
    settings.SetSeenOnlinePopup(true);
    settings.Save();
    ShowPopup(OnlineCompetitionInfoPopup);
    return true;
}

bool FranchiseHub::CheckBuildCompleted() {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club || !BuildCompletedPopup) return false;
    FranchiseStadium& stadium = club->StadiumInfo();
    if (!stadium.WasBuildingItem() || !stadium.IsItemComplete()) return false;
    const std::string item = stadium.GetBuildItem();
    if (ObjectiveManager* objectives = ObjectiveManager::Instance())
        objectives->OnItemDelivered(item);
    BuildCompletedPopup->SetCompletedItem(item, true);
    ShowPopup(&BuildCompletedPopup->Object());
    stadium.ClearBuildItem(item);
    club->Save();
    return true;
}

bool FranchiseHub::CheckAdTracking() {
    auto* popup = AdTrackingPopup ? AdTrackingPopup->GetComponent<::AdTrackingPopup>() : nullptr;
    if (!popup || !popup->ShouldShowPopup()) return false;
    ShowPopup(AdTrackingPopup);
    return true;
}

bool FranchiseHub::CheckFreeRewards() {
    auto* rewards = FreeRewardsController::Instance();
    if (!rewards || !rewards->IsInitialised() || !rewards->HasAllRewardsAvailable()) return false;
    const auto& progress = rewards->Progress();
    if (progress.DaysSinceInstallWhenPopupLastShown >= CloudServices::DaysSinceInstall() ||
        progress.ShortTermRewardCollected)
        return false;
    const ObjectRef& popup =
        Tolvane::Economy::KeyValues::GetKeyValue("freeRewardPopupActive", 0) == 1
            ? FreeRewardsPopup
            : OffersAvailablePopup;
    if (!popup) return false;
    ShowPopup(popup);
    return true;
}

bool FranchiseHub::CheckDailySpecialPack() {
    if (!DailySpecialPopup || !DailySpecialPopup->IsDueToday() ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialDaily", 0))
        return false;
    ShowPopup(&DailySpecialPopup->Object());
    return true;
}

/// The store's daily pack is ready again: like the other offers, one a visit.
bool FranchiseHub::CheckDailyBonus() {
    if (!DailyBonusPopup || !DailyBonusReadyPopup::IsDue() ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialDaily", 0))
        return false;
    ShowPopup(&DailyBonusPopup->Object());
    return true;
}

bool FranchiseHub::CheckFacebookSignIn() {
    const FacebookManager* facebook = FacebookManager::Instance();
    if (!_allowFacebookPopup || !FacebookLogInPopup || !facebook || facebook->IsLoggedIn() ||
        !AppleSignInManager::Exists() ||
        AppleSignInManager::Instance().CurrentState() == AppleSignInManager::State::LoggedIn)
        return false;
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (settings.SeenFacebookPopup() ||
        UserStatsAccessor::Instance().MatchesCompleted() < AfterMatchCanShowFacebookPopup)
        return false;
    settings.SetSeenFacebookPopup(true);
    settings.Save();
    ShowPopup(FacebookLogInPopup);
    return true;
}

bool FranchiseHub::CheckGamesAdvert() {
    if (!GamesAdvertPopup || !GamesAdvertPopup->ShouldShowPopup()) return false;
    ShowPopup(&GamesAdvertPopup->Object());
    return true;
}

bool FranchiseHub::CheckNewVersionAdvert() {
    if (!NewVersionAdvertPopup || !NewVersionAdvertPopup->ShouldShowPopup()) return false;
    NewVersionAdvertPopup->ShowPopup();
    return true;
}

void FranchiseHub::OnFreeRewardsButtonPressed() {
    if (Tolvane::Economy::KeyValues::GetKeyValue("freeRewardButtonLinkToPopup", 0) == 1)
        return ShowPopup(FreeRewardsPopup);
    OnStoreButtonPressedFreeRewards();
}

void FranchiseHub::OnStoreButtonPressedChooseTab() {
    if (_storeTutorialActive) {
        _storeTutorialActive = false;
        return ShowStoreTab(Economy::Store::Tab::Players);
    }
    const EconomyController* economy = EconomyController::Instance();
    const auto pucks = economy ? economy->GetPucksCurrency() : nullptr;
    const auto threshold = Tolvane::Economy::KeyValues::GetKeyValue("storeLinkPuckThreshold", 0);
    ShowStoreTab(pucks && pucks->Balance() < threshold ? Economy::Store::Tab::Pucks
                                                       : Economy::Store::Tab::Offers);
}

void FranchiseHub::OnStoreButtonPressedFreeRewards() {
    ShowStoreTab(Economy::Store::Tab::Offers);
}
void FranchiseHub::OnStoreButtonPressedPlayers() {
    ShowStoreTab(Economy::Store::Tab::Players);
}
void FranchiseHub::OnStoreButtonPressedPuck() {
    ShowStoreTab(Economy::Store::Tab::Pucks);
}
void FranchiseHub::OnStoreButtonPressedCash() {
    ShowStoreTab(Economy::Store::Tab::Cash);
}
void FranchiseHub::OnStoreButtonPressedContracts() {
    ShowStoreTab(Economy::Store::Tab::Contracts);
}
void FranchiseHub::OnStoreButtonPressedTraining() {
    ShowStoreTab(Economy::Store::Tab::Training);
}
void FranchiseHub::OnStoreButtonPressedMedical() {
    ShowStoreTab(Economy::Store::Tab::Medical);
}

void FranchiseHub::ShowStoreTab(Economy::Store::Tab tab) {
    if (!Store) return;
    Store->SetTargetTab(tab);
    ShowStoreIfNotActive();
}

void FranchiseHub::OnArenaStoreButtonPressed() {
    if (!ArenaStore || !MenuNavigation) return;
    const EconomyController* economy = EconomyController::Instance();
    const auto building = economy ? economy->GetUndeliveredItemInArenaStore() : nullptr;
    ArenaStore->SetTargetTab(building ? ArenaStore->GetItemTab(building->Info()->ID())
                                      : std::nullopt);
    MenuNavigation->PopupHideAll();
    if (ArenaStore->Object().IsActiveInHierarchy()) return;
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore, MenuNavigation->GetCurrentMenuName(),
                         Economy::StoreArena::TabName(ArenaStore->SelectedTab()));
    MenuNavigation->NavigateForward(&ArenaStore->Object());
}

void FranchiseHub::OnNextMatchButtonPressedOnline() {
    auto* controller = OnlineCompetitionController::Instance();
    if (!controller || !controller->IsReady()) return Log::Info("Button not ready yet");
    if (controller->IsLocked()) return Log::Info("Online mode is locked");
    if (controller->IsOptedIn()) {
        if (OnlinePage) OnlinePage->PlayOnlineMode(false);
        return;
    }
    ShowPopup(OnlineCompetitionInfoPopup);
}

void FranchiseHub::OnAccountsButtonClick() {
    if (FacebookLogInPopup) ShowPopup(FacebookLogInPopup);
}

void FranchiseHub::OnGooglePlayButtonClick() {
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    if (!scores) return;
    if (!scores->IsAuthenticated()) return scores->Authenticate(true);
    if (!MenuNavigation || !Settings) return;
    MenuNavigation->PopupShow(Settings);
    auto* popup = Settings->GetComponent<SettingsPopup>();
    if (popup && popup->Tabs.size() > 2 && popup->Tabs[2]) popup->Tabs[2]->SetIsOn(true);
}

void FranchiseHub::ShowStoreIfNotActive() {
    if (!Store || !MenuNavigation) return;
    MenuNavigation->PopupHideAll();
    if (Store->Object().IsActiveInHierarchy()) return;
    Metrics::StoreAction(
        Metrics::StoreActionType::VisitStore, MenuNavigation->GetCurrentMenuName(),
        Economy::Store::TabName(Store->TargetTab().value_or(Store->SelectedTab())));
    // As from the store's own button: it comes in over the hub at once.
    MenuNavigation->NavigateForwardNoFade(&Store->Object(), false);
}

bool FranchiseHub::CheckUnsavedClub() {
    Franchise* club = FranchiseTeamManager::UserClub();
    // Not over a pack being opened: it comes once the pack has been seen.
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !club || !MenuNavigation ||
        !MenuNavigation->GenericErrorPopup || !club->TakeSaveFailureNotice())
        return false;
    MenuNavigation->GenericErrorPopup->SetMessageKeys("Shell/ClubUnsaved",
                                                      "Shell/ClubUnsavedTitle");
    ShowPopup(&MenuNavigation->GenericErrorPopup->Object());
    return true;
}

bool FranchiseHub::CheckTrophy() {
    if (!TrophyPopup) return false;
    UserStatsAccessor& stats = UserStatsAccessor::Instance();
    const UserStatsAccessor::Title title = stats.GetUnseenTrophy();
    if (!title) return false;
    const bool shown = TrophyPopup->SetTrophy(*title);
    // Seen either way, so that a title without a trophy to show does not hold up the queue.
    stats.SetSeenUnseenTrophy(title);
    if (shown) ShowPopup(&TrophyPopup->Object());
    return shown;
}

namespace {

/// A won match's pack: a Club pack by the live value's chance, which depends on how many cards of
/// Bronze or better the club has; otherwise a Free one.
Pack::PackType DrawMatchPackType(const Franchise& club) {
    const auto atLeastBronze = [](const auto& cards) {
        return std::ranges::count_if(cards, [](const auto& card) {
            return card && card->RarityType() > Card::Rarity::Common;
        });
    };
    const auto owned = atLeastBronze(club.Cards()) + atLeastBronze(club.Squad());
    const char* key = owned <= 3   ? "matchRewardClubPack4Bronze"
                      : owned <= 7 ? "matchRewardClubPack8Bronze"
                                   : "matchPackRewardClubPercentage";
    const float chance =
        static_cast<float>(Tolvane::Economy::KeyValues::GetKeyValue(key, 50)) * 0.01f;
    return Engine::Random::Value() < chance ? Pack::PackType::Club : Pack::PackType::Free;
}

/// By the tier that the club was promoted from.
Pack::PackType PromotionPackType(int previousTier) {
    if (previousTier <= 2) return Pack::PackType::Bronze;
    return previousTier <= 4 ? Pack::PackType::Silver : Pack::PackType::Gold;
}

}  // namespace

bool FranchiseHub::ProcessRewardPacksAwarded() {
    RewardPackAwardsManager* awards = RewardPackAwardsManager::Instance();
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!awards || !club) return false;
    const bool promotion = awards->AwardPackDueForUserPromotion;
    const bool win = awards->AwardPackDueForWinningMatch;
    if (!promotion && !win) return false;
    // Drawn only when a pack is due, so that the refreshes in between leave the random source be.
    const Pack::PackType matchType = win ? DrawMatchPackType(*club) : Pack::PackType::Free;
    const int tier = club->Data->Tier, previousTier = club->Data->PreviousTier;
    bool shown = false;
    using Slots = RewardPackSlotsManager;
    if (promotion) {
        const Pack::PackType type = PromotionPackType(previousTier);
        const std::optional<int> slot = Slots::HasEmptySeasonPromotionSlot()
                                            ? Slots::AddPack(type, previousTier)
                                            : std::nullopt;
        if (slot && CardPackAwardedPopup) {
            CardPackAwardedPopup->SetPackDetails(false, *slot, type);
            ShowPopup(&CardPackAwardedPopup->Object());
            shown = true;
        } else if (!slot && CardPackNotAwardedPopup &&
                   CardPackNotAwardedPopup->SetPackDetails(false, type, previousTier)) {
            ShowPopup(&CardPackNotAwardedPopup->Object());
            shown = true;
        }
        if (win && Slots::HasEmptyMatchWinSlot()) Slots::AddPack(matchType, tier);
    } else {
        const std::optional<int> slot =
            Slots::HasEmptyMatchWinSlot() ? Slots::AddPack(matchType, tier) : std::nullopt;
        if (slot && CardPackAwardedPopup) {
            CardPackAwardedPopup->SetPackDetails(true, *slot, matchType);
            ShowPopup(&CardPackAwardedPopup->Object());
            shown = true;
        } else if (!slot && CardPackNotAwardedPopup &&
                   CardPackNotAwardedPopup->SetPackDetails(true, matchType, tier)) {
            ShowPopup(&CardPackNotAwardedPopup->Object());
            shown = true;
        }
    }
    // An award is offered once, whatever became of it.
    awards->AwardPackDueForUserPromotion = awards->AwardPackDueForWinningMatch = false;
    return shown;
}

bool FranchiseHub::CheckTooManyPlayers() {
    const Franchise* club = FranchiseTeamManager::UserClub();
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !TooManyPlayersPopup ||
        !MenuNavigation || !club || !club->HasTooManyPlayers())
        return false;
    ShowPopup(TooManyPlayersPopup);
    return true;
}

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
    if (active && active->IsNonMatchStage() && !active->HasChampionshipEnded()) {
        manager->AdvanceTournament();
        _forceRefresh = true;
    } else if (MenuNavigation) {
        MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        OnStandingsButtonPressedWinterGames();
    }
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

void FranchiseHub::StandingsButtonPressed(const ObjectRef& source) {
    const HubButton* button = source ? source->GetComponent<HubButton>() : nullptr;
    const auto championship = button ? button->GetChampionship() : nullptr;
    if (TournamentRunner::Instance() && championship) MakeActive(championship);
    if (!MenuNavigation || !StandingsMenu || !championship) return;
    const ObjectRef* menu = nullptr;
    if (dynamic_cast<const FranchiseLeague*>(championship.get())) menu = &StandingsMenu;
    if (dynamic_cast<const PlayOffMode*>(championship.get()) &&
        championship->HasChampionshipStarted())
        menu = &PlayOffTreeMenu;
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
    if (LeagueName) LeagueName->SetValue(league->GetLeagueName(0, false));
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
        if (_stageFixture == kNoFixture && _stageMode == mode.get()) return;
        _stageFixture = kNoFixture;
        _stageMode = mode.get();
        Stage->ShowAlone(*club);
        return;
    }
    const std::pair ids{fixture->HomeTeamId(), fixture->AwayTeamId()};
    if (ids == _stageFixture && _stageMode == mode.get()) return;
    const bool userIsHome = ids.first == mode->GetUserTeamId();
    const auto opponent = std::dynamic_pointer_cast<HockeyTeamData>(
        mode->GetTeamData(userIsHome ? ids.second : ids.first));
    if (!opponent) return;
    _stageFixture = ids;
    _stageMode = mode.get();
    Stage->Show(*club, *opponent, userIsHome);
}

void FranchiseHub::OfferExit() {
    if (MenuNavigation) MenuNavigation->PopupShow(MenuNavigation->ExitAppPopupMenu);
}

void FranchiseHub::OnSettingsButtonPressed() {
    if (MenuNavigation && Settings) MenuNavigation->PopupShow(Settings);
}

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
    _selectedTab = Tab::WinterGames;
    if (Object().IsActiveInHierarchy() && FranchiseTeamManager::UserClub()) ShowStage();
}

}  // namespace Championship
