#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Online {

class CloudIdentityLoginController;

/// Shown while the cloud checks what a sign-in means for the account, or while it switches
/// accounts. The identity controller switches it on and off itself, outside the menu navigation.
class CloudIdentityLoginPleaseWait : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> CheckingLoginContent, SwitchingAccountContent;
    Engine::Ref<Engine::UI::Text> DebugText;

    void SetDisplayCheckingLoginContent() { Show(true); }
    void SetDisplaySwitchingAccountContent() { Show(false); }
    void SetDebugText(const std::string& text);

private:
    void Show(bool checking);
};

/// The sign-in's error popup, and the popup that says the account was switched.
class CloudIdentityLoginMessagePopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::UI::Text> DebugText;

    void SetDebugText(const std::string& text);
    void OnPressedContinue();
};

/// Asks whether to leave this account for the one that the identity belongs to, or for a new one.
class CloudIdentityLoginSwitchAccount : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;
    Engine::Ref<Engine::SceneObject> NewUserContent, DifferentUserContent;
    Engine::Ref<Engine::UI::Text> GamerNameInfo, DeviceInfo, LastPlayedInfo, DebugText;
    std::string DefaultAccountInfoString = "unknown";

    void SetDebugText(const std::string& text);
    void OnPressedCancel() { Answer(false); }
    void OnPressedSwitchAccount() { Answer(true); }
    /// The back key cancels, as on a phone whose back button is pressed.
    void UpdateAndroidBackButton();

private:
    void OnEnable() override;
    void LateUpdate() override { UpdateAndroidBackButton(); }
    void Answer(bool doSwitch);
    void ShowInfo(const std::string& gamerName, const std::string& device,
                  const std::string& lastPlayed);
};

}  // namespace Online
