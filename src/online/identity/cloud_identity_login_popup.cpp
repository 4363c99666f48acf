/*
 * Keeps the account screen's buttons and texts in step with the cloud service, the two sign-in
 * managers and the identity controller. No account state is stored here: OnEnable, the event
 * handlers and some button handlers call SetButtonInteractivityBasedOnCloudServices, which reads
 * the current state afresh and ends in SetUpUserAccountButtons. ButtonSetup then turns each state
 * into one of two looks. The event handlers are attached in OnCreate and detached in OnDestroy, so
 * they can also run while the screen is hidden.
 */
#include "online/identity/cloud_identity_login_popup.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "online/identity/cloud_identity_login_controller.h"
#include "online/identity/facebook_manager.h"
#include "sdk/community/device/reachability.h"
#include "shell/link_opener.h"
#include "shell/menus/menu_club.h"
#include "shell/menus/menu_navigation.h"

using Shell::LinkOpener;

namespace Online {

using Popup = CloudIdentityLoginPopup;
using Setup = CloudIdentityLoginPopup::ButtonSetup;
using Status = Tolvane::Cloud::CloudServices::UserAccountStatus;
using SyncStatus = Tolvane::Cloud::CloudServices::SyncStatus;

ENGINE_TYPE(CloudIdentityLoginPopup::ButtonSetup)
    .Field("Button", &Setup::Button)
    .Field("EnabledObjects", &Setup::EnabledObjects)
    .Field("EnabledText", &Setup::EnabledText)
    .Field("DisabledObjects", &Setup::DisabledObjects)
    .Field("DisabledText", &Setup::DisabledText)
    .Field("SignInString", &Setup::SignInString)
    .Field("SignedInString", &Setup::SignedInString)
    .Field("DisabledString", &Setup::DisabledString)
    .Field("CanSignOut", &Setup::CanSignOut);

ENGINE_TYPE(CloudIdentityLoginPopup, Engine::Component)
    .Field("MenuNavigation", &Popup::MenuNavigation)
    .Field("IdentityController", &Popup::IdentityController)
    .Field("FacebookLoginButton", &Popup::FacebookLoginButton)
    .Field("AppleLoginButton", &Popup::AppleLoginButton)
    .Field("SwitchToOrphanButton", &Popup::SwitchToOrphanButton)
    .Field("AccountContainer", &Popup::AccountContainer)
    .Field("TeamName", &Popup::TeamName)
    .Field("CreatedTime", &Popup::CreatedTime)
    .Field("AccountName", &Popup::AccountName)
    .Field("DeletedAccountText", &Popup::DeletedAccountText)
    .Field("DeleteAccountButton", &Popup::DeleteAccountButton)
    .Field("CreateAccountButton", &Popup::CreateAccountButton)
    .Field("PrivacyPolicyURL", &Popup::PrivacyPolicyURL)
    .Method("OnPressedClose", &Popup::OnPressedClose)
    .Method("OpenPrivacyLink", &Popup::OpenPrivacyLink);

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For components: switches the whole object that carries the component. For a SceneObject
// reference the overload above wins, as a plain function beats an equally good template.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->Object().SetActive(active);
}

void SetTerm(const Engine::Ref<Engine::UI::Text>& text, const std::string& term) {
    if (text) text->SetTerm(term);
}

}  // namespace

// The lists are applied in turn, so an object found in both ends up following DisabledObjects:
// Show(true) turns it on and then off again.
void Setup::Show(bool enabled) const {
    for (const auto& object : EnabledObjects) SetActive(object, enabled);
    for (const auto& object : DisabledObjects) SetActive(object, !enabled);
    SetActive(EnabledText, enabled);
    SetActive(DisabledText, !enabled);
}

void Setup::ShowDisabled() const {
    if (Button) Button->Interactable = false;
    SetTerm(DisabledText, DisabledString);
    Show(false);
}

void Setup::ShowSignIn() const {
    if (Button) Button->Interactable = true;
    SetTerm(EnabledText, SignInString);
    Show(true);
}

void Setup::ShowSignInProgress() const {
    if (Button) Button->Interactable = false;
    SetTerm(EnabledText, SignInString);
    Show(false);
}

// With CanSignOut off, a signed-in account shows the signed-in wording in the disabled look, on a
// button that cannot be pressed.
void Setup::ShowSignOut() const {
    if (CanSignOut) {
        if (Button) Button->Interactable = true;
        SetTerm(EnabledText, SignedInString);
        Show(true);
    } else {
        if (Button) Button->Interactable = false;
        SetTerm(DisabledText, SignedInString);
        Show(false);
    }
}

void Setup::SetVisible(bool visible) const {
    SetActive(Button, visible);
}

