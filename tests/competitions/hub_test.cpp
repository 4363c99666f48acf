#include <gmock/gmock.h>

#include <cmath>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "club/hockey_team_data.h"
#include "club/screens/player_card_view.h"
#include "club/screens/team_management.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/trophy_awarded_popup.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/hub/mode_buttons.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/playoffs/play_off_tree.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_ended_popup.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/arena/arena_popups.h"
#include "economy/arena/store_arena.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/store.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/modifier.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/front_end_test.h"
#include "match/teams/kit_data.h"
#include "online/achievements.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/screens/online_popups.h"
#include "presentation/characters/menus/menu_player.h"
#include "presentation/characters/menus/title_stage.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/community/social/scores_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"
#include "shell/popups/settings_popup.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;

using Shell::MenuNavigation;
using Shell::SettingsPopup;
using Shell::UserSettingsAccessor;

using Championship::FranchiseHub;
using Championship::ObjectivesPopup;
using Championship::PlayOffMode;
using Championship::PlayOffsEndedPopup;
using Championship::TournamentRunner;
using Championship::TrophyAwardedPopup;
using Championship::WinterGamesEndedPopup;
using Club::EconomyController;
using Economy::FreeRewardsController;
using Economy::RewardPackAwardsManager;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOfferController;
using Economy::Store;
using Economy::StoreArena;
using Online::SocialInterface;

using Shell::UserStats;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialEvents;

namespace {

using Engine::Scenes::FindObject;
using Tolvane::Native::tolvaneSimulation_setKeyValue;

class HubTest : public Testing::FrontEndTest {
protected:
    static FranchiseHub& Hub() { return *Engine::Scenes::FindComponent<FranchiseHub>(); }
    static bool IsOpen(const char* name) {
        const Engine::SceneObject* found = FindObject(name);
        return found && found->IsActiveInHierarchy();
    }
    static void CompleteMatchesUpTo(int count) {
        while (UserStatsAccessor::Instance().MatchesCompleted() < count)
            UserStatsAccessor::MatchCompleted();
    }
    static void CloseAll() { Engine::Scenes::FindComponent<MenuNavigation>()->PopupHideAll(); }
};

TEST_F(HubTest, PopupsComeOneAtATimeTheTitleBeforeThePack) {
    UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Promotion, 1, 0, 0);
    RewardPackAwardsManager::Instance()->AwardPackDueForWinningMatch = true;
    RunSeconds(1.2f);
    EXPECT_TRUE(IsOpen("TrophyPopup"));
    EXPECT_FALSE(IsOpen("CardPackAwardedPopup"));

    FindObject("TrophyPopup")->GetComponent<TrophyAwardedPopup>()->Close();
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen("TrophyPopup"));
    EXPECT_FALSE(IsOpen("CardPackAwardedPopup"));
    RunSeconds(1.5f);
    EXPECT_TRUE(IsOpen("CardPackAwardedPopup"));
    // Each is offered once.
    EXPECT_FALSE(UserStatsAccessor::Instance().GetUnseenTrophy());
    EXPECT_FALSE(RewardPackAwardsManager::Instance()->AwardPackDueForWinningMatch);
}

TEST_F(HubTest, APromotionAnnouncesItsPackByTheTierLeftAndPlacesTheWinsPackQuietly) {
    const struct {
        int previousTier;
        std::string_view pack;
    } cases[] = {{0, "BronzePackLocked"},
                 {2, "BronzePackLocked"},
                 {3, "SilverPackLocked"},
                 {4, "SilverPackLocked"},
                 {5, "GoldPackLocked"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previousTier);
        const auto packs = Tolvane::Economy::InventoryCollection::Root()->GetInventoryGroup(
            std::string(RewardPackSlotsManager::PacksInventoryGroupName));
        for (int slot = 0; slot < RewardPackSlotsManager::kSlotCount; ++slot)
            packs->Slots.GetInventorySlot(slot)->BurnItem();
        Club().Data->PreviousTier = c.previousTier;
        auto& awards = *RewardPackAwardsManager::Instance();
        awards.AwardPackDueForUserPromotion = awards.AwardPackDueForWinningMatch = true;
        RunSeconds(1.2f);
        EXPECT_TRUE(IsOpen("CardPackAwardedPopup"));
        EXPECT_FALSE(awards.AwardPackDueForUserPromotion || awards.AwardPackDueForWinningMatch);
        const auto promoted = RewardPackSlotsManager::FindSlotVirtualItem(3);
        EXPECT_EQ(promoted ? promoted->Info()->ID() : "", c.pack);
        EXPECT_FALSE(RewardPackSlotsManager::IsSlotEmpty(0));
        // One popup only: the match pack waits in its slot unannounced.
        Engine::Scenes::FindComponent<MenuNavigation>()->PopupHideAll();
        RunSeconds(2.5f);
        EXPECT_FALSE(IsOpen("CardPackAwardedPopup"));
    }
}

