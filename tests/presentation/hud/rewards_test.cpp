/*
 * Checks the rewards screen after a match, from the value of each row to the money that reaches
 * the balance. Most tests hand a made-up outcome and a reward mode to Begin, advance frames until
 * the screen reaches a given state, read the visible objects and the total, and close it with
 * HideMenu. Payment happens on closing, so balances are read before Begin and compared after
 * HideMenu.
 */
#include <gmock/gmock.h>
#include <tuple>

#include "club/economy_controller.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/tournament_runner.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/local/local_ad_network.h"
#include "presentation/hud/rewards/post_match_rewards.h"
#include "sdk/economy/currency.h"

using Club::EconomyController;
using Online::AdProviderAdMob;
using Online::LocalAdNetwork;

namespace HockeyBase {
namespace {

using State = MatchHUDPostMatchRewards::State;

constexpr int kIncome = 50;

/// Won 3-1 at home with 55 % of the puck and one penalty.
MatchOutcome HomeWin() {
    MatchOutcome outcome;
    outcome.hasHumanSide = outcome.humanIsHome = outcome.hasWinner = outcome.humanWon = true;
    outcome.humanGoals = 3;
    outcome.computerGoals = 1;
    outcome.humanPenalties = 1;
    outcome.humanPossessionPercent = 55;
    outcome.gameDayIncome = kIncome;
    return outcome;
}

MatchOutcome AwayWin() {
    MatchOutcome outcome = HomeWin();
    // The income stays set, so an away row of 0 shows that the reward itself disregards it and not
    // that there was none.
    outcome.humanIsHome = false;
    return outcome;
}

class RewardsTest : public Testing::FrontEndTest {
protected:
    RewardsTest()
        : screen(*Engine::Instantiate("hud/rewards").GetComponent<MatchHUDPostMatchRewards>()) {}

    // The balance need not start at zero, so tests compare it with an earlier reading.
    static std::int64_t Cash() {
        return EconomyController::Instance()->GetCashCurrency()->Balance();
    }
    static std::int64_t Contracts() {
        return EconomyController::Instance()->GetContractsCurrency()->Balance();
    }
    // A path that is not found counts as not visible, just like an object that is switched off.
    bool Visible(std::string_view path) const {
        const Engine::SceneObject* found = screen.Object().Find(path);
        return found && found->IsActiveInHierarchy();
    }
    std::string Total() const {
        return screen.Object()
            .Find("Summary/Sheet/Total/Value")
            ->GetComponent<Engine::UI::Text>()
            ->Value();
    }
    // Gives false when the time runs out first, so callers assert on it before reading what that
    // state shows.
    [[nodiscard]] bool RunTo(State state, float seconds = 10) {
        return RunUntil([&] { return screen.CurrentState() == state; }, seconds);
    }

