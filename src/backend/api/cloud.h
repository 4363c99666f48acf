#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class SyncStatus : int32_t {
    Idle,
    Startup,
    Synchronised,
    IdentityLogin,
    CloudSaveDataAvailable,
    InstallClash,
    ClientUpdateRequired,
    AppPaused,
    NetworkUnreachable,
    Reconnecting,
    ServiceFailed,
    UserAccountDeleted
};
enum class CloudServicesUrl : int32_t {
    Live,
    AlternativeLive,
    Stage,
    AlternativeStage,
    Debug,
    AlternativeDebug
};
enum class IdentityProvider : int32_t { None, Facebook, Apple };
enum class UserAccountStatus : int32_t {
    Normal,
    AccountDeleteInProgress,
    AccountDeleteFailed,
    AccountDeleted,
    AccountRecreateInProgress,
    AccountRecreateFailed,
    AccountRecreated
};
enum class UserIDChangeReason : int32_t {
    None,
    InitialSetup,
    MigratingGuest,
    MigratingDeletedAccount,
    SwitchingUsers
};
enum class CloudDataChangeReason : int32_t {
    None,
    InitialLoad,
    MigratingGuest,
    SwitchingUsers,
    DownloadedData,
    RecreatingUserAccount
};
enum class IdentityLoginErrorCode : int32_t {
    NoError,
    CheckingConsequencesErrored,
    AssigningIdentityErrored,
    SwitchingUserAccountErrored
};
enum class WriteCloudSaveDataObjectStatus : int32_t {
    SaveSuccessful,
    SaveSuccessful_NotCurrentUser,
    SaveFailed_InvalidIdentifier,
    SaveFailed_InvalidUserID,
    SaveFailed_InvalidDataID,
    SaveFailed_WriteDataFailed,
    SaveFailed_TypeMismatch,
    SaveFailed_NullDataParameters
};