TEST_F(HubTest, ABuildThatFinishedWhileAwayIsAnnouncedOnceAndForgotten) {
    EconomyController& economy = *EconomyController::Instance();
    economy.GetArenaCurrency()->AwardCurrency("test", 100);
    ASSERT_TRUE(economy.BuyItem("seats_01"));
    Club().StadiumInfo().SetBuildItem("seats_01");
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("BuildingCompletePopup"));

    Tolvane::Native::tolvaneSimulation_moveClock(24 * 3600);
    RunSeconds(1.2f);
    EXPECT_TRUE(IsOpen("BuildingCompletePopup"));
    EXPECT_EQ(Hub().BuildCompletedPopup->CompletedItem(), "seats_01");
    EXPECT_FALSE(Club().StadiumInfo().WasBuildingItem());
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupHideAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("BuildingCompletePopup"));
}

// The arena is introduced once the user has played a while and can afford something in it, or at
// once to a club that has built already; its stadium, seating and screen objectives come with it.
class HubArenaTest : public HubTest {
protected:
    using ObjectiveManager = Championship::ObjectiveManager;

    static long ArenaObjectivesShown() {
        const auto& objectives = *ObjectiveManager::Instance()->Data->LongTerm;
        return std::ranges::count_if(objectives, [](const auto& objective) {
            return objective->HideUntilLogEvent == ObjectiveManager::kArenaEvent &&
                   !objective->IsHidden();
        });
    }
    static bool Logged(const char* event) { return Club().Tutorials().HasEventFired(event); }
    static constexpr long kArenaObjectives = 12;
};

TEST_F(HubArenaTest, IsIntroducedFromTheSixthMatchOnceABuildIsAffordable) {
    const auto blueprints = EconomyController::Instance()->GetArenaCurrency();
    blueprints->AwardCurrency("test", 100);
    CompleteMatchesUpTo(5);
    RunSeconds(1.2f);
    EXPECT_FALSE(Logged(TutorialEvents::kArenaIntroReady)) << "a match short";

    blueprints->DeductCurrency("test", blueprints->Balance());
    CompleteMatchesUpTo(6);
    RunSeconds(1.2f);
    EXPECT_FALSE(Logged(TutorialEvents::kArenaIntroReady)) << "with nothing affordable";
    EXPECT_EQ(ArenaObjectivesShown(), 0);

    blueprints->AwardCurrency("test", 100);
    RunSeconds(1.2f);
    EXPECT_TRUE(Logged(TutorialEvents::kArenaIntroReady));
    EXPECT_FALSE(Logged(TutorialEvents::kArenaItemBought));
    EXPECT_FALSE(Logged(TutorialEvents::kArenaIntroSeen));
    EXPECT_EQ(ArenaObjectivesShown(), kArenaObjectives);
    // Both logs are kept.
    Relaunch();
    EXPECT_TRUE(Logged(TutorialEvents::kArenaIntroReady));
    EXPECT_EQ(ArenaObjectivesShown(), kArenaObjectives);
}

TEST_F(HubArenaTest, IsTakenAsGivenToAClubThatHasBuiltAlready) {
    EconomyController::Instance()->GetArenaCurrency()->AwardCurrency("test", 100);
    ASSERT_LT(UserStatsAccessor::Instance().MatchesCompleted(), 5);
    RunSeconds(1.2f);
    EXPECT_FALSE(Logged(TutorialEvents::kArenaIntroReady)) << "too early";

    ASSERT_TRUE(EconomyController::Instance()->BuyItem("seats_01"));
    RunSeconds(1.2f);
    EXPECT_TRUE(Logged(TutorialEvents::kArenaItemBought));
    EXPECT_TRUE(Logged(TutorialEvents::kArenaIntroReady));
    EXPECT_TRUE(Logged(TutorialEvents::kArenaIntroSeen));
    EXPECT_EQ(ArenaObjectivesShown(), kArenaObjectives);
    Relaunch();
    EXPECT_TRUE(Logged(TutorialEvents::kArenaIntroSeen));
    EXPECT_EQ(ArenaObjectivesShown(), kArenaObjectives);
}