void CloudIdentityLoginPopup::OnCreate() {
    CloudServices::Events().OnSynchroniseStatusChange.Add(this, &Popup::OnCloudStateChanged);
    FacebookManager::LoginSucceededEvent().Add(this, &Popup::FacebookLoginSucceeded);
    AppleSignInManager::Instance().OnStateChange.Add(this, &Popup::AppleSignInStateChange);
    CloudServices::Events().OnUserAccountStatusUpdate.Add(this, &Popup::UserAccountStatusChanged);
    if (FacebookLoginButton.Button)
        FacebookLoginButton.Button->OnClick.Add(this, [this] { OnFacebookLogin(); });
    if (AppleLoginButton.Button)
        AppleLoginButton.Button->OnClick.Add(this, [this] { OnAppleSignInLogin(); });
    if (SwitchToOrphanButton.Button)
        SwitchToOrphanButton.Button->OnClick.Add(this, [this] { OnSwitchToOrphan(); });
    // Both buttons share one handler: OnDeleteAccount asks the controller whether the account is
    // deleted and then either recreates it or opens the delete popup.
    if (DeleteAccountButton) DeleteAccountButton->OnClick.Add(this, [this] { OnDeleteAccount(); });
    if (CreateAccountButton) CreateAccountButton->OnClick.Add(this, [this] { OnDeleteAccount(); });
    // This game offers the phone maker's sign-in only where the cloud asks for it.
    AppleLoginButton.SetVisible(false);
}

void CloudIdentityLoginPopup::OnDestroy() {
    CloudServices::Events().OnSynchroniseStatusChange.Remove(this);
    FacebookManager::LoginSucceededEvent().Remove(this);
    if (AppleSignInManager::Exists()) AppleSignInManager::Instance().OnStateChange.Remove(this);
    CloudServices::Events().OnUserAccountStatusUpdate.Remove(this);
}

void CloudIdentityLoginPopup::SetButtonInteractivityBasedOnCloudServices() {
    if (CloudServices::Synchronised() && CloudServices::IdentityLoginProcessingAllowed()) {
        const FacebookManager* facebook = FacebookManager::Instance();
        if (facebook && facebook->IsLoggedIn())
            FacebookLoginButton.ShowSignOut();
        else
            FacebookLoginButton.ShowSignIn();
        switch (AppleSignInManager::Instance().CurrentState()) {
            case AppleSignInManager::State::NotSupported: AppleLoginButton.ShowDisabled(); break;
            case AppleSignInManager::State::NotLoggedIn: AppleLoginButton.ShowSignIn(); break;
            case AppleSignInManager::State::LoggedIn: AppleLoginButton.ShowSignOut(); break;
            case AppleSignInManager::State::LoginInProgress:
                AppleLoginButton.ShowSignInProgress();
                break;
        }
        const bool orphan = CloudServices::OrphanedUserAccountExists();
        if (orphan) SwitchToOrphanButton.ShowSignIn();
        SwitchToOrphanButton.SetVisible(orphan);
    } else {
        FacebookLoginButton.ShowDisabled();
        AppleLoginButton.ShowDisabled();
        SwitchToOrphanButton.SetVisible(false);
    }
    // Runs in both cases, since the account section makes its own checks and must still offer a
    // new account when the cloud is unsynchronised because the old one was deleted.
    SetUpUserAccountButtons();
}

void CloudIdentityLoginPopup::SetUpUserAccountButtons() {
    const bool debug = IdentityController && IdentityController->dbgEnabled;
    const bool deleted = IdentityController && IdentityController->HasDeletedUserAccount();
    // An unsynchronised cloud normally counts as unreachable. UserAccountDeleted is the exception:
    // without it, an account in that status would not get as far as the switch below, and the
    // create button would stay hidden.
    const bool unreachable =
        (!CloudServices::Synchronised() &&
         CloudServices::SynchroniseStatus() != SyncStatus::UserAccountDeleted) ||
        !CloudServices::IdentityLoginProcessingAllowed() ||
        !Tolvane::Networking::Reachability::IsReachable();

    // S: the account can be managed here; Del: deletion may be offered; I: the account buttons
    // work; C: the account is deleted or on its way.
    bool s = true, del = false, i = false, c = false;
    // The ordinary player's case, with no debug flag and no deleted account: s is false, so both
    // account buttons are hidden while the account name and the days since install are shown.
    if (!debug && !deleted) {
        s = false;
    } else if (unreachable) {
        // With the debug flag the delete button is still visible here, but it cannot be pressed,
        // because i stays false.
        del = debug;
    } else {
        const Status status = IdentityController ? IdentityController->GetCurrentUserAccountStatus()
                                                 : CloudServices::CurrentUserAccountStatus();
        // States in progress leave i false, so a second request cannot be started from the
        // buttons. A failed deletion is treated like a normal account and a failed recreation like
        // a deleted one, which leaves room for another try. Example: AccountDeleted without the
        // debug flag gives s, i and c true and del false, so the create button is shown and can be
        // pressed, the delete button and account name are hidden, the deleted text is on and
        // CreatedTime reads "-".
        switch (status) {
            case Status::AccountRecreateInProgress: del = debug; break;
            case Status::Normal:
            case Status::AccountDeleteFailed:
            case Status::AccountRecreated:
                del = debug;
                i = true;
                break;
            case Status::AccountDeleteInProgress: c = true; break;
            case Status::AccountDeleted:
            case Status::AccountRecreateFailed:
                i = true;
                c = true;
                break;
            default: break;
        }
    }

    SetActive(DeleteAccountButton, s && del);
    if (DeleteAccountButton) DeleteAccountButton->Interactable = i;
    SetActive(CreateAccountButton, s && c);
    if (CreateAccountButton) CreateAccountButton->Interactable = i;
    if (AccountName) AccountName->SetValue(CloudServices::DisplayUID().value_or(""));
    if (TeamName) TeamName->SetValue(Shell::MenuClub::Answer().Name());
    if (CreatedTime)
        CreatedTime->SetValue(!s || del ? GetDaysAgoString(CloudServices::DaysSinceInstall())
                                        : "-");
    SetActive(AccountName, !s || (i && del));
    SetActive(DeletedAccountText, c && i);
}

