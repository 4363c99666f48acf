/*
 * Drives the cloud service against a simulated backend and checks the status, events and saved
 * data that result. The tests arm a fault or change device first, let the service run with Sync or
 * Pump, and then read the outcome. Event listeners leave words in heard, so one comparison covers
 * both what fired and in which order. UseDevice and Reopen change the device or the run underneath
 * a test, which is why user IDs and states to compare are kept in locals.
 */
#include "engine/core/time.h"
#include "engine/serial/nrbf.h"
#include "sdk/economy/inventory.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using namespace Tolvane::Economy;
using enum CloudServices::SyncStatus;
using Provider = CloudServices::IdentityProvider;
using Status = DataObjectManager::Status;

class CloudTest : public SdkTest {
protected:
    void ListenToAccounts() {
        auto& events = CloudServices::Events();
        events.OnIdentityLoginStarted.Add(nullptr, Note("started"));
        events.OnIdentityLoginFinished.Add(nullptr, Note("finished"));
        events.OnIdentityLoginErrored.Add(nullptr, Note("errored"));
        events.OnAccountSwitchRequired.Add(nullptr, Note("switch?"));
        events.OnAccountSwitchCompleted.Add(nullptr, Note("switched"));
        events.OnIdentityForcedLogout.Add(nullptr, Note("logout"));
        events.OnUserIDChange.Add(nullptr, Note("user"));
        events.OnCloudSaveReloadAllData.Add(nullptr, Note("reload"));
        events.OnCloudSaveReloadCompleted.Add(nullptr, Note("reloaded"));
    }
    CloudServices::SyncStatus Sync() {
        CloudServices::SyncImmediately();
        Pump();
        return CloudServices::SynchroniseStatus();
    }
    static void Fail(Native::SimulatedOperation operation) {
        Native::tolvaneSimulation_failNext(operation, Native::SimulatedFault::ServerError);
    }
    // Leaves the tablet as the current device; a caller that wants the first one goes back with
    // UseDevice(nullptr).
    void BothDevicesOnOneAccount() {
        StartCloud();
        SignIn("ann");
        UseDevice("tablet");
        SignIn("ann");
    }
};

TEST_F(CloudTest, AFreshStartSynchronisesAGuestEvenWhilePaused) {
    std::vector<CloudServices::SyncStatus> seen;
    CloudServices::Events().OnSynchroniseStatusChange.Add(
        nullptr, [&](CloudServices::SyncStatus status) { seen.push_back(status); });
    // With game time stopped the start must still finish, so it cannot wait on scaled time.
    Engine::Time::SetScale(0);
    StartCloud();
    EXPECT_THAT(seen, ElementsAre(Startup, Synchronised));
    const std::string guest = User();
    EXPECT_EQ(CloudServices::ConvertDisplayUIDToUserID(CloudServices::DisplayUID()), guest);
    Reopen();
    EXPECT_EQ(User(), guest);
}

TEST_F(CloudTest, TroubleShowsInTheStatusAndPasses) {
    Native::tolvaneSimulation_setOffline(true);
    StartCloud();
    EXPECT_TRUE(CloudServices::NetworkUnreachable());
    Native::tolvaneSimulation_setOffline(false);
    EXPECT_TRUE(CloudServices::NetworkUnreachableForceRetry());
    EXPECT_TRUE(CloudServices::Reconnecting());
    EXPECT_EQ(Sync(), Synchronised);

    CloudServices::Events().OnError.Add(nullptr, Note("error"));
    Fail(Native::SimulatedOperation::Synchronisation);
    EXPECT_EQ(Sync(), ServiceFailed);
    EXPECT_THAT(heard, ElementsAre("error"));
    // No new request is made here: the service has to retry by itself within the limit.
    EXPECT_TRUE(RunUntil(CloudServices::Synchronised, 15));

    application->SetPaused(true);
    EXPECT_EQ(CloudServices::SynchroniseStatus(), AppPaused);
    application->SetPaused(false);
    Native::tolvaneSimulation_requireVersion("99.1");
    EXPECT_EQ(Sync(), ClientUpdateRequired);
}