TEST_F(HubTest, TheFirstStadiumBuiltCompletesTheArenaAchievement) {
    const auto arena = Tolvane::Social::SocialServices::PrimaryScoresService()->GetAchievement(
        SocialInterface::kAchievementArena);
    EconomyController& economy = *EconomyController::Instance();
    economy.GetArenaCurrency()->AwardCurrency("test", 100);
    ASSERT_TRUE(economy.BuyItem("seats_01"));
    Tolvane::Native::tolvaneSimulation_moveClock(3600);
    RunSeconds(1.2f);
    EXPECT_FALSE(arena->IsComplete());  // other building does not count

    ASSERT_TRUE(economy.BuyItem("stadium_02"));
    Club().StadiumInfo().SetBuildItem("stadium_02");
    RunSeconds(1.2f);
    EXPECT_FALSE(arena->IsComplete());  // not built yet
    Tolvane::Native::tolvaneSimulation_moveClock(3600);
    RunSeconds(1.2f);
    EXPECT_TRUE(arena->IsComplete());
}

TEST_F(HubTest, TheArenaShortcutOpensOnTheTabOfWhatIsBeingBuilt) {
    EconomyController& economy = *EconomyController::Instance();
    economy.GetArenaCurrency()->AwardCurrency("test", 100);
    ASSERT_TRUE(economy.BuyItem("seats_01"));
    FranchiseHub& hub = Hub();
    hub.OnArenaStoreButtonPressed();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen("StoreArena"));
    EXPECT_EQ(hub.ArenaStore->SelectedTab(), StoreArena::Tab::Seating);
}

TEST_F(HubTest, AFinishedPlayOffRunIsToldOnce) {
    TournamentRunner& runner = *TournamentRunner::Instance();
    runner.OnStartPlayOffsClicked();
    auto playoffs = std::dynamic_pointer_cast<PlayOffMode>(runner.GetPlayOffs());
    ASSERT_TRUE(playoffs);
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupHideAll();
    playoffs->SimulateTournament();
    ASSERT_TRUE(playoffs->HasChampionshipEnded());
    RunSeconds(2.5f);
    EXPECT_TRUE(IsOpen("PlayOffsEndedPopup"));
    EXPECT_TRUE(playoffs->HasSeenTournamentEndedPopup());
    FindObject("PlayOffsEndedPopup")->GetComponent<PlayOffsEndedPopup>()->Close();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("PlayOffsEndedPopup"));
}

// The winter games' end is told once, as the play-offs' is: with the medal won, or with the round
// in which the team went out.
TEST_F(HubTest, FinishedWinterGamesAreToldOnceWithTheMedalOrTheRoundGoneOutIn) {
    using Championship::WinterGamesMode;
    TournamentRunner& runner = *TournamentRunner::Instance();
    runner.OnStartWinterGamesClicked();
    const auto games = std::dynamic_pointer_cast<WinterGamesMode>(runner.GetWinterGames());
    ASSERT_TRUE(games);
    CloseAll();
    games->SimulateTournament();
    ASSERT_TRUE(games->HasChampionshipEnded());
    RunSeconds(2.5f);
    ASSERT_TRUE(IsOpen("WinterGamesEndedPopup"));
    EXPECT_TRUE(games->HasSeenTournamentEndedPopup());
    auto& popup = *FindObject("WinterGamesEndedPopup")->GetComponent<WinterGamesEndedPopup>();
    const std::string team = games->GetTeamName(games->GetUserTeamId());
    using Engine::Localization::Translate;
    EXPECT_TRUE(popup.MedalContainer->IsActiveSelf());
    EXPECT_FALSE(popup.OutContainer->IsActiveSelf());
    EXPECT_EQ(popup.MedalMessage->Value(), Engine::Format(Translate("WinterGames/WonMedal"), team,
                                                          Translate("WinterGames/Gold")));
    popup.Close();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("WinterGamesEndedPopup"));
    // The games' card on the hub tells the end in words of its own, not in the play-offs'.
    auto& card =
        *Engine::Scenes::FindComponent<Championship::WinterGamesButton>(Engine::Inactive::Include);
    const auto cardSays = [&](const char* term) { return Engine::Format(Translate(term), team); };
    card.Refresh();
    EXPECT_EQ(card.WonMessage->Value(), cardSays("HUB/WinterGames_Winner"));

    // Fourth and below win nothing.
    const struct {
        WinterGamesMode::WinterGamesResult result;
        const char* medalOrRound;
        bool medal;
    } cases[] = {
        {WinterGamesMode::WinterGamesResult::Bronze, "WinterGames/Bronze", true},
        {WinterGamesMode::WinterGamesResult::Lost3rdPlacePlayoff, "WinterGames/BronzeGame", false},
        {WinterGamesMode::WinterGamesResult::KnockedOutQF, "WinterGames/QuarterFinal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medalOrRound);
        games->SaveData()->HumanResult = c.result;
        popup.Populate();
        EXPECT_EQ(popup.MedalContainer->IsActiveSelf(), c.medal);
        EXPECT_EQ(popup.OutContainer->IsActiveSelf(), !c.medal);
        const std::string& shown = (c.medal ? popup.MedalMessage : popup.OutMessage)->Value();
        EXPECT_EQ(shown,
                  Engine::Format(Translate(c.medal ? "WinterGames/WonMedal" : "WinterGames/Out"),
                                 team, Translate(c.medalOrRound)));
    }
    card.Refresh();
    EXPECT_EQ(card.LostMessage->Value(), cardSays("HUB/WinterGames_Loser"));
}

