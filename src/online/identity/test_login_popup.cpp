/*
 * Lets a tester sign in as one of four fixed test identities, or restart the cloud service with
 * none of them signed in. A debug option shows the popup, and its buttons are usable only while
 * the cloud can take a login. Each action first updates the controller's signed-in marks, then
 * calls the cloud, then leaves the popup. One action is accepted per showing: _loginTriggered
 * blocks the rest until OnEnable clears it.
 */
#include "online/identity/test_login_popup.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/button.h"
#include "online/identity/cloud_identity_login_controller.h"
#include "sdk/core/cloud_services.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

namespace Online {

using Shell::DebugOptions;

using Tolvane::Cloud::CloudServices;
using TestLogin = CloudIdentityLoginTestLogin;

ENGINE_TYPE(CloudIdentityLoginTestLogin, Engine::Component)
    .Field("MenuNavigation", &TestLogin::MenuNavigation)
    .Field("IdentityController", &TestLogin::IdentityController)
    .Field("FacebookLogin1Button", &TestLogin::FacebookLogin1Button)
    .Field("FacebookLogin2Button", &TestLogin::FacebookLogin2Button)
    .Field("AppleLogin1Button", &TestLogin::AppleLogin1Button)
    .Field("AppleLogin2Button", &TestLogin::AppleLogin2Button)
    .Field("SwitchToOrphanButton", &TestLogin::SwitchToOrphanButton)
    .Method("OnFacebookLogin1", &TestLogin::OnFacebookLogin1)
    .Method("OnFacebookLogin2", &TestLogin::OnFacebookLogin2)
    .Method("OnAppleLogin1", &TestLogin::OnAppleLogin1)
    .Method("OnAppleLogin2", &TestLogin::OnAppleLogin2)
    .Method("OnSwitchToOrphan", &TestLogin::OnSwitchToOrphan)
    .Method("OnClose", &TestLogin::OnClose);

namespace {

// Buttons left unassigned are skipped, so a popup may carry only some of them.
void SetUsable(const Engine::Ref<Engine::UI::Button>& button, bool usable) {
    if (button) button->Interactable = usable;
}

const DebugOptions::Registration kTestLogins({
    {.category = "Cloud",
     .name = "Test Logins",
     .sort = 13,
     .press =
         [] {
             // Inactive objects are searched too, because the popup may not be active before it is
             // shown.
             auto* popup = Engine::Scenes::FindComponent<TestLogin>(Engine::Inactive::Include);
             if (popup && popup->MenuNavigation) popup->MenuNavigation->PopupShow(&popup->Object());
         }},
});

}  // namespace

void CloudIdentityLoginTestLogin::OnEnable() {
    _loginTriggered = false;
    // The event reports only changes, so the buttons need this first pass to match the present
    // state.
    RefreshButtons();
    CloudServices::Events().OnSynchroniseStatusChange.Add(
        this, [this](CloudServices::SyncStatus) { RefreshButtons(); });
}

void CloudIdentityLoginTestLogin::OnDisable() {
    // Subscriptions are keyed by this object, so removing it here keeps a hidden popup from
    // refreshing and keeps OnEnable from adding a second handler.
    CloudServices::Events().OnSynchroniseStatusChange.Remove(this);
}

void CloudIdentityLoginTestLogin::RefreshButtons() {
    // All three must hold: the cloud is synchronised, it allows identity logins, and a controller
    // is assigned.
    const bool ready = CloudServices::Synchronised() &&
                       CloudServices::IdentityLoginProcessingAllowed() && IdentityController;
    // May be null. Each use below comes after ready in an && chain, and ready is false without a
    // controller, so the pointer is not followed.
    const CloudIdentityLoginController* controller = IdentityController.Get();
    // An account already marked as signed in cannot be chosen again. With ready true and only the
    // first Facebook account marked, this button goes off while the other three logins stay on.
    SetUsable(FacebookLogin1Button, ready && !controller->FaceBookTestAccount1LoggedIn());
    SetUsable(FacebookLogin2Button, ready && !controller->FaceBookTestAccount2LoggedIn());
    SetUsable(AppleLogin1Button, ready && !controller->AppleTestAccount1LoggedIn());
    SetUsable(AppleLogin2Button, ready && !controller->AppleTestAccount2LoggedIn());
    SetUsable(SwitchToOrphanButton, ready && CloudServices::OrphanedUserAccountExists());
}

// Marks the chosen account, then reports its id to the cloud as a provider login. Account 1
// selects the first test account and any other number the second, so LogIn(true, 2) marks and
// reports the second Apple one. Marks of other accounts are left as they are.
void CloudIdentityLoginTestLogin::LogIn(bool apple, int account) {
    if (_loginTriggered || !IdentityController) return;
    using Provider = CloudServices::IdentityProvider;
    CloudIdentityLoginController& controller = *IdentityController;
    std::string identity;
    if (apple) {
        account == 1 ? controller.SetAppleTestAccount1LoggedIn(true)
                     : controller.SetAppleTestAccount2LoggedIn(true);
        identity = account == 1 ? CloudIdentityLoginController::AppleTestAccount1ID()
                                : CloudIdentityLoginController::AppleTestAccount2ID();
    } else {
        account == 1 ? controller.SetFaceBookTestAccount1LoggedIn(true)
                     : controller.SetFaceBookTestAccount2LoggedIn(true);
        identity = account == 1 ? CloudIdentityLoginController::FacebookTestAccount1ID()
                                : CloudIdentityLoginController::FacebookTestAccount2ID();
    }
    CloudServices::SignalIdentityProviderLogin(apple ? Provider::Apple : Provider::Facebook,
                                               identity, "Wexmoor");
    // Set before navigating back, so a further press while the popup is still up is ignored.
    _loginTriggered = true;
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void CloudIdentityLoginTestLogin::OnSwitchToOrphan() {
    if (_loginTriggered || !IdentityController) return;
    // All four marks are cleared before the service starts, so no test identity still counts as
    // signed in when it does.
    IdentityController->SetFaceBookTestAccount1LoggedIn(false);
    IdentityController->SetFaceBookTestAccount2LoggedIn(false);
    IdentityController->SetAppleTestAccount1LoggedIn(false);
    IdentityController->SetAppleTestAccount2LoggedIn(false);
    CloudServices::ServiceStart(true);
    _loginTriggered = true;
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void CloudIdentityLoginTestLogin::OnClose() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

}  // namespace Online
