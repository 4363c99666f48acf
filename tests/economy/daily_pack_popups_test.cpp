/*
 * Drives the daily special pack popup and the daily bonus popup through a running front end, with
 * a local advert network answering in place of a real one. Each test opens a popup through the
 * menu navigation, presses its button and lets game time run until the advert has closed. The
 * outcome is then read from the pack opening screen, the number of cards the club owns and the due
 * flags. Days pass by shifting the calendar or by the debug console, so the order of shifting,
 * waiting and checking matters throughout.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "club/screens/squad_problems.h"
#include "competitions/hub/franchise_hub.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/packs/pack_opening.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/free_rewards_popup.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/serial/preferences.h"
#include "fixtures/front_end_test.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/advertisement_placement.h"
#include "online/adverts/local/local_ad_network.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/key_values.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

using Shell::DebugOptions;
using Shell::MenuNavigation;

using Championship::FranchiseHub;
using Economy::DailyBonusReadyPopup;
using Economy::DailySpecialPackPopup;
using Economy::FreeRewardsController;
using Economy::FreeRewardsPopup;
using Economy::Pack;
using Economy::PackOpening;
using Online::AdProviderAdMob;
using Online::AdvertisementPlacement;
using Online::LocalAdNetwork;

using Club::Franchise;
using Club::TooManyPlayersPopup;

namespace {

constexpr double kSecondsADay = 86400;

class DailyPackPopupsTest : public Testing::FrontEndTest {
protected:
    // An advert stays up for six seconds here, which sets the waits below: one second after the
    // button it is still showing, and eight seconds after it is over.
    DailyPackPopupsTest() {
        RunSeconds(2);  // the first adverts load
        Network().UserClosesAfterSeconds = 6;
    }

    static LocalAdNetwork& Network() {
        return *AdProviderAdMob::Instance()->Object().GetComponent<LocalAdNetwork>();
    }
    template <class Popup>
    static Popup& Find() {
        // Popups rest inactive in the scene until shown, so the search has to include inactive
        // objects. The result is dereferenced at once, so the scene must hold a Popup.
        return *Engine::Scenes::FindComponent<Popup>(Engine::Inactive::Include);
    }
    template <class Popup>
    Popup& Open() {
        Popup& popup = Find<Popup>();
        // Goes through the navigation, as the game does, instead of just activating the object.
        Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
        RunFrames(2);
        EXPECT_TRUE(popup.Object().IsActiveInHierarchy());
        return popup;
    }
    static PackOpening& Opening() { return Find<PackOpening>(); }
    static bool Opened(Pack::PackType type) {
        // The order of the checks matters: the pack may be null until one has been opened, so it
        // is tested before its type is read.
        return Opening().Object().IsActiveInHierarchy() && Opening().ShownPack() &&
               Opening().ShownPack()->Type == type;
    }
    static int CardsOwned() { return static_cast<int>(Club().Cards().size()); }
    static int LastShown() {
        return FreeRewardsController::Instance()->Progress().DailySpecialPackPopupLastShown;
    }
};

TEST_F(DailyPackPopupsTest, TheSpecialIsDueOncePerDaySinceInstall) {
    auto& popup = Find<DailySpecialPackPopup>();
    EXPECT_TRUE(popup.IsDueToday());
    const int today = Tolvane::Cloud::CloudServices::DaysSinceInstall();
    Open<DailySpecialPackPopup>().Close();
    RunSeconds(0.5f);
    // A second showing on the same day must leave the record at today's number, not count a
    // further day.
    Open<DailySpecialPackPopup>().Close();
    RunSeconds(0.5f);
    EXPECT_EQ(LastShown(), today);
    EXPECT_FALSE(popup.IsDueToday());

    // The console passes the night.
    DebugOptions::Find("Adverts", "Next Day")->press();
    // The popup is asked again after a little over a second of running, not straight after the
    // press.
    RunSeconds(1.1f);
    EXPECT_TRUE(popup.IsDueToday());
}

TEST_F(DailyPackPopupsTest, TheSpecialOpensItsPackForAWatchedAdvertAndCloses) {
    auto& popup = Open<DailySpecialPackPopup>();
    ASSERT_TRUE(popup.WatchVideoGameObject->IsActiveInHierarchy());
    // Counted before the button, because the pack's players join the club as part of opening it.
    const int cards = CardsOwned();
    popup.OnButtonOpenPack();
    RunSeconds(1);
    EXPECT_TRUE(popup.FetchingAdGameObject->IsActiveInHierarchy());  // while the advert shows
    // Together with the second above this makes eight, past the six at which the advert is closed.
    RunSeconds(7);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    EXPECT_TRUE(Opened(Pack::PackType::Bronze));
    EXPECT_GT(CardsOwned(), cards);
    // Watched for today: the limiter refuses another.
    EXPECT_FALSE(popup.DailySpecialPackReadyToUnlockViaAd());
}

TEST_F(DailyPackPopupsTest, AnAdvertSkippedBeforeItsRewardClosesTheSpecialWithNothing) {
    // Both settings must be in place before the button starts the advert. Closing after one second
    // then comes ahead of the reward, and the four seconds below leave time for any pack to
    // appear.
    Network().SkippableBeforeReward = true;
    Network().UserClosesAfterSeconds = 1;
    auto& popup = Open<DailySpecialPackPopup>();
    const int cards = CardsOwned();
    popup.OnButtonOpenPack();
    RunSeconds(4);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    EXPECT_FALSE(Opening().Object().IsActiveInHierarchy());
    EXPECT_EQ(CardsOwned(), cards);
}

// Raises the reward event by hand, without an advert. The first event has the right type and a
// wrong id, the second the right id and a wrong type, so a popup that checked just one of the two
// would open a pack too early.
TEST_F(DailyPackPopupsTest, TheSpecialTakesOnlyItsOwnReward) {
    auto& popup = Open<DailySpecialPackPopup>();
    using Type = AdvertisementPlacement::AdRewardType;
    AdvertisementPlacement::RewardGivenEvent()(nullptr, Type::GameCustom, "DailyPack", 1);
    AdvertisementPlacement::RewardGivenEvent()(nullptr, Type::EconomyCurrency, popup.RewardId, 1);
    // Gives a wrongly accepted reward time to show itself before the negative check.
    RunFrames(2);
    EXPECT_FALSE(Opening().Object().IsActiveInHierarchy());
    AdvertisementPlacement::RewardGivenEvent()(nullptr, Type::GameCustom, popup.RewardId, 1);
    RunFrames(2);
    EXPECT_TRUE(Opened(Pack::PackType::Bronze));
}

// Follows the preference through its life: missing it reads as true and is stored as 1, showing
// the popup clears it, and pressing the button sets it again. Being due also depends on the daily
// pack not having been taken, which is why the flag can be true while IsDue is false.
TEST_F(DailyPackPopupsTest, TheBonusAsksOnANewDeviceAndAgainOnlyAfterItsPackIsWatchedFor) {
    Engine::Preferences::Remove(DailyBonusReadyPopup::kShowDailyBonusReadyPopupWhenReady);
    EXPECT_TRUE(DailyBonusReadyPopup::ShowDailyBonusReadyPopupWhenReady());
    EXPECT_EQ(Engine::Preferences::GetInt(DailyBonusReadyPopup::kShowDailyBonusReadyPopupWhenReady),
              1);
    EXPECT_TRUE(DailyBonusReadyPopup::IsDue());

    auto& popup = Open<DailyBonusReadyPopup>();
    EXPECT_FALSE(DailyBonusReadyPopup::ShowDailyBonusReadyPopupWhenReady());
    popup.OnButtonOpenPack();
    // The flag is back as soon as the button is pressed, before the advert has ended.
    EXPECT_TRUE(DailyBonusReadyPopup::ShowDailyBonusReadyPopupWhenReady());
    RunSeconds(8);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    EXPECT_TRUE(Opened(Pack::PackType::Club));
    // The daily pack is taken for today; tomorrow it is ready to be told of again.
    EXPECT_FALSE(DailyBonusReadyPopup::IsDue());
    Engine::Time::ShiftCalendar(kSecondsADay);
    RunSeconds(1.1f);
    EXPECT_TRUE(DailyBonusReadyPopup::IsDue());
}

// The popup has closed with its advert long before its pack has been shown; it still looks at the
// collection once the pack is put away.
TEST_F(DailyPackPopupsTest, AFullCollectionIsToldOfOnceTheSpecialPackIsShown) {
    // One short of too many: the pack's player makes it too many.
    while (CardsOwned() < Franchise::kMaximumCollectionPlayers)
        Sign(HockeyBase::PlayerPosition::Center, 50);
    auto& tooMany =
        Engine::Scenes::FindComponent<TooManyPlayersPopup>(Engine::Inactive::Include)->Object();
    Open<DailySpecialPackPopup>().OnButtonOpenPack();
    RunSeconds(8);
    ASSERT_TRUE(Opened(Pack::PackType::Bronze));
    EXPECT_FALSE(tooMany.IsActiveInHierarchy());
    // The first press starts the opening, and the second, once all cards are shown, puts the pack
    // away. The warning may appear only after the second.
    Opening().ButtonPressed();
    ASSERT_TRUE(
        RunUntil([] { return Opening().CurrentState() == PackOpening::State::Finished; }, 5));
    Opening().ButtonPressed();
    RunFrames(2);
    EXPECT_TRUE(tooMany.IsActiveInHierarchy());
}

// Midnight with the hub open: the new day's special comes before the free rewards, although it was
// watched to its cap the evening before, and whichever the phase of the hub's look against the
// advert limits' own.
class MidnightAtTheHubTest : public DailyPackPopupsTest,
                             public testing::WithParamInterface<float> {};

TEST_P(MidnightAtTheHubTest, TheSpecialIsOfferedBeforeTheFreeRewards) {
    const auto showing = [](auto& popup) { return popup.Object().IsActiveInHierarchy(); };
    auto& special = Find<DailySpecialPackPopup>();
    auto& freeRewards = Find<FreeRewardsPopup>();
    const double now = Engine::Time::UtcNow().UnixSeconds();
    // Moves the calendar to twenty seconds before midnight UTC. At 50,000 seconds into the day the
    // shift is 36,380, which gives 86,380. In the last twenty seconds of a day the shift is
    // negative, so the day never changes here.
    Engine::Time::ShiftCalendar(kSecondsADay - std::fmod(now, kSecondsADay) - 20);
    // Read after the shift, so that it names the day on which the evening part takes place.
    const int today = Tolvane::Cloud::CloudServices::DaysSinceInstall();
    Open<DailySpecialPackPopup>().OnButtonOpenPack();
    RunSeconds(8);
    ASSERT_TRUE(Opened(Pack::PackType::Bronze));
    Opening().ButtonPressed();
    ASSERT_TRUE(
        RunUntil([] { return Opening().CurrentState() == PackOpening::State::Finished; }, 5));
    Opening().ButtonPressed();
    ASSERT_FALSE(special.DailySpecialPackReadyToUnlockViaAd());
    // Marks the free rewards as already shown today and turns the bonus question off, so that
    // neither comes up before midnight.
    FreeRewardsController::Instance()->Progress().DaysSinceInstallWhenPopupLastShown = today;
    DailyBonusReadyPopup::SetShowDailyBonusReadyPopupWhenReady(false);
    Tolvane::Economy::KeyValues::SetForTesting("minMatchesForSpecialDaily", 0);
    // Back from another screen, a fraction of a second out of step.
    auto& hub = Engine::Scenes::FindComponent<FranchiseHub>()->Object();
    hub.SetActive(false);
    // The steps since the shift take at most about 15 seconds: 8 for the advert, up to 5 for the
    // cards, up to 0.7 here and 1.5 below. Midnight is therefore still ahead when the day is
    // checked.
    RunSeconds(GetParam());
    hub.SetActive(true);
    RunSeconds(1.5f);
    ASSERT_FALSE(showing(special));
    ASSERT_FALSE(showing(freeRewards));
    ASSERT_EQ(Tolvane::Cloud::CloudServices::DaysSinceInstall(), today);

    // Waits for either popup, so that the checks below see which came first. Waiting for the
    // special alone would miss free rewards shown ahead of it.
    ASSERT_TRUE(RunUntil([&] { return showing(special) || showing(freeRewards); }, 30));
    EXPECT_EQ(Tolvane::Cloud::CloudServices::DaysSinceInstall(), today + 1);
    EXPECT_TRUE(showing(special));
    EXPECT_FALSE(showing(freeRewards));
}

// The values are the seconds the hub stays switched off, which shift the moment at which it starts
// looking again.
INSTANTIATE_TEST_SUITE_P(HubPhases, MidnightAtTheHubTest, testing::Values(0.1f, 0.4f, 0.7f));

}  // namespace