// Only 1 takes the singular term; 0 and 5 both go through "Generic/DaysAgo", where the "0" is the
// placeholder's key and not a number of days.
std::string CloudIdentityLoginPopup::GetDaysAgoString(int days) {
    using Engine::Localization::Translate;
    return days == 1 ? Translate("Generic/1DayAgo")
                     : Translate("Generic/DaysAgo", {{"0", std::to_string(days)}});
}

void CloudIdentityLoginPopup::OnPressedClose() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void CloudIdentityLoginPopup::OpenPrivacyLink() {
    LinkOpener::OpenLink(PrivacyPolicyURL);
}

// One button signs in or out, by the current state. A sign-in finishes later and comes back
// through FacebookLoginSucceeded, whereas Logout is done when it returns and raises no event of
// the manager, so the refresh must happen here.
void CloudIdentityLoginPopup::OnFacebookLogin() {
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook) return;
    if (!facebook->IsLoggedIn()) {
        facebook->LoginDefaultPermissions();
        return;
    }
    facebook->Logout();
    SetButtonInteractivityBasedOnCloudServices();
}

void CloudIdentityLoginPopup::OnAppleSignInLogin() {
    Engine::Log::Info("Apple Sign In Button Pressed ");
    AppleSignInManager::Instance().StartUserInitiatedLogin();
}

void CloudIdentityLoginPopup::OnSwitchToOrphan() {
    CloudServices::ServiceStart(true);
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

// The controller's state picks the action, not the button pressed. An account that is not deleted
// can be deleted from here only with the debug flag; otherwise the press does nothing.
void CloudIdentityLoginPopup::OnDeleteAccount() {
    if (!IdentityController) return;
    if (IdentityController->HasDeletedUserAccount()) {
        if (IdentityController->RecreateUserAccount())
            SetButtonInteractivityBasedOnCloudServices();
        else
            IdentityController->ShowDeleteOrCreateAccountError(true);
    } else if (IdentityController->dbgEnabled) {
        IdentityController->ShowDeleteAccountPopup();
    }
}

void CloudIdentityLoginPopup::OnCloudStateChanged(SyncStatus /*status*/) {
    SetButtonInteractivityBasedOnCloudServices();
}

void CloudIdentityLoginPopup::FacebookLoginSucceeded(const std::string& /*id*/) {
    RefreshAndGoBack();
}

void CloudIdentityLoginPopup::AppleSignInStateChange(AppleSignInManager::State /*state*/) {
    RefreshAndGoBack();
}

void CloudIdentityLoginPopup::RefreshAndGoBack() {
    SetButtonInteractivityBasedOnCloudServices();
    // A sign-in can be reported while this popup is hidden, for instance when the Facebook manager
    // finds a session at start-up. Going back then could close a popup that has nothing to do with
    // it.
    if (MenuNavigation && Object().IsActiveInHierarchy()) MenuNavigation->PopupNavigateBack(true);
}

void CloudIdentityLoginPopup::UserAccountStatusChanged(Status status,
                                                       const std::optional<std::string>&) {
    SetButtonInteractivityBasedOnCloudServices();
    // The other statuses need only the refresh; a recreated account also has its gamer name set,
    // from the club's name.
    if (status == Status::AccountRecreated)
        CloudServices::SetGamerName(Shell::MenuClub::Answer().Name());
}

}  // namespace Online
