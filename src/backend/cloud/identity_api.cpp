/*
 * Exposes the cloud account to callers as free functions, which hand their work to the device's
 * link and logins through Enter. Requests that need the cloud return before the work is done, and
 * the outcome is read later through the status getters or arrives as an event. Some functions call
 * others from within Enter, so Enter has to allow nested calls.
 */
#include "backend/api/cloud.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Login = IdentityLogins::Login;

// Indexed by the value of CloudServicesUrl, so the order must match that enum.
constexpr std::array kEnvironments = {"Live",  "AlternativeLive", "Stage", "AlternativeStage",
                                      "Debug", "AlternativeDebug"};

// Compares with the combined status, so at most one of the getters built on this is true at a
// time. During a login getIsSynchronised is false, although the link itself is still synchronised.
bool StatusIs(SyncStatus status) {
    return cloudServices_getSynchroniseStatus() == status;
}
// Returns a copy, and an empty login if none is in progress, so the getters below need no check
// for null.
Login CurrentLogin() {
    return Enter([](Device& device) { return device.logins.Current(); });
}
// An empty user means that there is none, and gives a null handle.
Handle UserToken(const std::string& user) {
    return user.empty() ? nullptr : TokenFor(Kind::CloudUser, user);
}

}  // namespace

// The switch to the orphan comes first, so that the attempt queued by Start is already made for
// that user. Without an orphan the current user is kept.
void cloudServices_serviceStart(Bool withOrphanedAccount) {
    Enter([&](Device& device) {
        if (withOrphanedAccount) device.logins.ReturnToOrphan();
        device.link.Start();
    });
}

// Does nothing before the service was started or while an attempt is already queued.
void cloudServices_syncImmediately() {
    Enter([](Device& device) { device.link.SynchroniseSoon(); });
}
// False unless the last attempt found the network unreachable.
Bool cloudServices_forceNetworkUnreachableRetry() {
    return Enter([](Device& device) { return device.link.ForceRetry(); });
}
// Ignored unless cloud data is waiting, so a late or repeated call does no harm to a newer state.
void cloudServices_acceptDownloadedCloudSaveData() {
    Enter([](Device& device) { device.link.AcceptDownload(); });
}
// Stays true during a pause or after a failure, as those do not bring the link back to Idle.
Bool cloudServices_getEnabled() {
    return Enter([](Device& device) { return device.link.IsStarted(); });
}
SyncStatus cloudServices_getSynchroniseStatus() {
    return Enter([](Device& device) { return device.link.GetStatus(); });
}
// Holds from the start of the service until its first attempt has an outcome, unless a pause, a
// deletion or a login hides it.
Bool cloudServices_getIsStartupInProgress() {
    return StatusIs(SyncStatus::Startup);
}
Bool cloudServices_getIsSynchronised() {
    return StatusIs(SyncStatus::Synchronised);
}
Bool cloudServices_getIsDownloadedCloudSaveDataAvailable() {
    return StatusIs(SyncStatus::CloudSaveDataAvailable);
}
Bool cloudServices_getIsGameInUseOnAnotherDevice() {
    return StatusIs(SyncStatus::InstallClash);
}
Bool cloudServices_getIsClientUpdateRequired() {
    return StatusIs(SyncStatus::ClientUpdateRequired);
}
Bool cloudServices_getIsNetworkUnreachable() {
    return StatusIs(SyncStatus::NetworkUnreachable);
}
Bool cloudServices_getIsReconnecting() {
    return StatusIs(SyncStatus::Reconnecting);
}
Bool cloudServices_getIsServiceSeriouslyFailed() {
    return StatusIs(SyncStatus::ServiceFailed);
}

// The token names the user whose save is waiting and carries no save data itself.
Handle cloudServices_getDownloadedCloudSaveDataInfo() {
    return Enter([](Device& device) {
        return StatusIs(SyncStatus::CloudSaveDataAvailable)
                   ? TokenFor(Kind::WaitingSave, device.saves.User())
                   : nullptr;
    });
}

// In whole seconds, and 0 in any state other than NetworkUnreachable.
int32_t cloudServices_getNetworkUnreachableRetryCountdown() {
    return Enter([](Device& device) { return device.link.RetryCountdown(); });
}
// A later success does not clear the failure, so this is the last one that happened and not a sign
// of the present state.
int32_t cloudServices_getLastFailureErrorCode() {
    return Enter([](Device& device) { return device.link.LastFailure().code; });
}
Utf8 cloudServices_getLastFailureErrorString() {
    return Enter([](Device& device) { return LendUtf8(device.link.LastFailure().text); });
}
CloudServicesUrl cloudServices_getUrl() {
    return Enter([](Device& device) { return device.link.url; });
}

// A value outside the table is ignored; cloudServices_getUrlName relies on this when it
// dereferences the result of At unchecked.
void cloudServices_setUrl(CloudServicesUrl url) {
    if (At(kEnvironments, static_cast<int32_t>(url)))
        Enter([&](Device& device) { device.link.url = url; });
}

StringHandle cloudServices_getUrlName() {
    return LendString(*At(kEnvironments, static_cast<int32_t>(cloudServices_getUrl())));
}

