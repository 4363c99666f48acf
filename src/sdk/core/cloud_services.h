/*
 * Forwards static calls to the native library's cloud services and brings its notifications back
 * as events. Queries and commands go through Call and convert text and handles on the way; results
 * are read anew, so two calls can give different answers. In the other direction, StaticEvents
 * holds one set of events per application, which the native callbacks raise. UserCache builds on
 * both: it subscribes a cache to OnClearCloudCache, so that cached user data is dropped before the
 * handlers of the reload run.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "sdk/core/cloud_user.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud {

/// The cloud service: its state, the current user, identities and accounts. Nothing is kept here;
/// every member asks the library. `Engine::NameOf` names the enumerations.
class CloudServices {
public:
    using SyncStatus = Native::SyncStatus;
    using CloudServicesUrl = Native::CloudServicesUrl;
    using IdentityProvider = Native::IdentityProvider;
    using UserAccountStatus = Native::UserAccountStatus;
    using UserIDChangeReason = Native::UserIDChangeReason;
    using CloudDataChangeReason = Native::CloudDataChangeReason;
    using IdentityLoginErrorCode = Native::IdentityLoginErrorCode;
    using WriteCloudSaveDataObjectStatus = Native::WriteCloudSaveDataObjectStatus;

    // A text argument is converted for the one call of the event, so a handler that needs it
    // afterwards must copy it.
    struct StaticEvents {
        using IdentityEvent = Engine::Event<IdentityProvider, const NullableText& /*identityID*/>;
        using ReloadEvent = Engine::Event<CloudDataChangeReason, const NullableText& /*userID*/>;

        // Registers callbacks that hold the address of this object or of its events. The object
        // must therefore stay where it is for as long as the library can raise them.
        void SetUpOnFirstUse();

        Engine::Event<SyncStatus> OnSynchroniseStatusChange;
        IdentityEvent OnIdentityLoginStarted, OnIdentityLoginFinished;
        Engine::Event<IdentityProvider, const NullableText&, IdentityLoginErrorCode>
            OnIdentityLoginErrored;
        // OnAccountSwitchRequired is answered with ConfirmOrCancelSwitchAccount;
        // AccountSwitchCloudUser and AccountSwitchWillCreateNewUser describe the target before the
        // answer is given.
        IdentityEvent OnAccountSwitchRequired, OnAccountSwitchCompleted, OnIdentityForcedLogout;
        // The data object registry marks the user's objects as stale on OnCloudSaveReloadAllData.
        // Code that fetches them again should wait for DataObjectManager::OnDataObjectsReloaded,
        // which comes after the marking.
        ReloadEvent OnCloudSaveReloadAllData, OnCloudSaveReloadCompleted;
        /// The user, and the system, major and minor progress.
        Engine::Event<const NullableText&, int, int, int> OnCloudSaveUploaded;
        Engine::Event<UserIDChangeReason, const NullableText&> OnUserIDChange;
        Engine::Event<UserAccountStatus, const NullableText&> OnUserAccountStatusUpdate;
        Engine::Event<int, const NullableText&> OnError;
        /// Comes just before `OnCloudSaveReloadAllData`.
        Engine::Event<> OnClearCloudCache;
    };
    static StaticEvents& Events() { return Engine::PerApplication<StaticEvents>(); }

    // Synchronisation.
    static void ServiceStart(bool withOrphanedAccount) {
        Call(Native::cloudServices_serviceStart, withOrphanedAccount);
    }
    static void SyncImmediately() { Call(Native::cloudServices_syncImmediately); }
    static void AcceptDownloadedCloudSaveData() {
        Call(Native::cloudServices_acceptDownloadedCloudSaveData);
    }
    static bool NetworkUnreachableForceRetry() {
        return Call(Native::cloudServices_forceNetworkUnreachableRetry);
    }
    static bool Enabled() { return Call(Native::cloudServices_getEnabled); }
    static SyncStatus SynchroniseStatus() {
        return Call(Native::cloudServices_getSynchroniseStatus);
    }
    static bool StartupInProgress() { return Call(Native::cloudServices_getIsStartupInProgress); }
    static bool Synchronised() { return Call(Native::cloudServices_getIsSynchronised); }
    static bool DownloadedCloudSaveDataAvailable() {
        return Call(Native::cloudServices_getIsDownloadedCloudSaveDataAvailable);
    }
    // The result can be null, so test the pointer before reading the progress or the device name
    // from it.
    static std::shared_ptr<CloudPersistentData> DownloadedCloudSaveDataInfo() {
        return SafeNull<CloudPersistentData>(
            Call(Native::cloudServices_getDownloadedCloudSaveDataInfo));
    }
    static bool GameInUseOnAnotherDevice() {
        return Call(Native::cloudServices_getIsGameInUseOnAnotherDevice);
    }
    static bool ClientUpdateRequired() {
        return Call(Native::cloudServices_getIsClientUpdateRequired);
    }
    static bool NetworkUnreachable() { return Call(Native::cloudServices_getIsNetworkUnreachable); }
    static int NetworkUnreachableRetryCountdown() {
        return Call(Native::cloudServices_getNetworkUnreachableRetryCountdown);
    }
    static bool Reconnecting() { return Call(Native::cloudServices_getIsReconnecting); }
    static bool ServiceSeriouslyFailed() {
        return Call(Native::cloudServices_getIsServiceSeriouslyFailed);
    }
    static int LastFailureErrorCode() {
        return Call(Native::cloudServices_getLastFailureErrorCode);
    }
    // This text comes back as plain UTF-8, whereas URLName below gets a string object, hence the
    // different helpers. Swapping them would read the pointer as the wrong kind of data.
    static NullableText LastFailureErrorString() {
        return BorrowedUtf8(Call(Native::cloudServices_getLastFailureErrorString));
    }
    static CloudServicesUrl URL() { return Call(Native::cloudServices_getUrl); }
    static void SetURL(CloudServicesUrl url) { Call(Native::cloudServices_setUrl, url); }
    static NullableText URLName() { return BorrowedString(Call(Native::cloudServices_getUrlName)); }
    static NullableText GetURLPath(CloudServicesUrl url) {
        return BorrowedString(Call(Native::cloudServices_getUrlPath, url));
    }
    static NullableText AppID() { return BorrowedUtf8(Call(Native::cloudServices_getAppID)); }
    static bool HasDebugAccess() { return Call(Native::cloudServices_hasDebugAccess); }

    // Identities. A login waits until its processing is allowed.
    static void SignalIdentityProviderLogin(IdentityProvider provider, Text uniqueIdentifier,
                                            Text userName) {
        Call(Native::cloudServices_signalIdentityProviderLogin, provider, uniqueIdentifier,
             userName);
    }
    static bool SetIdentityProviderExtraLoginData(IdentityProvider provider, Text uniqueIdentifier,
                                                  Text key, Text value) {
        return Call(Native::cloudServices_setIdentityProviderExtraLoginData, provider,
                    uniqueIdentifier, key, value);
    }
    static void SignalIdentityProviderLogout(IdentityProvider provider) {
        Call(Native::cloudServices_signalIdentityProviderLogout, provider);
    }
    static bool IdentityLoginProcessingAllowed() {
        return Call(Native::cloudServices_getIdentityLoginProcessingAllowed);
    }
    static void SetIdentityLoginProcessingAllowed(bool allowed) {
        Call(Native::cloudServices_setIdentityLoginProcessingAllowed, allowed);
    }
    static bool IdentityLoginInProgress() {
        return Call(Native::cloudServices_getIsIdentityLoginInProgress);
    }
    // None is one of the provider values, so test for it before treating the result as a real
    // provider.
    static IdentityProvider IdentityLoginProviderBeingProcessed() {
        return Call(Native::cloudServices_getIdentityLoginProviderBeingProcessed);
    }
    static NullableText IdentityLoginIdentityIDBeingProcessed() {
        return BorrowedString(Call(Native::cloudServices_getIdentityLoginIdentityIDBeingProcessed));
    }
    static bool IdentityLoginErrorOccurred() {
        return Call(Native::cloudServices_getIsIdentityLoginErrored);
    }
    // NoError is one of the values, so the result has to be compared with it before it is shown as
    // an error.
    static IdentityLoginErrorCode IdentityLoginErrorCodeOccurred() {
        return Call(Native::cloudServices_getIdentityLoginErrorCode);
    }
    static void DismissIdentityLoginError() {
        Call(Native::cloudServices_dismissIdentityLoginError);
    }

    // Accounts.
    static bool AccountSwitchRequired() {
        return Call(Native::cloudServices_getAccountSwitchRequired);
    }
    static bool AccountSwitchWillCreateNewUser() {
        return Call(Native::cloudServices_getAccountSwitchCreatingNewUser);
    }
    static std::shared_ptr<CloudUser> AccountSwitchCloudUser() {
        return SafeNull<CloudUser>(Call(Native::cloudServices_getAccountSwitchUser));
    }
    // One native call takes both answers: true goes ahead with the switch, false turns it down.
    static void ConfirmOrCancelSwitchAccount(bool doSwitch) {
        Call(Native::cloudServices_confirmAccountSwitch, doSwitch);
    }
    static bool OrphanedUserAccountExists() {
        return Call(Native::cloudServices_getDoesOrphanedUserAccountExist);
    }
    static std::shared_ptr<CloudUser> OrphanedUserAccountCloudUser() {
        return SafeNull<CloudUser>(Call(Native::cloudServices_getOrphanedUserAccountUser));
    }
    static bool DeleteUserAccount() { return Call(Native::cloudServices_deleteCurrentUserAccount); }
    static bool RecreateUserAccount() { return Call(Native::cloudServices_createNewUserAccount); }
    // Deletion and recreation each have values for in progress, failed and done, so this tells how
    // far DeleteUserAccount or RecreateUserAccount has come. OnUserAccountStatusUpdate reports the
    // same enumeration as an event.
    static UserAccountStatus CurrentUserAccountStatus() {
        return Call(Native::cloudServices_getCurrentUserAccountStatus);
    }
    static bool UserAccountDeleted() {
        return Call(Native::cloudServices_isCurrentUserAccountDeleted);
    }

    // The current user.
    static NullableText CurrentUserID() {
        return BorrowedString(Call(Native::cloudServices_getCurrentUserID));
    }
    /// The user id as players see it.
    static NullableText DisplayUID() {
        // CurrentUserID borrows a string that the library keeps, but this one is handed to the
        // caller, so it goes through TakeString. The same holds for ConvertDisplayUIDToUserID.
        return TakeString(Call(Native::cloudServices_getDisplayUIDR));
    }
    static NullableText ConvertDisplayUIDToUserID(Text displayUID) {
        return TakeString(Call(Native::cloudServices_convertDisplayUIDToUserIDR, displayUID));
    }
    static NullableText GamerName() {
        return BorrowedString(Call(Native::cloudServices_getGamerName));
    }
    static void SetGamerName(Text name) {
        // A null name is sent as an empty one. The temporary JXString lives until the end of the
        // statement, so its pointer is valid during the call but must not be kept in a variable
        // for later.
        Call(Native::cloudServices_setGamerName, Types::JXString(name.OrEmpty()).Ptr());
    }
    static std::shared_ptr<Types::JXKeyedDataBlob> SummaryStatus() {
        // The false says that the wrapper does not own the blob: the library keeps it, and the
        // wrapper must not release it.
        return SafeNull<Types::JXKeyedDataBlob>(Call(Native::cloudServices_getSummaryStatus),
                                                false);
    }
    static void SetSummaryStatus(const Types::JXKeyedDataBlob& status) {
        Call(Native::cloudServices_setSummaryStatus, status.Ptr());
    }
    static void ClearSummaryStatus() { Call(Native::cloudServices_clearSummaryStatus); }

    // Days of use. The day of the install is day 0, and ranges include both ends.
    static int DaysSinceInstall() { return Call(Native::cloudServices_getDaysSinceInstall); }
    static int ConsecutiveDaysOfUse() {
        return Call(Native::cloudServices_getConsecutiveDaysOfUse);
    }
    static int TotalRetainedDays() { return Call(Native::cloudServices_getTotalRetainedDays); }
    static bool WasActiveOnRetainedDay(int dayIndex) {
        return Call(Native::cloudServices_wasActiveOnRetainedDay, dayIndex);
    }
    // The arguments are passed on unchecked, unlike in GetRetainedDayActivity. Both ends count, so
    // 0 to 6 asks about seven days.
    static int GetRetainedDayCount(int startDayIndex, int endDayIndex) {
        return Call(Native::cloudServices_getRetainedDayCount, startDayIndex, endDayIndex);
    }
    /// Throws for a reversed range.
    static std::vector<bool> GetRetainedDayActivity(int startDayIndex, int endDayIndex);

    // Raw save records; game code uses `DataObjectManager`.
    static std::shared_ptr<CloudPersistentSaveDataObject> ReadCurrentUserCloudSaveDataObject(
        Text identifier) {
        // A null result and a record without valid raw data both mean that there is nothing to
        // load; DoesDataObjectExistForCurrentUser tests for both.
        return SafeNull<CloudPersistentSaveDataObject>(
            Call(Native::cloudServices_readCurrentUserCloudSaveDataObject, identifier));
    }
    /// The copy that the cloud last received, for a record that cannot be read here.
    static std::shared_ptr<CloudPersistentSaveDataObject> ReadCurrentUserCloudCopyOfSaveDataObject(
        Text identifier) {
        return SafeNull<CloudPersistentSaveDataObject>(
            Call(Native::cloudServices_readCurrentUserCloudCopyOfSaveDataObject, identifier));
    }
    // Pass the data id that the record had when it was read: it lets the library refuse a write
    // based on an older record, which SaveFailed_InvalidDataID reports. A write for a user who is
    // not the current one has a success status of its own, SaveSuccessful_NotCurrentUser.
    static WriteCloudSaveDataObjectStatus WriteCloudSaveDataObject(Text identifier, Text userID,
                                                                   Text dataIDWhenRead,
                                                                   std::span<const uint8_t> data) {
        // The temporary byte array lives until Call has returned, so the caller's span need only
        // be valid for the length of this method.
        return Call(Native::cloudServices_writeCloudSaveDataObject, identifier, userID,
                    dataIDWhenRead, Types::JXByteArray(data).Ptr());
    }
    static WriteCloudSaveDataObjectStatus DeleteCloudSaveDataObject(Text identifier, Text userID,
                                                                    Text dataIDWhenRead) {
        return Call(Native::cloudServices_deleteCloudSaveDataObject, identifier, userID,
                    dataIDWhenRead);
    }
    // Major progress is the only one of the three that can be raised from here; system and minor
    // progress are only read.
    static void IncrementCloudSaveMajorProgress() {
        Call(Native::cloudServices_incrementCloudSaveMajorProgress);
    }
    static int CloudSaveSystemProgress() {
        return Call(Native::cloudServices_getCurrentCloudSaveSystemProgress);
    }
    static int CloudSaveMajorProgress() {
        return Call(Native::cloudServices_getCurrentCloudSaveMajorProgress);
    }
    static int CloudSaveMinorProgress() {
        return Call(Native::cloudServices_getCurrentCloudSaveMinorProgress);
    }
};

/// The application's one `Cache`, which is emptied whenever the user's data is reloaded. `Owner`
/// tells two caches of one type apart.
template <class Cache, class Owner = void>
Cache& UserCache() {
    // This local type is distinct for each pair of Cache and Owner, so each pair has its own
    // instance: UserCache<C> and UserCache<C, A> are two caches. Cache needs a default constructor
    // and a ClearCache method, and cannot be final.
    struct Subscribed : Cache {
        Subscribed() {
            // Subscribing in the constructor ties the cache to reloads from its first use on. The
            // handler holds the address of the cache, which must therefore not be moved or copied
            // elsewhere.
            CloudServices::Events().OnClearCloudCache.Add(this, [this] { this->ClearCache(); });
        }
    };
    return Engine::PerApplication<Subscribed>();
}

}  // namespace Tolvane::Cloud
