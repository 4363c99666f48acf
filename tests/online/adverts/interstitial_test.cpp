#include <gmock/gmock.h>

#include "club/economy_controller.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/local/local_ad_network.h"
#include "online/client_side_metrics_controller.h"
#include "presentation/hud/rewards/post_match_rewards.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/in_app_purchase.h"
#include "shell/settings/user_stats_accessor.h"

using Online::ClientSideMetricsController;

using Club::EconomyController;
using Online::AdProviderAdMob;
using Online::LocalAdNetwork;

using Shell::UserStatsAccessor;

namespace {

using Screen = HockeyBase::MatchHUDPostMatchRewards;

/// The rewards screen after a match, where continuing may bring an interstitial.
class InterstitialTest : public Testing::FrontEndTest {
protected:
    InterstitialTest() {
        RunSeconds(2);  // the first adverts load
        ClientSideMetricsController::Instance()->DebugSetGameUsageTime(3600);
    }

    static void CompleteMatches(int count) {
        for (int i = 0; i < count; ++i) UserStatsAccessor::MatchCompleted();
    }
    /// Continues from the rewards of a won home match; true if an interstitial covered the screen.
    bool ContinueShowsInterstitial() {
        auto& screen = *Engine::Instantiate("hud/rewards").GetComponent<Screen>();
        HockeyBase::MatchOutcome won;
        won.hasHumanSide = won.humanIsHome = won.hasWinner = won.humanWon = true;
        won.gameDayIncome = 50;
        screen.Begin(won, HockeyBase::RewardMode::Franchise);
        screen.OnButtonSkip();
        if (!RunUntil([&] { return screen.CurrentState() == Screen::State::WaitForUserInput; }, 10))
            return false;
        screen.OnButtonContinue();
        RunFrames(2);
        return AdProviderAdMob::Instance()->IsInterstitialAdShowing();
    }
};

TEST_F(InterstitialTest, OnlyFromTheFourteenthMatchOn) {
    CompleteMatches(13);
    EXPECT_FALSE(ContinueShowsInterstitial());
    CompleteMatches(1);
    EXPECT_TRUE(ContinueShowsInterstitial());
}

TEST_F(InterstitialTest, NoneAfterAnyPurchase) {
    CompleteMatches(20);
    AdProviderAdMob::Instance()->Object().GetComponent<LocalAdNetwork>()->UserClosesAfterSeconds =
        6;
    ASSERT_TRUE(ContinueShowsInterstitial());
    RunSeconds(8);
    ClientSideMetricsController::Instance()->DebugSetGameUsageTime(7200);  // long enough apart
    const auto cash = EconomyController::Instance()->GetCashCurrency();
    const auto balance = cash->Balance();
    ASSERT_EQ(cash->GetInAppPurchase(0)->Buy(),
              Tolvane::Economy::InAppPurchase::PurchaseStatus::NoError);
    ASSERT_TRUE(RunUntil(
        [] { return Tolvane::Economy::InAppPurchaseCollection::HasCompletedAnyPurchase(); }, 3));
    ASSERT_GT(cash->Balance(), balance);
    EXPECT_FALSE(ContinueShowsInterstitial());

    // And still none once the game has been started again.
    Relaunch();
    RunSeconds(2);
    ClientSideMetricsController::Instance()->DebugSetGameUsageTime(7200);
    EXPECT_FALSE(ContinueShowsInterstitial());
}

TEST_F(InterstitialTest, NoneAfterTwoRewardedAdvertsInADayThroughARestart) {
    // Each rewarded advert is worth one and a half of the day's three interstitials; the count of
    // the first is kept through a restart.
    CompleteMatches(20);
    ClientSideMetricsController::Instance()->RewardedAdWatched();
    Relaunch();
    RunSeconds(2);
    auto* metrics = ClientSideMetricsController::Instance();
    metrics->RewardedAdWatched();
    metrics->DebugSetGameUsageTime(7200);  // long past the pause after a rewarded advert
    EXPECT_FALSE(ContinueShowsInterstitial());
}

}  // namespace
