/*
 * Plays the free rewards popup against a local advert network whose simulated user closes adverts
 * after a set time. Pressing a row starts an advert, and a completed one advances the controller's
 * progress and pays a currency or opens a pack. The ladder rests on two pieces of state that must
 * agree: the last claimed row and a day currency, which the first claim spends and whose return
 * starts a new ladder. Tests prepare both through the controller, then run the game long enough
 * for the advert to finish.
 */
#include <gmock/gmock.h>

#include "club/economy_controller.h"
#include "economy/packs/pack_opening.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_reward_row.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/free_rewards_popup.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/local/local_ad_network.h"
#include "sdk/economy/currency.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::FreeRewardRow;
using Economy::FreeRewardsController;
using Economy::FreeRewardsPopup;
using Economy::PackOpening;
using Online::AdProviderAdMob;
using Online::AdvertisementController;
using Online::LocalAdNetwork;

namespace {

class FreeRewardsTest : public Testing::FrontEndTest {
protected:
    FreeRewardsTest() {
        RunSeconds(2);  // the first adverts load
        // Closing at six seconds is why the tests run eight seconds after a press: the advert ends
        // and its reward arrives within that time.
        Network().UserClosesAfterSeconds = 6;
    }

    // The network sits on the same object as the provider and is reached through it, so changes to
    // its settings act on the adverts the game really requests.
    static LocalAdNetwork& Network() {
        return *AdProviderAdMob::Instance()->Object().GetComponent<LocalAdNetwork>();
    }
    static FreeRewardsController& Controller() { return *FreeRewardsController::Instance(); }
    static int64_t Balance(const std::string& currency) {
        return EconomyController::Instance()->GetCurrency(currency)->Balance();
    }
    // Reads 1 while the day's ladder is unspent and 0 after its first claim.
    static int64_t DayCurrency() {
        return EconomyController::Instance()->GetFreeRewardsAvailableCurrency()->Balance();
    }
    // A row index counted from 0, so 0 means that the first row is claimed; nullopt means that
    // none is.
    static std::optional<int> Claimed() { return Controller().Progress().CurrentCompletedRow; }

    FreeRewardsPopup& Open() {
        auto* popup = Engine::Scenes::FindComponent<FreeRewardsPopup>(Engine::Inactive::Include);
        Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup->Object());
        RunFrames(2);
        EXPECT_TRUE(popup->Object().IsActiveInHierarchy());
        return *popup;
    }
    std::vector<FreeRewardRow*> Rows() {
        auto* popup = Engine::Scenes::FindComponent<FreeRewardsPopup>(Engine::Inactive::Include);
        return popup->RewardRowsContainer->GetComponentsInChildren<FreeRewardRow>();
    }
    // An unset reference counts as not shown, so optional panels can be checked without a separate
    // test.
    static bool Shown(Engine::Ref<Engine::SceneObject>& object) {
        return object && object->IsActiveInHierarchy();
    }
};

TEST_F(FreeRewardsTest, TheLadderIsClaimedInOrderAndItsFirstClaimSpendsTheDay) {
    // Make every row a currency one, so that each claim shows in a balance.
    Controller().Progress().RandomEntryIndices = {0, 0, 0, 1};
    auto& popup = Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown(rows[0]->WatchVideoGameObject));
    // The second row stays locked until the first is claimed, which keeps the claims in order.
    EXPECT_TRUE(Shown(rows[1]->WatchVideoLockedGameObject));

    const auto cash = Balance("Cash");
    rows[0]->OnWatchPressed();
    RunSeconds(8);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(DayCurrency(), 0);
    EXPECT_EQ(Balance("Cash"), cash + 250);
    EXPECT_TRUE(Shown(rows[0]->CollectedGameObject));

    const auto training = Balance("Training");
    rows[1]->OnWatchPressed();
    RunSeconds(8);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(DayCurrency(), 0);  // later claims spend nothing
    EXPECT_EQ(Balance("Training"), training + 40);
    EXPECT_FALSE(Shown(rows[0]->WatchVideoGameObject));
    // The third row is unlocked now, but its advert may still be loading, so either panel is
    // right.
    EXPECT_TRUE(Shown(rows[2]->WatchVideoGameObject) || Shown(rows[2]->FetchingAdGameObject));

    // Closed, it no longer takes the rewards of other adverts for its rows.
    popup.Close();
    RunFrames(30);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    // The advert has to start, or the unchanged claim below would prove nothing. It runs to its
    // end for another placement, and the closed popup must not count it as its fourth or third
    // row.
    ASSERT_TRUE(Engine::Scenes::FindComponent<AdvertisementController>()->ShowAd("EnergyRefill",
                                                                                 "Test", false));
    RunSeconds(8);
    EXPECT_EQ(Claimed(), 1);
}