TEST_F(CloudTest, ACloudStoreThatCannotBeWrittenStopsTheBackupUntilItCanAgain) {
    StartCloud();
    CloudServices::Events().OnError.Add(nullptr, Note("error"));
    Native::tolvaneSimulation_setCloudReadOnly(true);
    ASSERT_EQ(WriteDiary("kept on the device"), Status::SaveSuccessful);
    EXPECT_EQ(Sync(), ServiceFailed);
    EXPECT_EQ(Sync(), ServiceFailed);
    // Two failed syncs in a row raise one error event, not one each.
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_THAT(CloudServices::LastFailureErrorString().value_or(""), HasSubstr("readonly"));

    Native::tolvaneSimulation_setCloudReadOnly(false);
    EXPECT_TRUE(RunUntil(CloudServices::Synchronised, 15));
    // The cloud copy is read because the local diary has held this text since WriteDiary and would
    // prove nothing.
    const auto copy = CloudServices::ReadCurrentUserCloudCopyOfSaveDataObject("diary")->RawData();
    ASSERT_TRUE(copy);
    EXPECT_EQ(Engine::FromNrbf<Diary>(*copy)->entry, "kept on the device");
}

TEST_F(CloudTest, ASaveFromAnotherDeviceReplacesOursOnceAccepted) {
    const auto oldDiary = GetDiary();
    const auto oldRoot = InventoryCollection::Root();
    BothDevicesOnOneAccount();
    DataObjectManager::MetaData theirs;
    DataObjectManager::LoadDataObjectForCurrentUser<Diary>("diary", nullptr, false, theirs)->entry =
        "from the tablet";
    ASSERT_EQ(DataObjectManager::SaveDataObject(theirs->DeserialisedData, theirs),
              Status::SaveSuccessful);
    Sync();

    UseDevice(nullptr);
    // The sync stops at an offer, and the save is taken over only after the accept call below.
    ASSERT_EQ(Sync(), CloudSaveDataAvailable);
    EXPECT_EQ(CloudServices::DownloadedCloudSaveDataInfo()->DeviceName(), "tablet");
    CloudServices::AcceptDownloadedCloudSaveData();
    Pump();
    // After the accept, a save of data not loaded again is refused, so the old diary cannot
    // overwrite the tablet's. Once GetDiary has loaded the new one, writing works again.
    ExpectError("needs reloading");
    EXPECT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Diary>("diary"),
              Status::SaveFailed_InvalidDataID);
    EXPECT_NE(InventoryCollection::Root(), oldRoot);
    EXPECT_NE(GetDiary(), oldDiary);
    EXPECT_EQ(GetDiary()->entry, "from the tablet");
    EXPECT_EQ(WriteDiary("ours again"), Status::SaveSuccessful);
    EXPECT_EQ(Sync(), Synchronised);
}

TEST_F(CloudTest, AClashLastsUntilTheServiceIsStartedAgain) {
    BothDevicesOnOneAccount();
    UseDevice(nullptr);
    // The tablet wrote and synced nothing after signing in here. In the test above it did, and the
    // first device was offered that save instead of reporting a clash.
    EXPECT_EQ(Sync(), InstallClash);
    StartCloud();
    EXPECT_EQ(Sync(), Synchronised);
}

TEST_F(CloudTest, SwitchingUsersChangesSavesBalancesAndItemsAndCanBeUndone) {
    StartCloud();
    // Bob's account has to exist with a synced name before the first device meets it.
    UseDevice("tablet");
    SignIn("bob");
    CloudServices::SetGamerName("Bob's Bears");
    Sync();
    UseDevice(nullptr);

    const std::string guest = User();
    const auto cash = CurrencyCollection::GetCurrency("Cash");
    // The guest gets a crate and a diary text that bob lacks, or the comparisons below would hold
    // without any switch.
    VirtualItemInfoCollection::GetVirtualItemInfo("Crate")->Buy(InventoryCollection::Root(), false,
                                                                false);
    WriteDiary("guest");
    // The diary and the inventory root are fetched on each call, while cash is one object taken
    // before the switch: it has to show the balance of whichever user is current.
    const auto state = [&] {
        return std::tuple(GetDiary()->entry, cash->Balance(),
                          InventoryCollection::Root()->HasItem("Crate"));
    };
    const auto guestState = state();
    ListenToAccounts();

    // The login is held back, with no event at all, until processing is allowed.
    CloudServices::SignalIdentityProviderLogin(Provider::Facebook, "bob", "Bob");
    Pump();
    EXPECT_TRUE(heard.empty());
    CloudServices::SetIdentityLoginProcessingAllowed(true);
    Pump();
    EXPECT_EQ(CloudServices::AccountSwitchCloudUser()->GamerName(), "Bob's Bears");
    CloudServices::ConfirmOrCancelSwitchAccount(false);
    Pump();
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "switch?", "finished"));
    EXPECT_EQ(state(), guestState);

    // By the time switched is heard the new user's data has been reloaded; finished closes the
    // login.
    SignIn("bob");
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "switch?", "user", "reload", "reloaded",
                                         "switched", "finished"));
    EXPECT_EQ(state(), std::tuple("blank", 1000, false));

    // The guest left behind is remembered as the orphaned account, and ServiceStart(true) goes
    // back to it.
    ASSERT_EQ(CloudServices::OrphanedUserAccountCloudUser()->UserID(), guest);
    CloudServices::ServiceStart(true);
    Pump();
    EXPECT_THAT(TakeHeard(), ElementsAre("user", "reload", "reloaded", "logout"));
    EXPECT_EQ(state(), guestState);
}