// Every environment is served by the one cloud store.
StringHandle cloudServices_getUrlPath(CloudServicesUrl url) {
    // Unlike the stored url, this argument comes straight from the caller, so an unknown value
    // must give null. Value 1 gives a path that ends in "alternativelive".
    const auto* name = At(kEnvironments, static_cast<int32_t>(url));
    return name ? LendString("tolvane://local/" + LowerCase(*name)) : nullptr;
}

Utf8 cloudServices_getAppID() {
    return Enter([](Device& device) { return LendUtf8(device.context.host.bundleIdentifier); });
}
// The grant in the content counts only once an attempt has completed since the device was set up.
Bool cloudServices_hasDebugAccess() {
    return Enter([](Device& device) {
        return device.link.HasEverConnected() && device.context.content.grantsDebugAccess;
    });
}

void cloudServices_signalIdentityProviderLogin(IdentityProvider provider, Utf8 identity,
                                               Utf8 userName) {
    Enter([&](Device& device) {
        device.logins.SignalLogin(provider, TextOf(identity), TextOf(userName));
    });
}

// Must follow the signal for the same provider and identity, and come before the identity is
// attached. False if no such login is waiting or in progress, or if the key is empty.
Bool cloudServices_setIdentityProviderExtraLoginData(IdentityProvider provider, Utf8 identity,
                                                     Utf8 key, Utf8 value) {
    return Enter([&](Device& device) {
        return device.logins.SetExtraData(provider, TextOf(identity), TextOf(key), TextOf(value));
    });
}

// Drops a waiting login of this provider but does not interrupt the one in progress.
void cloudServices_signalIdentityProviderLogout(IdentityProvider provider) {
    Enter([&](Device& device) { device.logins.SignalLogout(provider); });
}
Bool cloudServices_getIdentityLoginProcessingAllowed() {
    return Enter([](Device& device) { return device.logins.IsProcessingAllowed(); });
}
// Processing starts out disallowed; logins signalled until then wait in the queue.
void cloudServices_setIdentityLoginProcessingAllowed(Bool allowed) {
    Enter([&](Device& device) { device.logins.SetProcessingAllowed(allowed); });
}
// Also true while the player's answer is awaited or an error has not been dismissed, as the login
// is kept through both.
Bool cloudServices_getIsIdentityLoginInProgress() {
    return CurrentLogin().provider != IdentityProvider::None;
}
IdentityProvider cloudServices_getIdentityLoginProviderBeingProcessed() {
    return CurrentLogin().provider;
}
StringHandle cloudServices_getIdentityLoginIdentityIDBeingProcessed() {
    return LendStringIfAny(CurrentLogin().identity);
}
Bool cloudServices_getIsIdentityLoginErrored() {
    return CurrentLogin().stage == Login::Stage::Errored;
}
IdentityLoginErrorCode cloudServices_getIdentityLoginErrorCode() {
    return CurrentLogin().error;
}
// Until this is called, an errored login holds up those that wait behind it.
void cloudServices_dismissIdentityLoginError() {
    Enter([](Device& device) { device.logins.DismissError(); });
}
Bool cloudServices_getAccountSwitchRequired() {
    return CurrentLogin().stage == Login::Stage::AwaitingSwitchAnswer;
}
// The first test is needed because the empty login, returned when none is in progress, has an
// empty target too.
Bool cloudServices_getAccountSwitchCreatingNewUser() {
    return cloudServices_getAccountSwitchRequired() && CurrentLogin().switchTarget.empty();
}
// Null as well when the switch would create a user. The reference to switchTarget is valid
// throughout, because binding it keeps the whole returned copy alive.
Handle cloudServices_getAccountSwitchUser() {
    return Enter([](Device& device) -> Handle {
        if (!cloudServices_getAccountSwitchRequired()) return nullptr;
        // An account deleted from another device since the question came has no record left.
        const std::string& target = CurrentLogin().switchTarget;
        const auto account = device.accounts.Find(target);
        return account && !account->deleted ? UserToken(target) : nullptr;
    });
}
// Declining ends the login without attaching the identity, and the current user stays.
void cloudServices_confirmAccountSwitch(Bool doSwitch) {
    Enter([&](Device& device) { device.logins.ConfirmSwitch(doSwitch); });
}
Bool cloudServices_getDoesOrphanedUserAccountExist() {
    return cloudServices_getOrphanedUserAccountUser() != nullptr;
}
Handle cloudServices_getOrphanedUserAccountUser() {
    return Enter([](Device& device) { return UserToken(device.logins.Orphan()); });
}
// True means that the work was queued; cloudServices_getCurrentUserAccountStatus tells how it
// went.
Bool cloudServices_deleteCurrentUserAccount() {
    return Enter([](Device& device) { return device.link.DeleteAccount(); });
}
// Refused unless the current account is deleted; a failed attempt may be repeated.
Bool cloudServices_createNewUserAccount() {
    return Enter([](Device& device) { return device.link.RecreateAccount(); });
}
UserAccountStatus cloudServices_getCurrentUserAccountStatus() {
    return Enter([](Device& device) { return device.link.AccountStatus(); });
}
Bool cloudServices_isCurrentUserAccountDeleted() {
    return Enter([](Device& device) { return device.link.IsAccountDeleted(); });
}

}  // namespace Tolvane::Native
