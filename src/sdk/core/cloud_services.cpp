/*
 * Connects the native library's callbacks to the C++ events of CloudServices and gives the
 * enumerations their names. Callbacks arrive with plain integers and raw text pointers; the
 * lambdas registered here cast the codes, convert the text and raise the matching event.
 * GetRetainedDayActivity, the one query implemented here, copies a native array into a vector and
 * frees it.
 */
#include "sdk/core/cloud_services.h"

#include "engine/core/type_table.h"
#include "sdk/core/event_manager.h"

namespace Tolvane::Native {

// The lists hold names without numbers, so order alone ties a name to its enumeration value; a
// name inserted out of place shifts those after it.
ENGINE_ENUM(SyncStatus)
    .Values({"Idle", "Startup", "Synchronised", "IdentityLogin", "CloudSaveDataAvailable",
             "InstallClash", "ClientUpdateRequired", "AppPaused", "NetworkUnreachable",
             "Reconnecting", "ServiceFailed", "UserAccountDeleted"});
ENGINE_ENUM(IdentityProvider).Values({"None", "Facebook", "Apple"});
ENGINE_ENUM(UserAccountStatus)
    .Values({"Normal", "AccountDeleteInProgress", "AccountDeleteFailed", "AccountDeleted",
             "AccountRecreateInProgress", "AccountRecreateFailed", "AccountRecreated"});
ENGINE_ENUM(IdentityLoginErrorCode)
    .Values({"NoError", "CheckingConsequencesErrored", "AssigningIdentityErrored",
             "SwitchingUserAccountErrored"});
ENGINE_ENUM(WriteCloudSaveDataObjectStatus)
    .Values({"SaveSuccessful", "SaveSuccessful_NotCurrentUser", "SaveFailed_InvalidIdentifier",
             "SaveFailed_InvalidUserID", "SaveFailed_InvalidDataID", "SaveFailed_WriteDataFailed",
             "SaveFailed_TypeMismatch", "SaveFailed_NullDataParameters"});

}  // namespace Tolvane::Native

namespace Tolvane::Cloud {

namespace {

using EventManager::RegisterEvent;
using Native::EventID;

// Code is deduced from the event; it selects the cast and, through kOwned, who frees the text. The
// lambda keeps a reference to the event, so the event must outlive the registration.
template <class Code>
void RegisterCodeAndText(EventID id, Engine::Event<Code, const NullableText&>& event) {
    // Only the identity events hand their text over.
    constexpr bool kOwned = std::is_same_v<Code, Native::IdentityProvider>;
    RegisterEvent(id, [&event](int32_t code, void* text) {
        event(static_cast<Code>(code),
              Types::NativeUTF8String::ConvertFromNativeUTF8(text, kOwned));
    });
}

}  // namespace

void CloudServices::StaticEvents::SetUpOnFirstUse() {
    using enum EventID;
    RegisterEvent(Cloud_OnSyncStateChange, [this](int32_t status) {
        OnSynchroniseStatusChange(static_cast<SyncStatus>(status));
    });
    RegisterCodeAndText(Cloud_OnError, OnError);
    RegisterCodeAndText(Cloud_OnUserIDChange, OnUserIDChange);
    RegisterCodeAndText(Cloud_OnUserAccountStatusUpdated, OnUserAccountStatusUpdate);
    RegisterEvent(Cloud_OnCloudSaveUploaded,
                  [this](void* user, int32_t system, int32_t major, int32_t minor) {
                      OnCloudSaveUploaded(BorrowedUtf8(user), system, major, minor);
                  });
    RegisterEvent(Cloud_OnCloudSaveReloadAllData, [this](int32_t reason, void* user) {
        // Caches are emptied first, so a handler of the next event that reads through a UserCache
        // cannot get data from before the reload.
        OnClearCloudCache();
        OnCloudSaveReloadAllData(static_cast<CloudDataChangeReason>(reason), BorrowedUtf8(user));
    });
    RegisterCodeAndText(Cloud_OnCloudSaveReloadCompleted, OnCloudSaveReloadCompleted);
    RegisterCodeAndText(Cloud_OnIdentityLoginStarted, OnIdentityLoginStarted);
    RegisterCodeAndText(Cloud_OnIdentityLoginFinished, OnIdentityLoginFinished);
    RegisterEvent(
        Cloud_OnIdentityLoginErrored, [this](int32_t provider, void* identity, int32_t code) {
            // This event has a third argument and so cannot use RegisterCodeAndText; its identity
            // text is handed over too, hence TakeUtf8.
            OnIdentityLoginErrored(static_cast<IdentityProvider>(provider), TakeUtf8(identity),
                                   static_cast<IdentityLoginErrorCode>(code));
        });
    RegisterCodeAndText(Cloud_OnIdentityForcedLogout, OnIdentityForcedLogout);
    RegisterCodeAndText(Cloud_OnAccountSwitchRequired, OnAccountSwitchRequired);
    RegisterCodeAndText(Cloud_OnAccountSwitchCompleted, OnAccountSwitchCompleted);
}

std::vector<bool> CloudServices::GetRetainedDayActivity(int startDayIndex, int endDayIndex) {
    Helpers::Exceptions::CheckForValidRange("endDayIndex", endDayIndex, startDayIndex,
                                            std::numeric_limits<int>::max());
    const std::unique_ptr<uint8_t, void (*)(void*)> days(
        Call(Native::cloudServices_getRetainedDayActivity, startDayIndex, endDayIndex),
        Native::freeUnmanagedArray);
    // The empty vector does not have one entry per day, so callers must check the size before
    // indexing.
    if (!days) return {};
    // Both ends count: days 3 to 5 give 5 - 3 + 1 = 3 entries, entry 0 being day 3, and a non-zero
    // byte becomes true.
    return std::vector<bool>(days.get(), days.get() + (endDayIndex - startDayIndex + 1));
}

}  // namespace Tolvane::Cloud
