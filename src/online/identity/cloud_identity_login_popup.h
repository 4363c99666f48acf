#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "online/identity/apple_sign_in_manager.h"
#include "sdk/core/cloud_services.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Online {

class CloudIdentityLoginController;

/// The account screen: the sign-in buttons of both providers in the state that the providers and
/// the cloud allow, a way back to an account left behind by a switch, the account's id, club and
/// age, and the buttons that delete the account or make a new one in place of a deleted one.
class CloudIdentityLoginPopup : public Engine::Component {
public:
    using CloudServices = Tolvane::Cloud::CloudServices;

    /// One button and its two looks.
    struct ButtonSetup {
        Engine::Ref<Engine::UI::Button> Button;
        std::vector<Engine::Ref<Engine::SceneObject>> EnabledObjects, DisabledObjects;
        Engine::Ref<Engine::UI::Text> EnabledText, DisabledText;
        std::string SignInString, SignedInString, DisabledString;  ///< terms
        bool CanSignOut = false;

        void Show(bool enabled) const;
        void ShowDisabled() const;
        void ShowSignIn() const;
        void ShowSignInProgress() const;
        void ShowSignOut() const;
        void SetVisible(bool visible) const;
    };

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;
    ButtonSetup FacebookLoginButton, AppleLoginButton, SwitchToOrphanButton;
    Engine::Ref<Engine::SceneObject> AccountContainer;
    Engine::Ref<Engine::UI::Text> TeamName, CreatedTime, AccountName, DeletedAccountText;
    Engine::Ref<Engine::UI::Button> DeleteAccountButton, CreateAccountButton;
    std::string PrivacyPolicyURL = "https://wexmoor.example/privacy";

    void SetButtonInteractivityBasedOnCloudServices();
    void SetUpUserAccountButtons();
    static std::string GetDaysAgoString(int days);

    void OnPressedClose();
    void OpenPrivacyLink();
    void OnFacebookLogin();
    void OnAppleSignInLogin();
    void OnSwitchToOrphan();
    void OnDeleteAccount();

private:
    void OnCreate() override;
    void OnEnable() override { SetButtonInteractivityBasedOnCloudServices(); }
    void OnDestroy() override;
    void OnCloudStateChanged(CloudServices::SyncStatus status);
    void FacebookLoginSucceeded(const std::string& id);
    void AppleSignInStateChange(AppleSignInManager::State state);
    void UserAccountStatusChanged(CloudServices::UserAccountStatus status,
                                  const std::optional<std::string>& userID);
    void RefreshAndGoBack();
};

}  // namespace Online
