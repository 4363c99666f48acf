/*
 * Presses the tournament runner's buttons and checks which championship becomes active, what
 * starting a match costs and what the standings record. The runner gives access to its modes,
 * while ActiveChampionship on the shared manager decides which one the rest of the game sees, so
 * tests switch modes and then read through the manager, the league or ActiveMode. Continue returns
 * a match, or null when none was started.
 */
#include <gmock/gmock.h>

#include "club/screens/club_modes.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/club_league_team.h"
#include "economy/energy/energy_controller.h"
#include "engine/scene/scenes.h"
#include "fixtures/career_test.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/currency.h"
#include "shell/active_mode.h"

using Championship::FranchiseLeague;
using Championship::FranchiseLeagueDefinition;
using Championship::HockeyChampionshipBase;
using Championship::TournamentRunner;
using Economy::EnergyController;

namespace {

using Championship::ChampionshipManager;
using Engine::Scenes::FindObject;
using RunnerTest = Testing::CareerTest;

/// A mode that costs energy and has no match ready for the user.
class NoMatchLeague : public FranchiseLeague {
public:
    using FranchiseLeague::FranchiseLeague;

    // The two overrides work together: only a mode that uses energy can show a charge taken before
    // the missing fixture is noticed.
    bool UsesEnergy() const override { return true; }
    Championship::Fixture* GetUserFixture() const override { return nullptr; }
};

TEST_F(RunnerTest, ContinueWithNoMatchToPlayStartsNothingAndSpendsNothing) {
    // The cast is unchecked, so the league's settings must really be of this type.
    const auto definition =
        std::static_pointer_cast<FranchiseLeagueDefinition>(League().ChampionshipSettings);
    const auto mode = std::make_shared<NoMatchLeague>(definition);
    ChampionshipManager::Instance()->ActiveChampionship = mode;
    TournamentRunner::InitializeChampionship(*mode);
    mode->SetupChampionship();
    // At a stage without matches Continue would take another path, and the test would prove
    // nothing about a missing fixture.
    ASSERT_FALSE(mode->IsNonMatchStage());

    EXPECT_FALSE(Continue());
    EXPECT_TRUE(FindObject("Menus"));
    EXPECT_FALSE(FindObject("EnergyShopPopup"));
    EXPECT_EQ(EnergyController::Instance()->CurrentBalance(), 9);

    // The loader is free for the next match.
    ChampionshipManager::Instance()->ActiveChampionship = Runner().GetLeague();
    HockeyBase::Match* match = Continue();
    ASSERT_TRUE(match);
    EXPECT_TRUE(Finish(*match, 1, 0));
}

TEST_F(RunnerTest, PlayAtTheEndOfASeasonStartsTheNextInsteadOfAMatch) {
    PlaySeason(Win);
    ASSERT_TRUE(League().IsNonMatchStage());
    // At the season's end this call moves the league on and returns no match. The new season's
    // fixture is ready afterwards for a further call.
    EXPECT_FALSE(Continue());
    EXPECT_TRUE(FindObject("Menus"));
    EXPECT_EQ(League().GetLevel(), 1);
    EXPECT_FALSE(League().IsNonMatchStage());
    EXPECT_TRUE(League().GetUserFixture());
}

TEST_F(RunnerTest, ADrawRecordedWhereAWinnerIsNeededGivesTheUserTheExtraGoal) {
    // Taken before the draw is recorded, since the next fixture may be against another team.
    const int opponent = Opponent();
    Runner().OnDrawClicked();
    const auto& user = *League().GetUserLeagueTeam();
    // The 1-1 is stored as 2-1: one win, two goals for and one against. The opponent's own row
    // must agree, with two conceded.
    EXPECT_EQ(std::tie(user.Wins, user.For, user.Against), std::tuple(1, 2, 1));
    EXPECT_EQ(League().GetLeague(0)->FindTeamById(opponent)->Against, 2);
}

TEST_F(RunnerTest, AModeSavedMidRunResumesAndAReloadOfTheSaveBringsTheLeagueBack) {
    // Gives the table a result, so a league reset by the switching below would show up in the
    // standings.
    Play(2, 1);
    const std::vector<int> standings = Standings();
    Runner().OnStartPlayOffsClicked();
    auto* playoffs = ChampionshipManager::Active<HockeyChampionshipBase>();
    ASSERT_TRUE(playoffs);
    ASSERT_TRUE(Runner().GetPlayOffs());
    EXPECT_NE(playoffs, &League());
    // Copied as a number because the mode object may be replaced on the way. The same id after the
    // return shows that the run was resumed.
    const int userTeam = playoffs->GetUserTeamId();

    Runner().OnStartLeagueClicked();
    EXPECT_EQ(ChampionshipManager::Active(), &League());
    EXPECT_EQ(Standings(), standings);
    Runner().OnStartPlayOffsClicked();
    ASSERT_TRUE(ChampionshipManager::Active<HockeyChampionshipBase>());
    EXPECT_EQ(ChampionshipManager::Active()->GetUserTeamId(), userTeam) << "a fresh draw";

    // Raises the reload event by hand: the first parentheses fetch the event, the second fire it.
    // The play-offs are active at this point, so the league has to be brought back by the handler.
    Tolvane::Cloud::CloudSaveData::DataObjectManager::OnDataObjectsReloaded()();
    ASSERT_TRUE(Runner().GetLeague());
    EXPECT_EQ(ChampionshipManager::Active(), &League());
    EXPECT_EQ(Standings(), standings);
    EXPECT_TRUE(League().GetUserFixture());
}

TEST_F(RunnerTest, EachModeTellsTheFoldersBelowWhichItIsAndWhatItsMatchesUse) {
    using Kind = Shell::ActiveMode::Kind;
    using Club::ClubMode;
    // One reference serves all cases, so its answers must follow the current championship and not
    // the one active when it was obtained.
    const Shell::ActiveMode& active = Shell::ActiveMode::Answer();
    const struct {
        void (TournamentRunner::*open)();
        Kind kind;
        ClubMode club;
        // Contracts and injuries go together in every case here, so one flag stands for both.
        bool contractsAndInjuries, energy;
    } cases[] = {
        {nullptr, Kind::None, ClubMode::None, true, false},
        {&TournamentRunner::OnStartLeagueClicked, Kind::FranchiseLeague, ClubMode::Franchise, true,
         false},
        {&TournamentRunner::OnStartOnlineClicked, Kind::OnlineLeague, ClubMode::Online, false,
         true},
        {&TournamentRunner::OnStartPlayOffsClicked, Kind::PlayOffs, ClubMode::PlayOff, false, true},
        {&TournamentRunner::OnStartWinterGamesClicked, Kind::WinterGames, ClubMode::PlayOff, false,
         true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        if (expected.open) {
            (Runner().*expected.open)();
        } else {
            // The row without a button has no mode at all, which is reached by clearing the active
            // championship.
            ChampionshipManager::Instance()->ActiveChampionship = nullptr;
        }
        EXPECT_EQ(active.GetKind(), expected.kind);
        EXPECT_EQ(Club::ActiveClubMode(), expected.club);
        EXPECT_EQ(active.UsesContracts(), expected.contractsAndInjuries);
        EXPECT_EQ(active.UsesInjuries(), expected.contractsAndInjuries);
        EXPECT_EQ(active.UsesEnergy(), expected.energy);
        auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
        // With no mode, the difficulty must be empty and the deck null. Otherwise both must match
        // what the mode itself reports.
        EXPECT_EQ(active.ModeDifficulty(), mode ? mode->GetModeDifficulty() : std::nullopt);
        EXPECT_EQ(active.GetDeck(), mode ? mode->GetDeck() : nullptr);
    }
}

}  // namespace