TEST_F(HubTest, AClockPutFarBackIsToldOnce) {
    Tolvane::Native::tolvaneSimulation_moveClock(-86'400);
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("GenericErrorPopup"));
    const auto& popup = *FindObject("GenericErrorPopup")->GetComponent<Shell::GenericErrorPopup>();
    EXPECT_EQ(popup.Header->Value(), Engine::Localization::Translate("Shell/ClockBehindTitle"));
    EXPECT_EQ(popup.Message->Value(), Engine::Localization::Translate("Shell/ClockBehind"));
    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("GenericErrorPopup"));
}

// The stage's skater on the user's side wears the kit of the squad that he plays the mode in view
// with: the club's in the league, the lent team's in the play-offs. The user's side is the one that
// the fixture gives him, the home side on the left as on the fixture's card.
TEST_F(HubTest, TheStageDressesTheUserInTheKitOfTheModeInView) {
    TournamentRunner& runner = *TournamentRunner::Instance();
    runner.OnStartPlayOffsClicked();
    CloseAll();
    auto* stage = Engine::Scenes::FindComponent<HockeyBase::TitleStage>();
    ASSERT_TRUE(stage);
    const auto kitColours = [&](bool home) {
        std::vector<Engine::Color> colours;
        const auto& skater = home ? stage->HomeSkater : stage->AwaySkater;
        for (const auto* renderer : skater->Object().GetComponentsInChildren<Engine::Renderer>()) {
            if (const auto material = renderer->SharedMaterial())
                colours.push_back(material->GetColor("_ColorSwapG"));
        }
        return colours;
    };
    const auto wears = [&](const Club::HockeyTeamData& team, bool home) {
        const Engine::Color kit = (home ? team.HomeKit() : team.AwayKit())->BaseColour;
        const std::vector<Engine::Color> worn = kitColours(home);
        return std::ranges::find(worn, kit) != worn.end();
    };

    // The run drawn, as the team chosen for it does.
    const auto playoffs = std::dynamic_pointer_cast<PlayOffMode>(runner.GetPlayOffs());
    ASSERT_TRUE(playoffs);
    playoffs->SetupChampionship();
    playoffs->MatchPrepare();
    const Championship::Fixture* fixture = playoffs->GetUserFixture();
    ASSERT_TRUE(fixture);
    const bool home = fixture->HomeTeamId() == playoffs->GetUserTeamId();
    const auto lent = std::dynamic_pointer_cast<Club::HockeyTeamData>(
        playoffs->GetTeamData(playoffs->GetUserTeamId()));
    ASSERT_TRUE(lent);
    FindObject("Tabs")->Find("Playoffs")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_TRUE(wears(*lent, home));

    FindObject("Tabs")->Find("Franchise")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_FALSE(wears(*lent, home));

    // A club playing away stands on the right in its away kit, facing the home side on the left.
    const auto opponent = std::dynamic_pointer_cast<Club::HockeyTeamData>(
        playoffs->GetTeamData(home ? fixture->AwayTeamId() : fixture->HomeTeamId()));
    ASSERT_TRUE(opponent);
    stage->Show(*lent, *opponent, false);
    EXPECT_TRUE(wears(*lent, false));
    EXPECT_TRUE(wears(*opponent, true));
    stage->Show(*lent, *opponent, true);
    EXPECT_TRUE(wears(*lent, true));
    EXPECT_TRUE(wears(*opponent, false));
}

TEST_F(HubTest, TheObjectivesFirstVisitIsKeptInTheOnboardingsLog) {
    Club().Tutorials().RemoveEvent(TutorialEvents::kObjectivesSeen);
    auto* objectives = Engine::Scenes::FindComponent<ObjectivesPopup>(Engine::Inactive::Include);
    ASSERT_NE(objectives, nullptr);
    objectives->Object().SetActive(true);
    EXPECT_TRUE(Club().Tutorials().HasEventFired(TutorialEvents::kObjectivesSeen));
    Relaunch();
    EXPECT_TRUE(Club().Tutorials().HasEventFired(TutorialEvents::kObjectivesSeen));
}

