/*
 * Puts the cloud popups through a newer save, a clash, a required update, a failed synchronisation
 * and a deleted account, all staged on a simulated server. The fixture loads a small scene with
 * the controller and the popups, and waits until the first synchronisation is done. A test then
 * changes the server, waits for the controller or the service to notice, and calls the popup's
 * button handlers directly. Popups are activated by hand, since no menu does it here.
 */
#include "online/cloud/cloud_popups.h"
#include "backend/api/simulation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "online/online_test.h"
#include "online/tolvane_cloud_controller.h"
#include "shell/link_opener.h"

using Shell::LinkOpener;

using Online::CloudNewDataAvailable;
using Online::CloudPopups;
using Online::GetTimeAgoString;
using Online::TolvaneCloudController;

namespace {

using Engine::Localization::Translate;
using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::ServerTesting;

// Expected texts go through the same translation as the popups, so the tests do not depend on the
// wording of a language.
std::string Counted(const char* term, int count) {
    return Translate(term, {{"0", std::to_string(count)}});
}

class CloudPopupsTest : public Testing::OnlineTest {
protected:
    CloudPopupsTest() { Open(); }
    // Kept apart from the constructor because a restart needs it again: the scene has to be loaded
    // anew and the controller pointer renewed.
    void Open() {
        WriteContent("trial/cloud.yaml", R"(
objects:
  - {name: CloudController, components: {TolvaneCloudController: {StoreURL: "https://store.example/hockey"}}}
  - name: Menus
    from: ui/canvas
    children:
      - from: online/cloud/cloud_popups
)");
        Engine::Scenes::LoadNow("trial/cloud");
        cloud = TolvaneCloudController::Instance();
        Await([] { return CloudServices::Synchronised(); });
    }

    template <class T>
    static T* Find(const char* object) {
        // Inactive objects are included, as a popup has to be found before it is activated. A name
        // that matches nothing gives null, which NewData does not check.
        for (T* found : Engine::Scenes::FindComponents<T>(Engine::Inactive::Include))
            if (found->Object().Name() == object) return found;
        return nullptr;
    }
    static Engine::SceneObject& NewData() {
        return Find<CloudNewDataAvailable>("NewSaveDataPopup")->Object();
    }
    static std::string TextOf(const char* path) {
        return NewData().Find(path)->GetComponent<Engine::UI::Text>()->Value();
    }