TEST_F(CloudTest, AFailedLoginFinishesOnceItsErrorIsDismissed) {
    StartCloud();
    ListenToAccounts();
    Fail(Native::SimulatedOperation::IdentityChange);
    SignIn("ann");
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "errored"));
    EXPECT_EQ(CloudServices::IdentityLoginErrorCodeOccurred(),
              CloudServices::IdentityLoginErrorCode::AssigningIdentityErrored);
    // The failed login is still open here. Dismissing its error gives the first finished; the
    // other two words belong to the second attempt.
    CloudServices::DismissIdentityLoginError();
    SignIn("ann");
    EXPECT_THAT(TakeHeard(), ElementsAre("finished", "started", "finished"));
}

TEST_F(CloudTest, ADeletedAccountStaysDeletedUntilANewOneIsMade) {
    using enum CloudServices::UserAccountStatus;
    std::vector<CloudServices::UserAccountStatus> seen;
    // Runs a request twice with the first attempt set to fail. The request returns true both
    // times, since the failure arrives through the status event.
    const auto failThenSucceed = [&](bool (*request)()) {
        seen.clear();
        CloudServices::Events().OnUserAccountStatusUpdate.Add(
            nullptr,
            [&](CloudServices::UserAccountStatus status, const auto&) { seen.push_back(status); });
        Fail(Native::SimulatedOperation::AccountChange);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_TRUE(request());
            Pump();
        }
    };
    StartCloud();
    WriteDiary("secret");
    const std::string old = User();
    failThenSucceed(CloudServices::DeleteUserAccount);
    EXPECT_THAT(seen, ElementsAre(AccountDeleteInProgress, AccountDeleteFailed,
                                  AccountDeleteInProgress, AccountDeleted));

    // The deletion has to outlast a restart, and StartCloud must not quietly make a new account.
    Reopen();
    StartCloud();
    EXPECT_EQ(CloudServices::SynchroniseStatus(), UserAccountDeleted);
    failThenSucceed(CloudServices::RecreateUserAccount);
    EXPECT_THAT(seen, ElementsAre(AccountRecreateInProgress, AccountRecreateFailed,
                                  AccountRecreateInProgress, AccountRecreated));
    EXPECT_NE(User(), old);
    EXPECT_EQ(GetDiary()->entry, "blank");
}

TEST_F(CloudTest, DaysOfUseFollowTheClock) {
    // Starts fall on days 0, 1 and 3, and the last Reopen lands on day 4, which counts as used as
    // well. That makes 4 days since install, 4 days used, and a run of 2 (days 3 and 4).
    for (const int days : {1, 2, 1}) {
        StartCloud();
        Reopen(days * kDay);
    }
    EXPECT_EQ(CloudServices::DaysSinceInstall(), 4);
    EXPECT_EQ(CloudServices::ConsecutiveDaysOfUse(), 2);
    EXPECT_EQ(CloudServices::GetRetainedDayCount(0, 1000), 4);
    // Both ends are included: days 1 to 5 give five values, with day 2 skipped and day 5 still to
    // come.
    EXPECT_THAT(CloudServices::GetRetainedDayActivity(1, 5),
                ElementsAre(true, false, true, true, false));
    EXPECT_THROW(CloudServices::GetRetainedDayActivity(3, 2), Tolvane::Helpers::ArgumentException);
}

}  // namespace

}  // namespace Testing
