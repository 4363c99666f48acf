/*
 * Runs the store's free-reward section inside a live front end and checks what it pays and what it
 * shows. The fixture puts the section under the Menus object; the tests then change the shared
 * progress held by FreeRewardsController, refresh the strip and read its state back. Adverts come
 * from a local network whose closing time and skippability the tests set, so whether an advert
 * pays depends on how long the simulated user stays.
 */
#include <gmock/gmock.h>

#include "club/economy_controller.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/store_free_reward.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/local/local_ad_network.h"
#include "sdk/economy/currency.h"

using Club::EconomyController;
using Economy::FreeRewardsController;
using Economy::StoreFreeReward;
using Economy::StoreFreeRewardItem;
using Economy::StoreFreeRewardShortTerm;
using Online::AdProviderAdMob;
using Online::AdvertisementController;
using Online::LocalAdNetwork;

namespace {

using State = StoreFreeRewardItem::RewardState;

class StoreFreeRewardTest : public Testing::FrontEndTest {
protected:
    StoreFreeRewardTest()
        : section(Engine::Instantiate("economy/rewards/store_free_reward",
                                      Engine::Scenes::FindObject("Menus"))) {
        RunSeconds(2);
        // Six seconds fits inside the eight that the tests run after starting an advert, so the
        // advert has closed by the time they read the results.
        AdProviderAdMob::Instance()
            ->Object()
            .GetComponent<LocalAdNetwork>()
            ->UserClosesAfterSeconds = 6;
    }

    StoreFreeReward& Strip() { return *section.GetComponentInChildren<StoreFreeReward>(); }
    StoreFreeRewardShortTerm& ShortTerm() {
        return *section.GetComponentInChildren<StoreFreeRewardShortTerm>();
    }
    static FreeRewardsController& Rewards() { return *FreeRewardsController::Instance(); }
    static int64_t Balance(const std::string& currency) {
        return EconomyController::Instance()->GetCurrency(currency)->Balance();
    }

    // Takes two opposite corners of the object's rect to screen space and sorts them per axis, so
    // Min stays below Max even if the transform flips an axis: corners (10, 90) and (60, 40) give
    // a box from (10, 40) to (60, 90). Two corners are enough only while the rect is not rotated.
    static Engine::UI::Box ScreenBox(Engine::SceneObject& object) {
        auto& rect = Engine::UI::RectTransform::Of(object);
        const Engine::UI::Box local = rect.Rect();
        const Engine::Vector2 a = rect.LocalToScreen(local.Min), b = rect.LocalToScreen(local.Max);
        return {glm::min(a, b), glm::max(a, b)};
    }

    Engine::SceneObject& section;
};

TEST_F(StoreFreeRewardTest, TheStripClaimsTheNextRowAndIgnoresOtherAdverts) {
    Rewards().Progress().RandomEntryIndices = {0, 0, 0, 1};
    Strip().Refresh();
    EXPECT_EQ(Strip().RewardItems[0]->State(), State::Active);
    EXPECT_EQ(Strip().RewardItems[1]->State(), State::Inactive);
    EXPECT_TRUE(Strip().WatchVideoGameObject->IsActiveSelf());

    const auto cash = Balance("Cash");
    Strip().OnWatchVideoPressed();
    RunSeconds(8);
    // Rows count from zero, so 0 means the first row is done.
    EXPECT_EQ(Rewards().Progress().CurrentCompletedRow, 0);
    EXPECT_EQ(Balance("Cash"), cash + 250);
    EXPECT_EQ(Strip().RewardItems[0]->State(), State::Claimed);
    EXPECT_EQ(Strip().RewardItems[1]->State(), State::Active);

    // Its advert skipped, the strip waits on; another placement's reward does not claim its row.
    auto& network = *AdProviderAdMob::Instance()->Object().GetComponent<LocalAdNetwork>();
    network.SkippableBeforeReward = true;
    network.UserClosesAfterSeconds = 1;
    Strip().OnWatchVideoPressed();
    RunSeconds(8);
    // Left at one second, the next advert would be skipped like the last, and an unclaimed row
    // would prove nothing.
    network.UserClosesAfterSeconds = 6;
    ASSERT_TRUE(Engine::Scenes::FindComponent<AdvertisementController>()->ShowAd("EnergyRefill",
                                                                                 "Test", false));
    RunSeconds(8);
    EXPECT_EQ(Rewards().Progress().CurrentCompletedRow, 0);
}

TEST_F(StoreFreeRewardTest, TheShortTermRewardIsClaimedWithoutAnAdvertAndOnlyOnce) {
    const auto& configuration = Rewards().GetShortTermRewardConfiguration();
    const std::string currency = configuration.CurrencyId();
    const auto amount = configuration.Amount();
    const auto before = Balance(currency);
    ShortTerm().OnClaimPressed();
    EXPECT_EQ(Balance(currency), before + amount);
    EXPECT_FALSE(Rewards().HasShortTermRewardAvailable());
    // The claim pays within the call, with no frames run between, so a second press straight after
    // it must already find the reward gone.
    ShortTerm().OnClaimPressed();
    EXPECT_EQ(Balance(currency), before + amount);
    RunSeconds(1.1f);
    EXPECT_TRUE(ShortTerm().ClaimedGameObject->IsActiveSelf());
}

TEST_F(StoreFreeRewardTest, WithEveryRowClaimedTheIndexStaysOnTheLastAndShowsAllClaimed) {
    // Rows run from 0 to 3, so 3 marks the last of the four as done and leaves the index no next
    // row to move to.
    Rewards().Progress().CurrentCompletedRow = 3;
    Strip().Refresh();
    EXPECT_EQ(Strip().RewardIndex(), 3);
    EXPECT_TRUE(Strip().AllClaimedGameObject->IsActiveSelf());
    EXPECT_TRUE(Strip().WatchVideoLockedGameObject->IsActiveSelf());
    EXPECT_FALSE(Strip().WatchVideoGameObject->IsActiveSelf());
    // Both at once, the lock stands beside the note rather than over its words.
    Engine::UI::ForceUpdateCanvases();
    EXPECT_FALSE(ScreenBox(*Strip().WatchVideoLockedGameObject)
                     .Overlaps(ScreenBox(*Strip().AllClaimedGameObject)));
}

}  // namespace