#pragma GCC visibility push(default)
extern "C" {

// Synchronisation
void cloudServices_serviceStart(Bool withOrphanedAccount);
void cloudServices_syncImmediately();
Bool cloudServices_forceNetworkUnreachableRetry();
void cloudServices_acceptDownloadedCloudSaveData();
Bool cloudServices_getEnabled();
SyncStatus cloudServices_getSynchroniseStatus();
Bool cloudServices_getIsStartupInProgress();
Bool cloudServices_getIsSynchronised();
Bool cloudServices_getIsDownloadedCloudSaveDataAvailable();
Handle cloudServices_getDownloadedCloudSaveDataInfo();
Bool cloudServices_getIsGameInUseOnAnotherDevice();
Bool cloudServices_getIsClientUpdateRequired();
Bool cloudServices_getIsNetworkUnreachable();
Bool cloudServices_getIsReconnecting();
Bool cloudServices_getIsServiceSeriouslyFailed();
int32_t cloudServices_getNetworkUnreachableRetryCountdown();
int32_t cloudServices_getLastFailureErrorCode();
Utf8 cloudServices_getLastFailureErrorString();
CloudServicesUrl cloudServices_getUrl();
void cloudServices_setUrl(CloudServicesUrl url);
StringHandle cloudServices_getUrlName();
StringHandle cloudServices_getUrlPath(CloudServicesUrl url);
Utf8 cloudServices_getAppID();
Bool cloudServices_hasDebugAccess();

// Identity
void cloudServices_signalIdentityProviderLogin(IdentityProvider provider, Utf8 identity,
                                               Utf8 userName);
Bool cloudServices_setIdentityProviderExtraLoginData(IdentityProvider provider, Utf8 identity,
                                                     Utf8 key, Utf8 value);
void cloudServices_signalIdentityProviderLogout(IdentityProvider provider);
Bool cloudServices_getIdentityLoginProcessingAllowed();
void cloudServices_setIdentityLoginProcessingAllowed(Bool allowed);
Bool cloudServices_getIsIdentityLoginInProgress();
IdentityProvider cloudServices_getIdentityLoginProviderBeingProcessed();
StringHandle cloudServices_getIdentityLoginIdentityIDBeingProcessed();
Bool cloudServices_getIsIdentityLoginErrored();
IdentityLoginErrorCode cloudServices_getIdentityLoginErrorCode();
void cloudServices_dismissIdentityLoginError();
Bool cloudServices_getAccountSwitchRequired();
Bool cloudServices_getAccountSwitchCreatingNewUser();
Handle cloudServices_getAccountSwitchUser();
void cloudServices_confirmAccountSwitch(Bool doSwitch);
Bool cloudServices_getDoesOrphanedUserAccountExist();
Handle cloudServices_getOrphanedUserAccountUser();
Bool cloudServices_deleteCurrentUserAccount();
Bool cloudServices_createNewUserAccount();
UserAccountStatus cloudServices_getCurrentUserAccountStatus();
Bool cloudServices_isCurrentUserAccountDeleted();

// The current user
StringHandle cloudServices_getCurrentUserID();
StringHandle cloudServices_getDisplayUIDR();
StringHandle cloudServices_convertDisplayUIDToUserIDR(Utf8 displayUID);
StringHandle cloudServices_getGamerName();
void cloudServices_setGamerName(StringHandle name);
Handle cloudServices_getSummaryStatus();
void cloudServices_setSummaryStatus(Handle blob);
void cloudServices_clearSummaryStatus();
int32_t cloudServices_getDaysSinceInstall();
int32_t cloudServices_getConsecutiveDaysOfUse();
int32_t cloudServices_getTotalRetainedDays();
Bool cloudServices_wasActiveOnRetainedDay(int32_t day);
int32_t cloudServices_getRetainedDayCount(int32_t firstDay, int32_t lastDay);
/// One byte a day, both ends included. The caller frees the buffer.
uint8_t* cloudServices_getRetainedDayActivity(int32_t firstDay, int32_t lastDay);

// Save records. One that was never written still has an owner and a data id. The data id changes
// when the user's data is replaced as a whole, and never through the device's own writes.
Handle cloudServices_readCurrentUserCloudSaveDataObject(Utf8 identifier);
/// The record as the cloud last received it from any device, without the changes made here since;
/// for when the device's copy cannot be read. It cannot be written.
Handle cloudServices_readCurrentUserCloudCopyOfSaveDataObject(Utf8 identifier);
WriteCloudSaveDataObjectStatus cloudServices_writeCloudSaveDataObject(Utf8 identifier, Utf8 userID,
                                                                      Utf8 dataIDWhenRead,
                                                                      Handle bytes);
WriteCloudSaveDataObjectStatus cloudServices_deleteCloudSaveDataObject(Utf8 identifier, Utf8 userID,
                                                                       Utf8 dataIDWhenRead);
StringHandle jxCloudPersistentSaveDataObject_getOwningUserID(Handle record);
StringHandle jxCloudPersistentSaveDataObject_getDataID(Handle record);
Bool jxCloudPersistentSaveDataObject_hasValidRawData(Handle record);
/// Valid until the next call of this function.
Handle jxCloudPersistentSaveDataObject_getRawData(Handle record);
void cloudServices_incrementCloudSaveMajorProgress();
int32_t cloudServices_getCurrentCloudSaveSystemProgress();
int32_t cloudServices_getCurrentCloudSaveMajorProgress();
int32_t cloudServices_getCurrentCloudSaveMinorProgress();

// A save that waits in the cloud
Utf8 jxCloudPersistentData_getUserID(Handle save);
int32_t jxCloudPersistentData_getApiLevel(Handle save);
Bool jxCloudPersistentData_hasDeviceName(Handle save);
StringHandle jxCloudPersistentData_getDeviceName(Handle save);
Instant jxCloudPersistentData_getModifiedTime(Handle save);
int32_t jxCloudPersistentData_getSystemProgress(Handle save);
int32_t jxCloudPersistentData_getMajorProgress(Handle save);
int32_t jxCloudPersistentData_getMinorProgress(Handle save);

// Another user
StringHandle jxCloudUser_getUserID(Handle user);
StringHandle jxCloudUser_getUserName(Handle user);
StringHandle jxCloudUser_getGamerName(Handle user);
StringHandle jxCloudUser_getDeviceLastPlayedOn(Handle user);
Handle jxCloudUser_getSummaryStatus(Handle user);
Instant jxCloudUser_getFirstActivityTime(Handle user);
Instant jxCloudUser_getLastActivityTime(Handle user);
int32_t jxCloudUser_getTotalRetainedDays(Handle user);

// User database and activity
void cloudServices_userDatabaseSetValueAsDouble(Utf8 table, Utf8 attribute, double value);
void cloudServices_userDatabaseSetValueAsString(Utf8 table, Utf8 attribute, Utf8 value);
void cloudServices_userDatabaseIncrementValue(Utf8 table, Utf8 attribute);
int32_t cloudServices_userDatabaseGetValueAsInteger(Utf8 table, Utf8 attribute);
double cloudServices_userDatabaseGetValueAsDouble(Utf8 table, Utf8 attribute);
/// The caller releases the string.
StringHandle cloudServices_userDatabaseGetValueAsString(Utf8 table, Utf8 attribute);
void cloudServices_clientActivityNotify(Utf8 eventID);
void cloudServices_clientActivityNotifyWithValue(Utf8 eventID, double value);

// Changes that belong together
/// Until the matching end, every change to the device's saves, balances and items waits, and then
/// they are stored as one: a process killed in between keeps none of them. Groups may be nested;
/// the outermost stores. The calling thread holds the library meanwhile, so keep it short.
void cloudServices_beginSaveGroup();
void cloudServices_endSaveGroup();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