TEST_F(HubTest, TheFreeRewardsShortcutOpensTheStoresOffersOverAnyPopup) {
    FranchiseHub& hub = Hub();
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
    navigation.PopupShow(hub.Settings);
    hub.OnStoreButtonPressedFreeRewards();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("SettingsPopup"));
    ASSERT_TRUE(IsOpen("Store"));
    EXPECT_EQ(hub.Store->SelectedTab(), Store::Tab::Offers);
}

// Once a day the hub points at what is free: the ladder itself, or, as the live values choose, the
// store's offers; whichever it was waits for the next day.
struct FreeRewardsStep {
    int ladder;
    const char* shown;
    const char* other;
};

class HubFreeRewardsTest : public HubTest, public testing::WithParamInterface<FreeRewardsStep> {};

TEST_P(HubFreeRewardsTest, TheDailyStepShowsTheLadderOrTheOffersAsTheLiveValuesSay) {
    const FreeRewardsStep& step = GetParam();
    tolvaneSimulation_setKeyValue("freeRewardPopupActive", step.ladder);
    auto& progress = FreeRewardsController::Instance()->Progress();
    const int today = Tolvane::Cloud::CloudServices::DaysSinceInstall();
    progress.DaysSinceInstallWhenPopupLastShown = today - 1;
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen(step.shown));
    EXPECT_FALSE(IsOpen(step.other));
    EXPECT_EQ(progress.DaysSinceInstallWhenPopupLastShown, today);
    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen(step.shown));
    EXPECT_FALSE(IsOpen(step.other));
}

INSTANTIATE_TEST_SUITE_P(
    LiveValues, HubFreeRewardsTest,
    testing::Values(FreeRewardsStep{1, "FreeRewardsPopup", "OffersAvailablePopup"},
                    FreeRewardsStep{0, "OffersAvailablePopup", "FreeRewardsPopup"}));

// The store's lesson leads its button to the players once, in the visit that makes the lesson
// ready; after that the button goes to the pucks while they run low by the live value, else to the
// offers.
TEST_F(HubTest, TheStoreButtonLeadsToThePlayersForItsLessonToThePucksWhenLowElseToTheOffers) {
    const auto opens = [this] {
        FranchiseHub& hub = Hub();
        CloseAll();
        hub.OnStoreButtonPressedChooseTab();
        RunSeconds(0.5f);
        EXPECT_TRUE(IsOpen("Store"));
        const Store::Tab tab = hub.Store->SelectedTab();
        hub.Store->GoBack();
        RunSeconds(1);
        EXPECT_TRUE(IsOpen("Hub"));
        return tab;
    };
    Club().Tutorials().RemoveEvent(TutorialEvents::kStoreReady);
    Club().Tutorials().RemoveEvent(TutorialEvents::kStoreSeen);
    tolvaneSimulation_setKeyValue("storeLinkPuckThreshold", 100000);
    CompleteMatchesUpTo(5);
    RunSeconds(1.2f);
    ASSERT_TRUE(Club().Tutorials().HasEventFired(TutorialEvents::kStoreReady));
    EXPECT_EQ(opens(), Store::Tab::Players) << "the lesson's visit";
    EXPECT_EQ(opens(), Store::Tab::Pucks) << "pressed again";

    // A later visit, with the lesson ready and its store still not seen.
    Club().Tutorials().RemoveEvent(TutorialEvents::kStoreSeen);
    Club().Save();
    Relaunch();
    tolvaneSimulation_setKeyValue("storeLinkPuckThreshold", 100000);
    RunSeconds(1.2f);
    ASSERT_FALSE(Club().Tutorials().HasEventFired(TutorialEvents::kStoreSeen));
    EXPECT_EQ(opens(), Store::Tab::Pucks) << "a later visit";
    tolvaneSimulation_setKeyValue("storeLinkPuckThreshold", 0);
    EXPECT_EQ(opens(), Store::Tab::Offers);
}

TEST_F(HubTest, TheSpecialOfferWaitsForThreeMatchesAndForTheLessonsThenComesOnce) {
    SpecialOfferController& offers = *SpecialOfferController::Instance();
    ASSERT_TRUE(offers.ShouldShowPopup());
    CompleteMatchesUpTo(2);
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("SpecialOfferPopup"));

    CompleteMatchesUpTo(3);
    Club().Tutorials().AddEvent(TutorialEvents::kMatchPlayed);
    Club().Tutorials().RemoveEvent("hubPlay");  // the lesson that points at the play button
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("SpecialOfferPopup"));

    Club().Tutorials().AddEvent("hubPlay");
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("SpecialOfferPopup"));
    EXPECT_TRUE(offers.OfferActive());
    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("SpecialOfferPopup"));
}

