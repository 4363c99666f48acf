/*
 * Turns the cloud's identity events into popups and serves the account screen's delete and
 * re-create requests. OnStart subscribes to the events, and WaitForHomeMenu then catches up on a
 * login that was already running before the home menu opened. The flag _loginInProgress ties the
 * handlers together: apart from the start and forced-logout handlers, they only log an event while
 * it is unset. Account requests and status queries go either to the cloud or to a pretended
 * account held in dbgDummyStatus, and IsFaking makes that choice for all of them.
 */
#include "online/identity/cloud_identity_login_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/identity/cloud_identity_delete_popups.h"
#include "online/identity/cloud_identity_login_popup.h"
#include "online/identity/cloud_identity_login_popups.h"
#include "shell/menus/menu_navigation.h"

namespace Log = Engine::Log;

namespace Online {

using Controller = CloudIdentityLoginController;

// dbgDummyStatus is left out of the table, as it is working state of the pretended account and not
// a setting. The event handlers are subscribed in OnStart instead of being listed by name.
ENGINE_TYPE(CloudIdentityLoginController, Engine::Component)
    .Field("MenuNavigation", &Controller::MenuNavigation)
    .Field("IdentityLoginPleaseWaitPopup", &Controller::IdentityLoginPleaseWaitPopup)
    .Field("AccountSwitchRequiredPopup", &Controller::AccountSwitchRequiredPopup)
    .Field("IdentityLoginAccountSwitchedPopup", &Controller::IdentityLoginAccountSwitchedPopup)
    .Field("IdentityLoginErrorPopup", &Controller::IdentityLoginErrorPopup)
    .Field("DeleteAccountPopup", &Controller::DeleteAccountPopup)
    .Field("ConfirmDeletePopup", &Controller::ConfirmDeletePopup)
    .Field("ManualDeletePopup", &Controller::ManualDeletePopup)
    .Field("DeleteErrorPopup", &Controller::DeleteErrorPopup)
    .Field("LoginPopup", &Controller::LoginPopup)
    .Field("dbgEnabled", &Controller::dbgEnabled)
    .Field("dbgFakeDeletion", &Controller::dbgFakeDeletion)
    .Field("dbgFailAction", &Controller::dbgFailAction)
    .Field("dbgShowIOSPopup", &Controller::dbgShowIOSPopup)
    .Method("ShowLoginPopup", &Controller::ShowLoginPopup);

namespace {

// How long a pretended request stays in its in-progress status before FakeStatusRoutine completes
// it.
constexpr float kFakeRequestSeconds = 5;

// Created on first use and shared by the whole process. It is returned by reference so that
// AccountIDPrefix can fill it in.
std::string& LoginTestAccount() {
    static std::string account;
    return account;
}

std::string NameOf(Controller::IdentityProvider provider) {
    // The Engine:: qualifier matters: a bare NameOf(provider) would find this function and call
    // itself without end.
    return std::string(Engine::NameOf(provider));
}

std::string IdOrNull(const std::optional<std::string>& id) {
    // A missing id becomes the word "null", which keeps it apart from an id that is present but
    // empty.
    return id.value_or("null");
}

void Note(const char* event, Controller::IdentityProvider provider,
          const std::optional<std::string>& id) {
    // Handlers call this before their own checks, so events they go on to ignore still appear in
    // the log.
    Log::Info("{} Provider:{} ID:{}", event, NameOf(provider), IdOrNull(id));
}

std::string CurrentUser() {
    return Controller::CloudServices::CurrentUserID().value_or("");
}

}  // namespace

std::string CloudIdentityLoginController::AccountIDPrefix() {
    // Filled once and then kept, so the test ids stay the same for the whole run. The account part
    // is "device", and the ID functions append "0001" or "0002" to the result.
    if (LoginTestAccount().empty()) LoginTestAccount() = UsernameWithWhitespaceRemoved();
    return "WeXmOoR_" + LoginTestAccount();
}

void CloudIdentityLoginController::OnStart() {
    auto& events = CloudServices::Events();
    events.OnIdentityLoginStarted.Add(this, &Controller::OnIdentityLoginStarted);
    events.OnIdentityLoginFinished.Add(this, &Controller::OnIdentityLoginFinished);
    events.OnIdentityLoginErrored.Add(this, &Controller::OnIdentityLoginErrored);
    events.OnAccountSwitchRequired.Add(this, &Controller::OnAccountSwitchRequired);
    events.OnAccountSwitchCompleted.Add(this, &Controller::OnAccountSwitchSuccessful);
    events.OnIdentityForcedLogout.Add(this, &Controller::OnIdentityForcedLogout);
    // Started after the subscriptions, so that a login is covered both ways: later events reach
    // the handlers, and an earlier start is found by asking the cloud for its state.
    StartRoutine(WaitForHomeMenu());
}

Engine::Routine CloudIdentityLoginController::WaitForHomeMenu() {
    co_await Engine::WaitUntil([this] {
        // HomeMenu is checked for null before the comparison, because a null current menu would
        // otherwise equal a null home menu and end the wait too soon.
        return MenuNavigation && MenuNavigation->Object().IsActiveInHierarchy() &&
               MenuNavigation->HomeMenu &&
               MenuNavigation->GetCurrentMenu() == MenuNavigation->HomeMenu.Get();
    });
    // A login that ended before the menu opened needs no popup.
    if (!CloudServices::IdentityLoginInProgress()) co_return;
    // Must be set before the handlers are called below, since they return early while it is false.
    _loginInProgress = true;
    const IdentityProvider provider = CloudServices::IdentityLoginProviderBeingProcessed();
    const auto id = CloudServices::IdentityLoginIdentityIDBeingProcessed();
    // A pending switch question takes precedence over an error. With neither, the cloud is still
    // working and the wait popup is shown.
    if (CloudServices::AccountSwitchRequired()) {
        OnAccountSwitchRequired(provider, id);
    } else if (CloudServices::IdentityLoginErrorOccurred()) {
        OnIdentityLoginErrored(provider, id, CloudServices::IdentityLoginErrorCodeOccurred());
    } else {
        ShowCheckingLoginWaitPopup();
    }
}

// Stops login processing first, then removes every subscription made in OnStart, so that no event
// can call into a destroyed controller. An event added there needs its removal here.
void CloudIdentityLoginController::OnDestroy() {
    CloudServices::SetIdentityLoginProcessingAllowed(false);
    auto& events = CloudServices::Events();
    events.OnIdentityLoginStarted.Remove(this);
    events.OnIdentityLoginFinished.Remove(this);
    events.OnIdentityLoginErrored.Remove(this);
    events.OnAccountSwitchRequired.Remove(this);
    events.OnAccountSwitchCompleted.Remove(this);
    events.OnIdentityForcedLogout.Remove(this);
}

void CloudIdentityLoginController::OnIdentityLoginStarted(IdentityProvider provider,
                                                          const std::optional<std::string>& id) {
    Note("OnIdentityLoginStarted", provider, id);
    // The flag may already be set by WaitForHomeMenu or an earlier start, in which case the popup
    // now showing is left alone.
    if (_loginInProgress) return;
    ShowCheckingLoginWaitPopup();
    _loginInProgress = true;
}

void CloudIdentityLoginController::OnIdentityLoginFinished(IdentityProvider provider,
                                                           const std::optional<std::string>& id) {
    Note("OnIdentityLoginFinished", provider, id);
    if (!_loginInProgress) return;
    HidePleaseWaitPopups();
    // Of the event handlers, this is the one that clears the flag. An error or a switch leaves it
    // set, so the events that follow are still handled.
    _loginInProgress = false;
}

void CloudIdentityLoginController::OnIdentityLoginErrored(IdentityProvider provider,
                                                          const std::optional<std::string>& id,
                                                          IdentityLoginErrorCode errorCode) {
    Note("OnIdentityLoginErrored", provider, id);
    if (!_loginInProgress) return;
    // Hidden before the reference check, so the wait popup goes away even when there is no error
    // popup to replace it.
    HidePleaseWaitPopups();
    if (!IdentityLoginErrorPopup || !MenuNavigation) return;
    // The debug text runs provider, id, error code, current user. A provider named Apple without
    // an id gives a text that starts with "AppleID: null".
    IdentityLoginErrorPopup->SetDebugText(NameOf(provider) + "ID: " + IdOrNull(id) + " " +
                                          std::string(Engine::NameOf(errorCode)) + " " +
                                          CurrentUser());
    MenuNavigation->PopupShow(&IdentityLoginErrorPopup->Object());
}

void CloudIdentityLoginController::OnAccountSwitchRequired(IdentityProvider provider,
                                                           const std::optional<std::string>& id) {
    Note("OnAccountSwitchRequired", provider, id);
    if (!_loginInProgress) return;
    // Names the account the switch would lead to: "new user" if one will be created, otherwise the
    // target's user id, or "null" if the user or its id is missing.
    std::string target = "new user";
    if (!CloudServices::AccountSwitchWillCreateNewUser()) {
        const auto user = CloudServices::AccountSwitchCloudUser();
        target = user ? user->UserID().value_or("null") : "null";
    }
    HidePleaseWaitPopups();
    if (!AccountSwitchRequiredPopup || !MenuNavigation) return;
    // The text ends with both sides of the switch, for example "u1 -> u2", or "u1 -> new user".
    AccountSwitchRequiredPopup->SetDebugText(NameOf(provider) + "ID: " + IdOrNull(id) + " " +
                                             CurrentUser() + " -> " + target);
    MenuNavigation->PopupShow(&AccountSwitchRequiredPopup->Object());
}

void CloudIdentityLoginController::OnAccountSwitchSuccessful(IdentityProvider provider,
                                                             const std::optional<std::string>& id) {
    Note("OnAccountSwitchSuccessful", provider, id);
    if (!_loginInProgress) return;
    HidePleaseWaitPopups();
    if (!IdentityLoginAccountSwitchedPopup || !MenuNavigation) return;
    IdentityLoginAccountSwitchedPopup->SetDebugText(NameOf(provider) + "ID: " + IdOrNull(id) + " " +
                                                    CurrentUser());
    MenuNavigation->PopupShow(&IdentityLoginAccountSwitchedPopup->Object());
}

void CloudIdentityLoginController::OnIdentityForcedLogout(IdentityProvider provider,
                                                          const std::optional<std::string>& id) {
    Log::Info("OnIdentityForcedLogout Provider:{} ID:{}", NameOf(provider), id.value_or(""));
    if (!id) return;
    // The provider must be checked before the id, because the test ids are the same strings for
    // both providers. Any id other than the two test ids changes nothing here.
    if (provider == IdentityProvider::Apple) {
        if (*id == AppleTestAccount1ID())
            _appleTestAccount1LoggedIn = false;
        else if (*id == AppleTestAccount2ID())
            _appleTestAccount2LoggedIn = false;
    } else if (provider == IdentityProvider::Facebook) {
        if (*id == FacebookTestAccount1ID())
            _faceBookTestAccount1LoggedIn = false;
        else if (*id == FacebookTestAccount2ID())
            _faceBookTestAccount2LoggedIn = false;
    }
}

void CloudIdentityLoginController::ShowCheckingLoginWaitPopup() {
    if (!IdentityLoginPleaseWaitPopup) return;
    // The content is chosen before the object is activated, so the popup does not appear with the
    // text of its last use.
    IdentityLoginPleaseWaitPopup->SetDisplayCheckingLoginContent();
    IdentityLoginPleaseWaitPopup->Object().SetActive(true);
}

void CloudIdentityLoginController::ShowSwitchingAccountWaitPopup() {
    if (!IdentityLoginPleaseWaitPopup) return;
    IdentityLoginPleaseWaitPopup->SetDisplaySwitchingAccountContent();
    IdentityLoginPleaseWaitPopup->Object().SetActive(true);
}

void CloudIdentityLoginController::HidePleaseWaitPopups() {
    // Both kinds of wait share one object, which is switched on directly and not through
    // MenuNavigation, so this one call ends either of them.
    if (IdentityLoginPleaseWaitPopup) IdentityLoginPleaseWaitPopup->Object().SetActive(false);
}

bool CloudIdentityLoginController::DeleteUserAccount() {
    // dbgFakeDeletion starts out true, so turning on dbgEnabled alone is enough to keep deletions
    // away from the real account.
    return IsFaking() ? FakeDeleteUserAccount() : CloudServices::DeleteUserAccount();
}

bool CloudIdentityLoginController::RecreateUserAccount() {
    return IsFaking() ? FakeCreateUserAccount() : CloudServices::RecreateUserAccount();
}

Controller::UserAccountStatus CloudIdentityLoginController::GetCurrentUserAccountStatus() const {
    // The status must come from the same source as the requests; otherwise the account screen
    // would show the real account while a pretended one is being deleted.
    return IsFaking() ? dbgDummyStatus : CloudServices::CurrentUserAccountStatus();
}

bool CloudIdentityLoginController::HasDeletedUserAccount() const {
    // Only a completed deletion counts: while the status is AccountDeleteInProgress this is still
    // false, and it is false again once re-creation begins.
    return IsFaking() ? dbgDummyStatus == UserAccountStatus::AccountDeleted
                      : CloudServices::UserAccountDeleted();
}

void CloudIdentityLoginController::ReturnToLoginPopup() {
    if (!MenuNavigation) return;
    // Everything is hidden first, so the account screen does not end up on top of the delete
    // steps. This happens even if LoginPopup is unset.
    MenuNavigation->PopupHideAll();
    if (!LoginPopup) return;
    MenuNavigation->PopupShow(&LoginPopup->Object());
    LoginPopup->SetButtonInteractivityBasedOnCloudServices();
}

void CloudIdentityLoginController::ShowLoginPopup() {
    if (!MenuNavigation || !LoginPopup) return;
    // An empty name is taken to mean that no popup is open, so the screen is shown as the first
    // one; otherwise it follows on from the open popup.
    if (MenuNavigation->GetCurrentPopupName().empty())
        MenuNavigation->PopupShow(&LoginPopup->Object());
    else
        MenuNavigation->PopupNavigateForward(&LoginPopup->Object());
    // A screen still closing from its last showing is not enabled afresh.
    LoginPopup->SetButtonInteractivityBasedOnCloudServices();
}

void CloudIdentityLoginController::ShowDeleteAccountPopup() {
    // Goes forward instead of replacing the open popup, which pairs with the PopupNavigateBack
    // call made when the warning is closed.
    if (MenuNavigation && DeleteAccountPopup)
        MenuNavigation->PopupNavigateForward(&DeleteAccountPopup->Object());
}

void CloudIdentityLoginController::ShowConfirmDeletePopup() {
    if (MenuNavigation && ConfirmDeletePopup)
        MenuNavigation->PopupNavigateForward(&ConfirmDeletePopup->Object());
}

void CloudIdentityLoginController::ShowManualDeletePopupIfNeeded() {
    // All four conditions are needed. If any fails, the user goes back to the account screen, so
    // an accepted deletion does not leave the confirm popup open.
    if (dbgEnabled && dbgShowIOSPopup && MenuNavigation && ManualDeletePopup)
        MenuNavigation->PopupNavigateForward(&ManualDeletePopup->Object());
    else
        ReturnToLoginPopup();
}

void CloudIdentityLoginController::ShowDeleteOrCreateAccountError(bool create) {
    if (!DeleteErrorPopup || !MenuNavigation) return;
    // The content is set before the popup is shown; true selects the text for a failed creation,
    // false the one for a failed deletion.
    DeleteErrorPopup->ShowCreateContent(create);
    MenuNavigation->PopupNavigateForward(&DeleteErrorPopup->Object());
}

bool CloudIdentityLoginController::FakeDeleteUserAccount() {
    // Returns before touching the status, so a pretended failure leaves the account as it was and
    // the caller sees false, as with a refused request.
    if (dbgFailAction) return false;
    dbgDummyStatus = UserAccountStatus::AccountDeleteInProgress;
    StartRoutine(FakeStatusRoutine());
    return true;
}

bool CloudIdentityLoginController::FakeCreateUserAccount() {
    if (dbgFailAction) return false;
    dbgDummyStatus = UserAccountStatus::AccountRecreateInProgress;
    StartRoutine(FakeStatusRoutine());
    return true;
}

Engine::Routine CloudIdentityLoginController::FakeStatusRoutine() {
    co_await Engine::WaitForSeconds(kFakeRequestSeconds);
    // The status is read after the wait, not remembered from before, so the routine completes
    // whichever request is current. With a deletion at 0 s and a re-creation at 2 s, the first
    // routine sets AccountRecreated at 5 s, and the second, at 7 s, finds nothing in progress and
    // only refreshes the buttons.
    if (dbgDummyStatus == UserAccountStatus::AccountRecreateInProgress)
        dbgDummyStatus = UserAccountStatus::AccountRecreated;
    else if (dbgDummyStatus == UserAccountStatus::AccountDeleteInProgress)
        dbgDummyStatus = UserAccountStatus::AccountDeleted;
    // The status is a plain field that announces no change, so the account screen has to be told
    // to rebuild its buttons.
    if (LoginPopup) LoginPopup->SetUpUserAccountButtons();
}

// Setting false leaves the other account alone, so both may be signed out, but never both signed
// in.
void CloudIdentityLoginController::SetFaceBookTestAccount1LoggedIn(bool value) {
    _faceBookTestAccount1LoggedIn = value;
    if (value) _faceBookTestAccount2LoggedIn = false;
}
void CloudIdentityLoginController::SetFaceBookTestAccount2LoggedIn(bool value) {
    _faceBookTestAccount2LoggedIn = value;
    if (value) _faceBookTestAccount1LoggedIn = false;
}
// The Apple pair is independent of the Facebook pair, so one test account of each provider can be
// signed in at the same time.
void CloudIdentityLoginController::SetAppleTestAccount1LoggedIn(bool value) {
    _appleTestAccount1LoggedIn = value;
    if (value) _appleTestAccount2LoggedIn = false;
}
void CloudIdentityLoginController::SetAppleTestAccount2LoggedIn(bool value) {
    _appleTestAccount2LoggedIn = value;
    if (value) _appleTestAccount1LoggedIn = false;
}

}  // namespace Online
