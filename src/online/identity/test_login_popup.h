#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Button;
}

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Online {

class CloudIdentityLoginController;

/// Signs in with fixed test identities of both providers, or goes back to the account that a
/// switch left behind, without any provider's dialog. Offered to testers from the debug console.
class CloudIdentityLoginTestLogin : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;
    Engine::Ref<Engine::UI::Button> FacebookLogin1Button, FacebookLogin2Button, AppleLogin1Button,
        AppleLogin2Button, SwitchToOrphanButton;

    void OnFacebookLogin1() { LogIn(false, 1); }
    void OnFacebookLogin2() { LogIn(false, 2); }
    void OnAppleLogin1() { LogIn(true, 1); }
    void OnAppleLogin2() { LogIn(true, 2); }
    void OnSwitchToOrphan();
    void OnClose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshButtons();
    void LogIn(bool apple, int account);

    bool _loginTriggered = false;
};

}  // namespace Online
