#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class ErrorLevel : int32_t { Info, Warning, Error, Critical };

/// A boolean in a callback: any value but 0 is true. A type of its own tells PB from PI.
enum class Flag : int32_t {};

/// The function through which every callback with these values arrives. In the names below V is
/// no value, B a boolean, I and L integers of 32 and 64 bits, and P a handle or a text.
template <class... Values>
using DelegateType = void (*)(CallbackId, Values...);

using DelegateTypeV = DelegateType<>;
using DelegateTypeB = DelegateType<Flag>;
using DelegateTypeI = DelegateType<int32_t>;
using DelegateTypeP = DelegateType<void*>;
using DelegateTypeII = DelegateType<int32_t, int32_t>;
using DelegateTypeIP = DelegateType<int32_t, void*>;
using DelegateTypeLL = DelegateType<int64_t, int64_t>;
using DelegateTypePB = DelegateType<void*, Flag>;
using DelegateTypePI = DelegateType<void*, int32_t>;
using DelegateTypePL = DelegateType<void*, int64_t>;
using DelegateTypePP = DelegateType<void*, void*>;
using DelegateTypeIPI = DelegateType<int32_t, void*, int32_t>;
using DelegateTypePLL = DelegateType<void*, int64_t, int64_t>;
using DelegateTypePPP = DelegateType<void*, void*, void*>;
using DelegateTypePII = DelegateType<void*, int32_t, int32_t>;
using DelegateTypePIB = DelegateType<void*, int32_t, Flag>;
using DelegateTypePIII = DelegateType<void*, int32_t, int32_t, int32_t>;
using DelegateTypePPI = DelegateType<void*, void*, int32_t>;
using DelegateTypePLI = DelegateType<void*, int64_t, int32_t>;
using DelegateTypePIBB = DelegateType<void*, int32_t, Flag, Flag>;
using DelegateTypePPIB = DelegateType<void*, void*, int32_t, Flag>;

using LogCallback = void (*)(ErrorLevel level, Utf8 text);

/// Pointers sent with an event stay valid for the life of the process.
enum class EventID : int32_t {
    Cloud_OnSyncStateChange = 0,       ///< status
    Cloud_OnIdentityLoginStarted,      ///< provider, owned identity
    Cloud_OnIdentityLoginFinished,     ///< provider, owned identity
    Cloud_OnIdentityLoginErrored,      ///< provider, owned identity, error code
    Cloud_OnAccountSwitchRequired,     ///< provider, owned identity
    Cloud_OnAccountSwitchCompleted,    ///< provider, owned identity
    Cloud_OnIdentityForcedLogout,      ///< provider, owned identity
    Cloud_OnCloudSaveReloadAllData,    ///< reason, user
    Cloud_OnCloudSaveReloadCompleted,  ///< reason, user
    Cloud_OnCloudSaveUploaded,         ///< user, system, major and minor progress
    Cloud_OnUserIDChange,              ///< reason, user
    Cloud_OnUserAccountStatusUpdated,  ///< status, user
    Cloud_OnError,                     ///< code, text

    Cloud_OnUserMessageReceived = 13,
    Cloud_OnLiveEventStart,
    Cloud_OnLiveEventEnd,
    Cloud_OnFriendRequestReceived,
    Cloud_OnFriendRequestActioned,
    Cloud_OnFriendRequestAccepted,
    Cloud_OnFriendRequestDeclined,
    Cloud_OnFriendRequestSent,
    Cloud_OnGiftReceived,
    Cloud_OnGiftActioned,
    Cloud_OnGiftCollected,
    Cloud_OnGiftSent,
    Cloud_OnLeaderboardUpdated,

    Economy_OnCurrencyBalanceChange = 26,  ///< currency, old and new balance
    Economy_OnCurrencyRegenerate,          ///< currency, new balance
    Economy_OnVirtualItemGranted,
    Economy_OnVirtualItemEquip,
    Economy_OnVirtualItemUnequip,
    Economy_OnVirtualItemBurn,
    Economy_OnVirtualItemDelivered,
    Economy_OnVirtualItemConsume,
    Economy_OnInventoryConsume,
    Economy_OnIAPBuyCompleted,            ///< product, transaction
    Economy_OnIAPBuyNotCompleted,         ///< product, status, will retry
    Economy_OnCurrencyIAPDelivered,       ///< product, transaction, amount
    Economy_OnVirtualItemIAPDelivered,    ///< product, transaction, item
    Economy_OnFeatureAccessIAPDelivered,  ///< product, transaction
    Economy_OnCustomIAPDelivered,         ///< product, transaction
    Economy_OnIAPRestoreCompleted,        ///< status
    Economy_OnXPChange,                   ///< old, new
    Economy_OnLevelChange,                ///< old and new index
    Economy_OnDailyOffersUpdated,

    Notifications_OnNotificationResponse = 45,  ///< identifier, user data, response
    Social_OnSocialServiceAuthChange,           ///< service type, state
    Social_OnAchievementProgress,               ///< service type, name, percent
    Social_OnAchievementComplete,               ///< service type, name
    Social_OnFriendsListChange,
};

#pragma GCC visibility push(default)
extern "C" {

/// Reads the content in `streamingAssetsPath`backend/ and opens the stores in
/// `persistentDataPath`tolvane/. On return there is a user, with balances and a root inventory.
void setupPlugin(Utf8 streamingAssetsPath, Utf8 persistentDataPath, LogCallback log, Utf8 appName,
                 Utf8 appVersion, Utf8 bundleIdentifier, Utf8 overridePlatform);
/// The functions, like the event bindings, are kept across destroyPlugin and a new set-up.
void setupDelegates(DelegateTypeV, DelegateTypeB, DelegateTypeI, DelegateTypeP, DelegateTypeII,
                    DelegateTypeIP, DelegateTypeLL, DelegateTypePB, DelegateTypePI, DelegateTypePL,
                    DelegateTypePP, DelegateTypeIPI, DelegateTypePLL, DelegateTypePPP,
                    DelegateTypePII, DelegateTypePIB, DelegateTypePIII, DelegateTypePPI,
                    DelegateTypePLI, DelegateTypePIBB, DelegateTypePPIB);
void destroyPlugin();

StringHandle pluginInterface_getVersionString();
Bool pluginInterface_isEngineDebugLoggingEnabled();
void pluginInterface_debugLog(ErrorLevel level, Utf8 message, Utf8 stackTrace);

void eventManager_registerEvent(EventID event, CallbackId callback);
void eventManager_coreUpdate(float elapsedSeconds);
void eventManager_beginUpdate();
void eventManager_endUpdate();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
