/*
 * Checks when two promotional popups may appear, what following a link pays, and what is
 * remembered between sessions. Live values are set in the simulation first, and a popup is then
 * created to read them, because the scene's own instances have already taken the earlier values.
 * In the games advert ShouldShowPopup is more than a query: it also pays a reward left pending by
 * GoToStore, so the number and order of its calls matter.
 */
#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/rewards/games_advert_popup.h"
#include "economy/rewards/new_version_ad_popup.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/currency.h"
#include "shell/link_opener.h"
#include "shell/menus/menu_navigation.h"

using Shell::LinkOpener;
using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::GamesAdvertPopup;
using Economy::NewVersionAdPopup;
using WexmoorGameControls::TutorialEvents;

namespace {

using Tolvane::Native::tolvaneSimulation_setKeyValue;

class CrossPromotionTest : public Testing::FrontEndTest {
protected:
    static GamesAdvertPopup& Games() {
        return *Engine::Scenes::FindComponent<GamesAdvertPopup>(Engine::Inactive::Include);
    }
    static NewVersionAdPopup& NewVersion() {
        return *Engine::Scenes::FindComponent<NewVersionAdPopup>(Engine::Inactive::Include);
    }
    static int64_t Pucks() { return EconomyController::Instance()->GetPucksCurrency()->Balance(); }
    /// Live values that put today inside the games advert's calendar window.
    static void OpenWindow() {
        // Whole days since the 2001 epoch, the unit in which the window is given. A window from
        // yesterday to tomorrow still holds if midnight passes during the test.
        const auto today =
            static_cast<int>(Tolvane::Device::Timing::SecondsSince2001Epoch() / 86400);
        tolvaneSimulation_setKeyValue("advertInstalledStartDay", today - 1);
        tolvaneSimulation_setKeyValue("advertInstalledEndDay", today + 1);
    }
    static bool Shown(Engine::Component& popup) { return popup.Object().IsActiveInHierarchy(); }
    /// A popup made now, so that it reads the live values as they are now.
    template <class Popup>
    Popup& Fresh(const char* resource) {
        // Created inactive under the menus, so it stays hidden until Open shows it through the
        // navigation. The resource must carry a component of the requested type, as the result is
        // dereferenced.
        auto& object = Engine::Instantiate(resource, Engine::Scenes::FindObject("Menus"),
                                           Engine::Start::Inactive);
        return *object.GetComponent<Popup>();
    }
    void Open(Engine::Component& popup) {
        Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
        RunFrames(2);
    }
};

TEST_F(CrossPromotionTest, TheGamesAdvertWaitsForItsWindowAndShowsOnce) {
    EXPECT_FALSE(Games().ShouldShowPopup());  // the default window lies in 2019

    OpenWindow();
    auto& popup = Fresh<GamesAdvertPopup>("economy/rewards/games_advert_popup");
    ASSERT_TRUE(popup.ShouldShowPopup());
    Open(popup);
    // Closing without following the link uses up the showing as well.
    popup.Close();
    RunFrames(2);
    EXPECT_FALSE(popup.ShouldShowPopup());
}

TEST_F(CrossPromotionTest, FollowingTheLinkPaysTheRewardOnceOnTheNextCheck) {
    OpenWindow();
    auto& popup = Fresh<GamesAdvertPopup>("economy/rewards/games_advert_popup");
    ASSERT_TRUE(popup.ShouldShowPopup());
    Open(popup);
    const auto before = Pucks();
    popup.GoToStore();
    EXPECT_EQ(LinkOpener::LastLink(), popup.StoreURL);
    EXPECT_EQ(Pucks(), before);  // paid when the user comes back

    // This call stands for the user's return: it answers false and pays the ten pucks at the same
    // moment. The calls after it, one of them after a relaunch, must find nothing left to pay.
    EXPECT_FALSE(popup.ShouldShowPopup());
    EXPECT_EQ(Pucks(), before + 10);
    EXPECT_FALSE(popup.ShouldShowPopup());
    Relaunch();
    // Called for its effect on the balance, so the answer is ignored. The popup is looked up again
    // because the relaunch replaces the session that the earlier reference belonged to.
    Games().ShouldShowPopup();
    EXPECT_EQ(Pucks(), before + 10);
}

TEST_F(CrossPromotionTest, ARewardThatNamesNothingPaysNothing) {
    // With the name cleared, following the link leaves a reward that matches no currency, and the
    // next check must cope with that without paying.
    Games().RewardEconomyName.clear();
    Games().GoToStore();
    const auto before = Pucks();
    EXPECT_FALSE(Games().ShouldShowPopup());
    EXPECT_EQ(Pucks(), before);
}

TEST_F(CrossPromotionTest, TheNewVersionShowsToAClubOnceAndKeepsItsCountsOnTheDevice) {
    // There is no newer edition yet, so its live value keeps the popup away.
    RunSeconds(3);
    EXPECT_FALSE(Shown(NewVersion()));
    EXPECT_FALSE(NewVersion().ShouldShowPopup());

    tolvaneSimulation_setKeyValue("newVersionMaxShows", 1);
    auto& popup = Fresh<NewVersionAdPopup>("economy/rewards/new_version_popup");
    // The fixture's club may already be founded. The event is added only if it is absent, so the
    // rest of the test starts from the same state either way.
    if (!Club().Tutorials().HasEventFired(TutorialEvents::kFranchiseCreated)) {
        EXPECT_FALSE(popup.ShouldShowPopup());  // not before the club is founded
        Club().Tutorials().AddEvent(TutorialEvents::kFranchiseCreated);
    }
    ASSERT_TRUE(popup.ShouldShowPopup());
    Open(popup);
    popup.OnCancelPressed();
    RunFrames(2);
    EXPECT_FALSE(popup.ShouldShowPopup());
    // A second instance shares no members with the first, so its refusal shows that the count of
    // one was read from storage.
    auto& later = Fresh<NewVersionAdPopup>("economy/rewards/new_version_popup");
    EXPECT_FALSE(later.ShouldShowPopup());  // its count is on the device

    // Times above 2^31 seconds survive the split into two integers.
    const std::int64_t late = (std::int64_t{1} << 33) + 12345;
    NewVersionAdPopup::WriteLong("nvad_test", late);
    EXPECT_EQ(NewVersionAdPopup::ReadLong("nvad_test", 0), late);
    // An absent key gives back the caller's default, including a negative one.
    EXPECT_EQ(NewVersionAdPopup::ReadLong("nvad_absent", -7), -7);
}

TEST_F(CrossPromotionTest, TheFirstScreenshotComesOnceInAHundredAtZeroPercent) {
    int first = 0;
    for (int i = 0; i < 2000; ++i) {
        NewVersion().ChangeScreenshot();
        // The comparison adds 1 for a draw of the first screenshot and 0 otherwise.
        first += NewVersion().LinkURL == NewVersion().ScreenShotOne;
    }
    // About 20 hits are expected in 2000 draws, and the tolerance accepts roughly 4 to 36. Zero
    // hits therefore fails, as does a share of two in a hundred.
    EXPECT_NEAR(first / 2000.0, 0.01, 0.008);
}

}  // namespace
