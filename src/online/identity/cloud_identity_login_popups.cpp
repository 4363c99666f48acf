/*
 * Runs the popups around a sign-in: the wait notice, the message with its continue button and the
 * question whether to switch accounts. The state of a pending switch lives in CloudServices and
 * not here, so the switch popup reads it when it is enabled and checks it again when a button is
 * pressed. Both of its buttons end in Answer, which passes the choice to the cloud, steps back
 * from the popup and lets the identity controller show its wait popup.
 */
#include "online/identity/cloud_identity_login_popups.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "online/cloud/cloud_popups.h"
#include "online/identity/cloud_identity_login_controller.h"
#include "sdk/core/cloud_services.h"
#include "shell/menus/menu_navigation.h"

namespace Online {

using Tolvane::Cloud::CloudServices;

ENGINE_TYPE(CloudIdentityLoginPleaseWait, Engine::Component)
    .Field("MenuNavigation", &CloudIdentityLoginPleaseWait::MenuNavigation)
    .Field("CheckingLoginContent", &CloudIdentityLoginPleaseWait::CheckingLoginContent)
    .Field("SwitchingAccountContent", &CloudIdentityLoginPleaseWait::SwitchingAccountContent)
    .Field("DebugText", &CloudIdentityLoginPleaseWait::DebugText);

ENGINE_TYPE(CloudIdentityLoginMessagePopup, Engine::Component)
    .Field("MenuNavigation", &CloudIdentityLoginMessagePopup::MenuNavigation)
    .Field("DebugText", &CloudIdentityLoginMessagePopup::DebugText)
    .Method("OnPressedContinue", &CloudIdentityLoginMessagePopup::OnPressedContinue);

using Switch = CloudIdentityLoginSwitchAccount;
ENGINE_TYPE(CloudIdentityLoginSwitchAccount, Engine::Component)
    .Field("MenuNavigation", &Switch::MenuNavigation)
    .Field("IdentityController", &Switch::IdentityController)
    .Field("NewUserContent", &Switch::NewUserContent)
    .Field("DifferentUserContent", &Switch::DifferentUserContent)
    .Field("GamerNameInfo", &Switch::GamerNameInfo)
    .Field("DeviceInfo", &Switch::DeviceInfo)
    .Field("LastPlayedInfo", &Switch::LastPlayedInfo)
    .Field("DebugText", &Switch::DebugText)
    .Field("DefaultAccountInfoString", &Switch::DefaultAccountInfoString)
    .Method("OnPressedCancel", &Switch::OnPressedCancel)
    .Method("OnPressedSwitchAccount", &Switch::OnPressedSwitchAccount);

namespace {

void Write(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetValue(value);
}

}  // namespace

// The two contents exclude each other: with both set, one is on and the other off after a call.
void CloudIdentityLoginPleaseWait::Show(bool checking) {
    if (CheckingLoginContent) CheckingLoginContent->SetActive(checking);
    if (SwitchingAccountContent) SwitchingAccountContent->SetActive(!checking);
}

void CloudIdentityLoginPleaseWait::SetDebugText(const std::string& text) {
    Write(DebugText, text);
}

void CloudIdentityLoginMessagePopup::SetDebugText(const std::string& text) {
    Write(DebugText, text);
}

void CloudIdentityLoginMessagePopup::OnPressedContinue() {
    // The error belongs to the cloud service, so closing the popups alone would not dismiss it.
    CloudServices::DismissIdentityLoginError();
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

void CloudIdentityLoginSwitchAccount::SetDebugText(const std::string& text) {
    Write(DebugText, text);
}

void CloudIdentityLoginSwitchAccount::OnEnable() {
    // Enabled with no switch pending, the popup shows the default text in all three places and
    // leaves the two contents as they were.
    if (!CloudServices::AccountSwitchRequired())
        return ShowInfo(DefaultAccountInfoString, DefaultAccountInfoString,
                        DefaultAccountInfoString);
    const bool newUser = CloudServices::AccountSwitchWillCreateNewUser();
    if (NewUserContent) NewUserContent->SetActive(newUser);
    if (DifferentUserContent) DifferentUserContent->SetActive(!newUser);
    // A new account has no name, device or last activity to show, so the three texts are not
    // written.
    if (newUser) return;
    // The cloud may have no record of the other account to show.
    const auto user = CloudServices::AccountSwitchCloudUser();
    if (!user)
        return ShowInfo(DefaultAccountInfoString, DefaultAccountInfoString,
                        DefaultAccountInfoString);
    ShowInfo(ValueOrDefault(user->GamerName(), DefaultAccountInfoString),
             ValueOrDefault(user->DeviceNameLastPlayedOn(), DefaultAccountInfoString),
             GetTimeAgoString(user->LastActivityTime()));
}

void CloudIdentityLoginSwitchAccount::ShowInfo(const std::string& gamerName,
                                               const std::string& device,
                                               const std::string& lastPlayed) {
    Write(GamerNameInfo, gamerName);
    Write(DeviceInfo, device);
    Write(LastPlayedInfo, lastPlayed);
}

void CloudIdentityLoginSwitchAccount::Answer(bool doSwitch) {
    // The need for a switch can pass while the question is open. No answer is then sent and the
    // popups are simply hidden.
    if (!CloudServices::AccountSwitchRequired()) {
        if (MenuNavigation) MenuNavigation->PopupHideAll();
        return;
    }
    CloudServices::ConfirmOrCancelSwitchAccount(doSwitch);
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
    if (IdentityController) IdentityController->ShowSwitchingAccountWaitPopup();
}

// Called from LateUpdate, so once a frame while the popup is enabled. Escape stands for the back
// key and goes the same way as the cancel button, including the check in Answer.
void CloudIdentityLoginSwitchAccount::UpdateAndroidBackButton() {
    if (Engine::Input::KeyDown(Engine::Key::Escape)) OnPressedCancel();
}

}  // namespace Online