// The offers take one turn a visit between them: the special offer, once shown, keeps the day's
// free rewards for the next visit.
TEST_F(HubTest, OneOfferAVisitTheSpecialOfferKeepsTheFreeRewardsBack) {
    CompleteMatchesUpTo(3);
    Club().Tutorials().AddEvent(TutorialEvents::kMatchPlayed);
    Club().Tutorials().AddEvent("hubPlay");
    tolvaneSimulation_setKeyValue("freeRewardPopupActive", 1);
    FreeRewardsController::Instance()->Progress().DaysSinceInstallWhenPopupLastShown =
        Tolvane::Cloud::CloudServices::DaysSinceInstall() - 1;
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("SpecialOfferPopup"));
    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("FreeRewardsPopup"));
    EXPECT_FALSE(IsOpen("OffersAvailablePopup"));
    EXPECT_FALSE(IsOpen("SpecialOfferPopup"));
}

// The order in which the popups come is the game's: a test moved in the list changes what the
// user sees first.
TEST(HubPopupQueue, KeepsItsOrder) {
    std::vector<std::string_view> names;
    for (const FranchiseHub::QueuedPopup& entry : FranchiseHub::PopupQueue())
        names.push_back(entry.Name);
    EXPECT_THAT(names,
                testing::ElementsAre("HoldingsLost", "ClubUnsaved", "ClockBehind", "Trophy",
                                     "TooManyPlayers", "RewardPacks", "PlayOffsFinished",
                                     "WinterGamesFinished", "OnlinePeriodEnded", "SpecialOffer",
                                     "DailySpecialPack", "BuildCompleted", "AdTracking",
                                     "FreeRewards", "DailyBonus", "OnlineIntroduction",
                                     "FacebookSignIn", "GamesAdvert", "NewVersionAdvert"));
}

TEST_F(HubTest, TheOnlineIntroductionComesOnceAfterSevenMatchesWhenTheModeIsOpen) {
    SpecialOfferController::Instance()->TriggerOffer();
    tolvaneSimulation_setKeyValue("minMatchesForSpecialDaily", 1000);
    OnlineCompetitionController& online = *OnlineCompetitionController::Instance();
    ASSERT_FALSE(online.IsOptedIn());
    CompleteMatchesUpTo(7);
    online.SetLocked();
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("OnlineInfoPopup"));

    online.SetUnlocked();
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("OnlineInfoPopup"));
    EXPECT_TRUE(UserSettingsAccessor::Instance().SeenOnlinePopup());
    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("OnlineInfoPopup"));
}

// The word before the system's tracking question never comes over a lesson: it waits for the
// lesson to be done.
TEST_F(HubTest, TheTrackingPrePromptWaitsForTheLessonUnderWay) {
    using Tracking = Tolvane::Privacy::PrivacyManager::AdvertTrackingPermissionStatus;
    Tolvane::Native::tolvaneSimulation_setTrackingPermission(Tracking::NotAsked);
    tolvaneSimulation_setKeyValue("minMatchesForSpecialDaily", 1000);
    CompleteMatchesUpTo(2);
    UserStatsAccessor::Instance().WonLastMatch = true;
    Club().Tutorials().RemoveEvent("hubPlay");  // the lesson that points at the play button
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("AdTrackingPopup"));

    Club().Tutorials().AddEvent("hubPlay");
    RunSeconds(1.2f);
    EXPECT_TRUE(IsOpen("AdTrackingPopup"));
}

TEST_F(HubTest, TheScoresButtonSignsInAndOnceSignedInOpensTheSettingsOnTheScoresPage) {
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    ASSERT_TRUE(scores);
    if (scores->IsAuthenticated()) scores->Unauthenticate();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen("ScoresButton"));
    Hub().OnGooglePlayButtonClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(scores->IsAuthenticated());
    EXPECT_FALSE(IsOpen("SettingsPopup"));

    Hub().OnGooglePlayButtonClick();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen("SettingsPopup"));
    const auto& tabs = Hub().Settings->GetComponent<SettingsPopup>()->Tabs;
    EXPECT_TRUE(tabs.at(2)->IsOn());
    EXPECT_FALSE(tabs.at(0)->IsOn());
}