    TolvaneCloudController* cloud = nullptr;
};

TEST_F(CloudPopupsTest, TimeAgoFloorsTheSpanToItsLargestUnitAndReadsTheFutureAsNow) {
    // The calendar is pinned so that the test and the function read the same present; otherwise a
    // case on a boundary, such as 48 hours, could shift.
    Engine::Time::PinCalendar(Engine::DateTime::FromUnixSeconds(1'800'000'000));
    const Engine::DateTime now = Engine::Time::UtcNow();
    struct Case {
        double secondsAgo;
        std::string expected;
    };
    for (const Case& trial : {
             // Parts of a unit are dropped: 47 hours is still one day, and 5 hours 59 minutes is 5
             // hours. Ninety seconds gets the wording for seconds, although it holds a whole
             // minute.
             Case{25 * 3600, Translate("Generic/1DayAgo")},
             Case{47 * 3600, Translate("Generic/1DayAgo")},
             Case{48 * 3600, Counted("Generic/DaysAgo", 2)},
             Case{3600, Translate("Generic/1HourAgo")},
             Case{5 * 3600 + 59 * 60, Counted("Generic/HoursAgo", 5)},
             Case{59 * 60, Counted("Generic/MinutesAgo", 59)},
             Case{90, Translate("Generic/SecondsAgo")},
             Case{1, Translate("Generic/SecondsAgo")},
             // A device whose clock runs ahead: not "-1 days ago".
             Case{-1, Translate("Generic/SecondsAgo")},
             Case{-20 * 3600, Translate("Generic/SecondsAgo")},
         }) {
        SCOPED_TRACE(trial.secondsAgo);
        EXPECT_EQ(GetTimeAgoString(now.AddSeconds(-trial.secondsAgo)), trial.expected);
    }
    // If the term had no text, both sides of the comparison for days would be empty and agree.
    EXPECT_NE(Translate("Generic/DaysAgo"), "");
}

TEST_F(CloudPopupsTest, ANewerSaveElsewhereIsNamedByItsDeviceAndTakenOnWhenAccepted) {
    // True stages a newer save to take over; false, as in the next test, stages a clash.
    ServerTesting::PlayOnAnotherDevice(true);
    Await([&] { return cloud->NewCloudDataAvailable; });
    EXPECT_FALSE(cloud->InstallClash);
    NewData().SetActive(true);
    EXPECT_EQ(TextOf("Frame/Body/Column/Device/Value"), "Tablet");
    EXPECT_EQ(TextOf("Frame/Body/Column/Modified/Value"), Translate("Generic/SecondsAgo"));
    EXPECT_THAT(TextOf("Frame/Body/Column/Debug"), testing::StartsWith("UserID: " + User()));

    Find<CloudNewDataAvailable>("NewSaveDataPopup")->OnContinuePressed();
    Await([] { return CloudServices::Synchronised(); });
    // Nothing is left waiting to be accepted once the other device's save has been taken on.
    EXPECT_EQ(CloudServices::DownloadedCloudSaveDataInfo(), nullptr);
}

TEST_F(CloudPopupsTest, AClashIsSetAgainUntilTheUserPlaysHereAndAnUpdateSendsThemToTheStore) {
    ServerTesting::PlayOnAnotherDevice(false);
    Await([&] { return cloud->InstallClash; });
    // Cleared by hand, so that the check after the synchronisation tells whether the controller
    // has raised it again.
    cloud->InstallClash = false;
    CloudPopups* clash = Find<CloudPopups>("DeviceClashPopup");
    clash->Object().SetActive(true);
    clash->InstallClashContinue();
    EXPECT_FALSE(clash->Object().IsActiveSelf());
    Await([] { return CloudServices::Synchronised(); });
    EXPECT_FALSE(cloud->InstallClash);

    ServerTesting::RequireVersion("99.0");
    CloudServices::SyncImmediately();
    Await([&] { return cloud->UpdateRequired; });
    CloudPopups* update = Find<CloudPopups>("UpdateRequiredPopup");
    update->Object().SetActive(true);
    update->GotoStorePage();
    EXPECT_EQ(LinkOpener::LastLink(), "https://store.example/hockey");
    // Visiting the store does not update the game, so the popup has to stay.
    EXPECT_TRUE(update->Object().IsActiveSelf());
    // The requirement was set on the testing server and not in the fixture, so the test takes it
    // back itself.
    ServerTesting::RequireVersion("");
}

TEST_F(CloudPopupsTest, ACloudErrorIsLoggedAsAWarning) {
    std::vector<std::string> warnings;
    Engine::Log::OnMessage().Add(this, [&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    // The fault has to be armed before the synchronisation it is meant for, as it applies to the
    // next one.
    Tolvane::Native::tolvaneSimulation_failNext(
        Tolvane::Native::SimulatedOperation::Synchronisation,
        Tolvane::Native::SimulatedFault::ServerError);
    CloudServices::SyncImmediately();
    Await([] {
        return CloudServices::SynchroniseStatus() == CloudServices::SyncStatus::ServiceFailed;
    });
    RunFrames(5);
    // The handler writes to a local of this test, so it has to be gone before the test returns.
    Engine::Log::OnMessage().Remove(this);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Cloud Services Error Occured: ")));
}

TEST_F(CloudPopupsTest, AnAccountDeletedInAnEarlierRunIsReplacedByANewOneAtTheNextStart) {
    const std::string deleted = User();
    ASSERT_TRUE(CloudServices::DeleteUserAccount());
    Await([] { return CloudServices::UserAccountDeleted(); });
    // Within the run the account stays deleted, for the account screen to offer a new one.
    RunSeconds(2);
    EXPECT_EQ(User(), deleted);

    Restart();
    Open();
    EXPECT_NE(User(), deleted);
    EXPECT_FALSE(CloudServices::UserAccountDeleted());
    // The status tells a replaced account from that of a user who is simply new.
    EXPECT_EQ(CloudServices::CurrentUserAccountStatus(),
              CloudServices::UserAccountStatus::AccountRecreated);
}

}  // namespace