    MatchHUDPostMatchRewards& screen;
};

TEST_F(RewardsTest, EachRowFollowsTheMatchAndItsLiveValue) {
    using enum RewardType;
    MatchOutcome shutout = HomeWin();
    shutout.computerGoals = 0;
    MatchOutcome nobody;  // the computer on both sides

    const struct {
        const char* what;
        // The temporaries from HomeWin and AwayWin bind to this reference in a braced initialiser,
        // which keeps them alive as long as the array.
        const MatchOutcome& outcome;
        // For the home win, 55 % of the puck gives 27, half of it without the fraction; three
        // goals give 30, the goal against costs 10 and the penalty 5. Those rows with 10 for
        // playing and 20 for winning make 72, the sum used below, and the income comes on top. A
        // shutout turns the -10 into 0 and adds 10 of its own.
        std::array<int, kRewardTypeCount> values;
    } cases[] = {
        {"home win", HomeWin(), {kIncome, 10, 27, 20, 30, -10, 0, -5}},
        {"away win", AwayWin(), {0, 10, 27, 20, 30, -10, 0, -5}},
        {"shutout", shutout, {kIncome, 10, 27, 20, 30, 0, 10, -5}},
        {"no human side", nobody, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [what, outcome, values] : cases) {
        for (int type = 0; type < kRewardTypeCount; ++type) {
            EXPECT_EQ(RewardValue(RewardType{type}, RewardMode::Franchise, outcome),
                      values[static_cast<std::size_t>(type)])
                << what << ", row " << type;
        }
    }
}

TEST_F(RewardsTest, CountsTheRowsUpAndPaysTheTotalOnce) {
    const std::int64_t before = Cash();
    screen.Begin(HomeWin(), RewardMode::Franchise);
    EXPECT_TRUE(Visible("Summary/Sheet/Banners/YouWin"));
    EXPECT_FALSE(Visible("Summary/Sheet/Banners/YouLose"));
    ASSERT_TRUE(RunTo(State::CountUpRow));
    // The total stays hidden while the rows are still counting.
    EXPECT_FALSE(Visible("Summary/Sheet/Total"));

    ASSERT_TRUE(RunTo(State::WaitForUserInput));
    EXPECT_EQ(Total(), std::to_string(kIncome + 72));
    // A deduction counts up as its size, with the minus that it takes off the total beside it.
    for (const auto& [row, value, minus] :
         {std::tuple{"PenaltiesConceded", "5", true}, std::tuple{"GoalsConceded", "10", true},
          std::tuple{"GoalsScored", "30", false}}) {
        const std::string figure = std::string("Summary/Sheet/Rows/") + row + "/Figure/";
        EXPECT_EQ(screen.Object().Find(figure + "Value")->GetComponent<Engine::UI::Text>()->Value(),
                  value)
            << row;
        EXPECT_EQ(Visible(figure + "Minus"), minus) << row;
    }
    // A row worth nothing is left out instead of being shown as 0.
    EXPECT_FALSE(Visible("Summary/Sheet/Rows/Shutout"));
    EXPECT_TRUE(Visible("Summary/Sheet/Buttons/Continue"));
    EXPECT_TRUE(Visible("Summary/Sheet/Buttons/Double"));
    // Showing the total does not pay it. The first HideMenu does, and the second must add nothing.
    EXPECT_EQ(Cash(), before);

    screen.HideMenu();
    screen.HideMenu();
    EXPECT_EQ(Cash(), before + kIncome + 72);
}

TEST_F(RewardsTest, ASkipFinishesEveryRowAtOnceAndPaysOnce) {
    const std::int64_t before = Cash();
    screen.Begin(HomeWin(), RewardMode::Franchise);
    // Waits for a row to be on screen, so that the skip arrives in the middle of the count and not
    // before it.
    ASSERT_TRUE(RunUntil([&] { return Visible("Summary/Sheet/Rows/CompletedGame"); }, 5));
    screen.OnButtonSkip();
    // Two frames for each of the rows left, and one for the total.
    RunFrames(2 * 7 + 1);
    EXPECT_EQ(screen.CurrentState(), State::WaitForUserInput);
    EXPECT_FALSE(Visible("Summary/Sheet/Buttons/Skip"));
    screen.HideMenu();
    EXPECT_EQ(Cash(), before + kIncome + 72);
}

TEST_F(RewardsTest, TheDoublingAdvertPaysTheTotalAgainExactlyOnce) {
    RunSeconds(2);  // the advert loads, as it has long done after a match
    const std::int64_t before = Cash();
    screen.Begin(HomeWin(), RewardMode::Franchise);
    screen.OnButtonSkip();
    ASSERT_TRUE(RunTo(State::WaitForUserInput));
    // The user watches the advert to its end, and closes it.
    AdProviderAdMob::Instance()->Object().GetComponent<LocalAdNetwork>()->UserClosesAfterSeconds =
        6;
    screen.OnButtonDoubleReward();
    // The button goes at once, which leaves no way to ask for a second doubling while the advert
    // runs.
    EXPECT_FALSE(Visible("Summary/Sheet/Buttons/Double"));
    // Eight seconds cover the six until the user closes the advert.
    ASSERT_TRUE(RunTo(State::DoubleRewardsCountUpTotal, 8));
    // The skip does not hurry the doubling.
    RunFrames(10);
    EXPECT_EQ(screen.CurrentState(), State::DoubleRewardsCountUpTotal);
    ASSERT_TRUE(RunTo(State::Complete, 1));
    // The income and the 72 make 122, so the doubled total is 244, and closing the screen pays
    // that sum once.
    EXPECT_EQ(Total(), std::to_string(2 * (kIncome + 72)));

    screen.HideMenu();
    EXPECT_EQ(Cash(), before + 2 * (kIncome + 72));
}

TEST_F(RewardsTest, EachModePaysAtItsOwnRatesAndThePickedTeamAndOnlineOnesInContracts) {
    using Championship::ChampionshipManager;
    using Runner = Championship::TournamentRunner;
    Runner& runner = *Runner::Instance();
    const struct {
        void (Runner::*open)();
        RewardMode paid;
    } cases[] = {
        {&Runner::OnStartLeagueClicked, RewardMode::Franchise},
        {nullptr, RewardMode::Franchise},  // a match outside any competition
        {&Runner::OnStartOnlineClicked, RewardMode::Online},
        {&Runner::OnStartWinterGamesClicked, RewardMode::WinterGames},
        {&Runner::OnStartPlayOffsClicked, RewardMode::PlayOff},
    };
    // Each call changes the active championship, which is where the mode is read from. The order
    // matters: the play-offs come last and stay active, so the match below is paid in that mode.
    for (const auto& [open, paid] : cases) {
        if (open) {
            (runner.*open)();
        } else {
            ChampionshipManager::Instance()->ActiveChampionship = nullptr;
        }
        EXPECT_EQ(ModeOfActiveChampionship(), paid) << static_cast<int>(paid);
    }

    // A play-off win away: 1 for playing, 2 for the puck, 2 for the win, 3 for the goals, less one
    // for the goal against and one for the penalty.
    const std::int64_t cash = Cash(), contracts = Contracts();
    screen.Begin(AwayWin(), ModeOfActiveChampionship());
    screen.OnButtonSkip();
    ASSERT_TRUE(RunTo(State::WaitForUserInput));
    EXPECT_EQ(Total(), "6");
    screen.HideMenu();
    // The whole reward goes to contracts, and cash must stay as it was.
    EXPECT_EQ(Contracts(), contracts + 6);
    EXPECT_EQ(Cash(), cash);
}

TEST_F(RewardsTest, AnAwayMatchHasNoTakingsAndOffersNoDoubling) {
    screen.Begin(AwayWin(), RewardMode::Franchise);
    screen.OnButtonSkip();
    ASSERT_TRUE(RunTo(State::WaitForUserInput));
    // The same match at home came to 122; without the 50 of income 72 is left.
    EXPECT_EQ(Total(), "72");
    EXPECT_FALSE(Visible("Summary/Sheet/Rows/GameDayIncome"));
    EXPECT_FALSE(Visible("Summary/Sheet/Buttons/Double"));
}

TEST_F(RewardsTest, NothingToCountGoesStraightToANilTotalAndPaysNothing) {
    const std::int64_t before = Cash();
    // The default outcome has no human side, so every row is worth 0 and Begin goes past the
    // counting in the same call. The lose banner appears because humanWon is not set.
    screen.Begin(MatchOutcome{}, RewardMode::Franchise);
    EXPECT_EQ(screen.CurrentState(), State::RevealTotal);
    EXPECT_TRUE(Visible("Summary/Sheet/Banners/YouLose"));
    ASSERT_TRUE(RunTo(State::WaitForUserInput));
    EXPECT_EQ(Total(), "0");
    screen.HideMenu();
    EXPECT_EQ(Cash(), before);
}

}  // namespace
}  // namespace HockeyBase