// The sign-in is asked for once, on a visit that has told nothing else: a won match's pack, told
// or not, leaves room for it, since most visits after a win bring one; any other popup does not.
TEST_F(HubTest, TheSignInFollowsAWonMatchsPackButNoOtherPopupOfTheVisit) {
    const struct {
        const char* name;
        const char* first;
        bool signInFollows;
    } cases[] = {{"pack in a free slot", "CardPackAwardedPopup", true},
                 {"pack for want of a slot", "CardPackNotAwardedPopup", true},
                 {"title", "TrophyPopup", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A visit of its own for each, since the flag is the visit's; the visit before it has
        // asked already, so that it is not asked as the hub opens.
        UserSettingsAccessor::Instance().SetSeenFacebookPopup(true);
        UserSettingsAccessor::Instance().Save();
        Relaunch();
        SpecialOfferController::Instance()->TriggerOffer();
        tolvaneSimulation_setKeyValue("minMatchesForSpecialDaily", 1000);
        // A Free pack, whose rush the new club can pay.
        for (const char* key : {"matchRewardClubPack4Bronze", "matchRewardClubPack8Bronze",
                                "matchPackRewardClubPercentage"})
            tolvaneSimulation_setKeyValue(key, 0);
        CompleteMatchesUpTo(8);
        UserSettingsAccessor::Instance().SetSeenFacebookPopup(false);
        const auto packs = Tolvane::Economy::InventoryCollection::Root()->GetInventoryGroup(
            std::string(RewardPackSlotsManager::PacksInventoryGroupName));
        for (int slot = 0; slot < RewardPackSlotsManager::kSlotCount; ++slot)
            packs->Slots.GetInventorySlot(slot)->BurnItem();
        if (c.first == std::string_view("CardPackNotAwardedPopup"))
            for (int slot = 0; slot < RewardPackSlotsManager::kMatchWinSlotTypeCount; ++slot)
                ASSERT_TRUE(RewardPackSlotsManager::AddPack(Economy::Pack::PackType::Free, 0));
        if (c.first == std::string_view("TrophyPopup"))
            UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Promotion, 1, 0, 0);
        else
            RewardPackAwardsManager::Instance()->AwardPackDueForWinningMatch = true;
        RunSeconds(1.2f);
        ASSERT_TRUE(IsOpen(c.first));
        EXPECT_FALSE(IsOpen("CircletPopup"));
        CloseAll();
        RunSeconds(2.5f);
        EXPECT_EQ(IsOpen("CircletPopup"), c.signInFollows);
        EXPECT_EQ(UserSettingsAccessor::Instance().SeenFacebookPopup(), c.signInFollows);
        CloseAll();
    }
}

// The online line-up counts as experienced once its overall passes the live value; asked before
// the online league exists, the answer is no, and the fault is logged.
TEST_F(HubTest, TheOnlineTeamIsExperiencedAboveTheLiveValueAndNotWithoutItsLeague) {
    using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineHubPage;
    using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;
    TournamentRunner& runner = *TournamentRunner::Instance();
    ASSERT_FALSE(runner.GetOnline());
    ExpectError("Asking for online team experience, but onlineMode is null!");
    EXPECT_FALSE(OnlineHubPage::IsOnlineTeamExperienced());

    runner.OnStartOnlineClicked();
    const auto online = std::dynamic_pointer_cast<OnlineMode>(runner.GetOnline());
    ASSERT_TRUE(online && online->GetDeck());
    const float overall = online->GetDeck()->Squad().TeamAttributes.Overall;
    tolvaneSimulation_setKeyValue("onlineExperienced", static_cast<int>(std::ceil(overall)) - 1);
    EXPECT_TRUE(OnlineHubPage::IsOnlineTeamExperienced());
    tolvaneSimulation_setKeyValue("onlineExperienced", static_cast<int>(std::ceil(overall)));
    EXPECT_FALSE(OnlineHubPage::IsOnlineTeamExperienced());
}

// The squad screen is filled while the hub is up, faces and all, so that it opens on them.
TEST_F(HubTest, TheSquadScreenHasItsLineAndFacesBeforeItIsFirstOpened) {
    auto& team = *Engine::Scenes::FindComponent<Club::TeamManagement>(Engine::Inactive::Include);
    ASSERT_FALSE(team.Object().IsActiveInHierarchy());
    RunSeconds(1);
    ASSERT_EQ(team.LinePlayers.size(), team.LineContainers.size());
    for (const auto& view : team.LinePlayers) {
        ASSERT_TRUE(view);
        ASSERT_NE(view->GetPlayerCard(), nullptr);
        EXPECT_TRUE(view->Thumbnail()) << view->GetPlayerCard()->FullName();
    }
}

// The accounts button's sign-in is one of the hub's popups: what else is due waits for it.
TEST_F(HubTest, TheAccountsButtonOpensTheSignInAheadOfThePopupsThatAreDue) {
    RunSeconds(1.2f);
    auto& accounts =
        *Engine::Scenes::FindObject("Hub/Safe/Accounts")->GetComponent<Engine::UI::Button>();
    accounts.OnClick();
    RunSeconds(0.2f);
    ASSERT_TRUE(IsOpen("CircletPopup"));
    // Closed and pressed again at once, before the hub has let the queue go on.
    CloseAll();
    RunSeconds(0.2f);
    accounts.OnClick();
    RunSeconds(0.2f);
    ASSERT_TRUE(IsOpen("CircletPopup"));
    EXPECT_TRUE(Hub().IsShowingPopup());
    UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Promotion, 1, 0, 0);
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("TrophyPopup"));

    CloseAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("CircletPopup"));
    EXPECT_TRUE(IsOpen("TrophyPopup"));
}