TEST_F(FreeRewardsTest, AClaimedPackIsShownInFrontAndTheLadderComesBackAfterIt) {
    auto& pack = *Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    // Two rows claimed today: the third, the pack, is next.
    EconomyController::Instance()->GetFreeRewardsAvailableCurrency()->DeductCurrency("test", 1);
    Controller().Progress().CurrentCompletedRow = 1;
    auto& popup = Open();
    RunSeconds(1.1f);
    Rows()[2]->OnWatchPressed();
    RunSeconds(8);
    EXPECT_EQ(Claimed(), 2);
    ASSERT_TRUE(pack.Object().IsActiveSelf());
    EXPECT_FALSE(popup.Object().IsActiveSelf()) << "the ladder steps aside for the pack";
    EXPECT_FALSE(Engine::Scenes::FindWithTag("Popup")) << "nor does another popup come over it";

    pack.TearCardPack();
    // The button is pressed after the opening has reached its finished state, since that is the
    // point at which the press leaves the screen and lets the ladder return.
    ASSERT_TRUE(RunUntil([&] { return pack.CurrentState() == PackOpening::State::Finished; }, 6));
    pack.ButtonPressed();
    RunFrames(2);
    EXPECT_TRUE(popup.Object().IsActiveSelf()) << "the last row is still to be claimed";
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown(Rows()[3]->WatchVideoGameObject) || Shown(Rows()[3]->FetchingAdGameObject));
}

TEST_F(FreeRewardsTest, ASkippedAdvertPaysNothing) {
    // The user may leave before the reward is earned and does so after one second. Nothing may be
    // claimed or paid, and the day currency must stay at 1 so that the row can be tried again.
    Network().SkippableBeforeReward = true;
    Network().UserClosesAfterSeconds = 1;
    Open();
    RunSeconds(1.1f);
    const auto cash = Balance("Cash");
    Rows()[0]->OnWatchPressed();
    RunSeconds(4);
    EXPECT_EQ(Claimed(), std::nullopt);
    EXPECT_EQ(Balance("Cash"), cash);
    EXPECT_EQ(DayCurrency(), 1);
}

TEST_F(FreeRewardsTest, TheShortTermRewardPaysOnce) {
    auto& popup = Open();
    RunSeconds(1.1f);
    // The reward is drawn at random, so its currency and amount are taken from the drawn
    // configuration instead of being written into the test.
    auto& configuration = Controller().GetShortTermRewardConfiguration();
    const auto before = Balance(configuration.CurrencyId());
    popup.FreeRewardShortTerm->OnWatchPressed();
    RunSeconds(8);
    EXPECT_EQ(Balance(configuration.CurrencyId()), before + configuration.Amount());
    EXPECT_FALSE(Controller().HasShortTermRewardAvailable());
    EXPECT_TRUE(Shown(popup.FreeRewardShortTerm->AvailableInGameObject));

    // This press comes while no reward is available. Running 70 seconds leaves ample time for an
    // advert to end, so a second payment would show in the balance.
    popup.FreeRewardShortTerm->OnWatchPressed();
    RunSeconds(70);
    EXPECT_FALSE(Controller().HasShortTermRewardAvailable());
    EXPECT_EQ(Balance(configuration.CurrencyId()), before + configuration.Amount());
}

TEST_F(FreeRewardsTest, TheLadderIsDrawnAnewWhenTheDayComesBackAndKeptAcrossARestart) {
    Open();
    RunSeconds(1.1f);
    Rows()[0]->OnWatchPressed();
    RunSeconds(8);
    ASSERT_EQ(Claimed(), 0);
    EXPECT_FALSE(Controller().HasAllRewardsAvailable());

    // The claim must survive the restart, which rules out a new draw merely because the game was
    // started again.
    Relaunch();
    EXPECT_EQ(Claimed(), 0);
    // Moving the calendar by 21 hours brings the day currency back. The second that follows lets
    // the controller notice it and clear the claimed row.
    Engine::Time::ShiftCalendar(21 * 3600);
    RunSeconds(1);
    EXPECT_EQ(DayCurrency(), 1);
    EXPECT_EQ(Claimed(), std::nullopt);
    EXPECT_TRUE(Controller().HasRewardsAvailable());
}

TEST_F(FreeRewardsTest, ShortTermChancesFollowTheFranchiseLevel) {
    // Brackets 3 and 7: a new club is at level 0, so training comes with the first chance, 80 %.
    int training = 0;
    for (int i = 0; i < 400; ++i) {
        // The reset draws a new reward, so the loop samples the chance 400 times. About 320 should
        // be training, and the tolerance accepts 292 to 348.
        Controller().ResetShortTermProgress();
        training += Controller().Progress().ShortTermRewardName ==
                    Controller().ShortTermFreeTrainingConfiguration->EconomyName;
    }
    EXPECT_NEAR(training / 400.0, 0.8, 0.07);
}

TEST_F(FreeRewardsTest, ARecordWithoutAShortTermRewardDrawsOneWhenRead) {
    // As a club whose record came from the cloud with none set: it is drawn on reading, and asking
    // for it before then is no fault.
    Controller().Progress().ShortTermRewardName.clear();
    // Saving and loading passes the blank name through the stored record, so the draw is made by
    // reading and not by the reset.
    Controller().Save();
    Controller().Load();
    // A copy, because the name in the progress is cleared again below.
    const std::string drawn = Controller().Progress().ShortTermRewardName;
    EXPECT_THAT(drawn,
                testing::AnyOf(Controller().ShortTermFreeTrainingConfiguration->EconomyName,
                               Controller().ShortTermFreeContractsConfiguration->EconomyName));
    Controller().Progress().ShortTermRewardName.clear();
    // With no name set, the getter falls back to the training configuration. Comparing addresses
    // checks that it is that very object and not one with equal values.
    EXPECT_EQ(&Controller().GetShortTermRewardConfiguration(),
              Controller().ShortTermFreeTrainingConfiguration.Get());
}

}  // namespace