// A popup that the hub opens while one of its queue is up goes on from it: the first waits beneath,
// not drawn over, and comes back when the second is gone back from.
TEST_F(HubTest, APopupOpenedOverOneOfTheQueueGoesOnFromIt) {
    UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Promotion, 1, 0, 0);
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("TrophyPopup"));
    Hub().OnAccountsButtonClick();
    RunFrames(2);
    EXPECT_TRUE(IsOpen("CircletPopup"));
    EXPECT_FALSE(IsOpen("TrophyPopup"));
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupNavigateBack(false);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("TrophyPopup"));
    EXPECT_FALSE(IsOpen("CircletPopup"));
}

TEST_F(HubTest, APackThatOverfillsTheClubAsksForSalesOnceItHasBeenSeen) {
    for (int i = 0; i < 80; ++i) Sign(HockeyBase::PlayerPosition::Center, 50);
    auto& opening = *Hub().PackOpening;
    opening.Object().SetActive(true);
    RunSeconds(1.2f);
    // Not over the pack; once it is put away, at once.
    EXPECT_FALSE(IsOpen("TooManyPlayersPopup"));
    opening.Object().SetActive(false);
    ASSERT_TRUE(Club().HasTooManyPlayers());
    opening.PackOpeningCompleteEvent();
    RunFrames(2);
    EXPECT_TRUE(IsOpen("TooManyPlayersPopup"));
}

// The hub lets the rating be asked for whenever no popup of its own is up; the rate manager's
// criteria, which want a few wins first, decide whether it is.
TEST_F(HubTest, TheRatingIsAskedForOnceAFewMatchesAreWonAndNeverOverAPopupOfTheHub) {
    auto& rate = *WexmoorGames::RateAndShare::RateAndShareManager::Instance();
    ASSERT_GT(rate.MinCustomEventCount, 1) << "a few wins first";
    // Long enough since the install and since the session began: the club alone is no reason.
    Tolvane::Native::tolvaneSimulation_moveClock(30 * 60);
    CloseAll();
    while (rate.Stats().CustomEventCount() < rate.MinCustomEventCount - 1)
        rate.IncrementCustomEvent();
    RunSeconds(2.5f);
    EXPECT_FALSE(rate.IsPromptActive()) << "a win short";

    UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Promotion, 1, 0, 0);
    rate.IncrementCustomEvent();
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("TrophyPopup"));
    ASSERT_TRUE(rate.CriteriaMet());
    EXPECT_FALSE(rate.IsPromptActive()) << "over the title";
    FindObject("TrophyPopup")->GetComponent<TrophyAwardedPopup>()->Close();
    RunSeconds(2.5f);
    EXPECT_TRUE(rate.IsPromptActive());
}

TEST_F(HubTest, TheOnlineTabOpensOnceTheLeagueHasBeenLeftByPromotion) {
    // Past the lesson that leaves only the play button to press.
    Club().Tutorials().AddEvent("hubPlay");
    Club().Save();
    Relaunch();
    Engine::UI::Toggle& online =
        *FindObject("Tabs")->Find("Online")->GetComponent<Engine::UI::Toggle>();
    const auto& look = *online.Object().GetComponent<Engine::UI::CanvasGroup>();
    RunFrames(2);
    EXPECT_LT(look.Alpha, 1.0f);
    EXPECT_TRUE(IsOpen("Lock"));
    // Pressed while locked, it says what opens it.
    ASSERT_TRUE(online.IsInteractable());
    online.OnPointerClick({});
    RunSeconds(1.1f);
    EXPECT_TRUE(IsOpen("Online/Play/Locked"));
    EXPECT_TRUE(IsOpen("Online/Play/Locked/Message"));
    FindObject("Tabs")->Find("Franchise")->GetComponent<Engine::UI::Toggle>()->OnPointerClick({});

    TournamentRunner::Instance()->GetLeague()->SaveData->Level = 1;
    RunFrames(2);
    EXPECT_EQ(look.Alpha, 1.0f);
    EXPECT_FALSE(IsOpen("Lock"));
    // It stays open, whatever the league's level is later.
    TournamentRunner::Instance()->GetLeague()->SaveData->Level = 0;
    RunFrames(2);
    EXPECT_EQ(look.Alpha, 1.0f);
    EXPECT_FALSE(IsOpen("Lock"));
}

}  // namespace
