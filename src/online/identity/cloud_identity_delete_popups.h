#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class TextField;
}  // namespace Engine::UI

namespace Online {

class CloudIdentityLoginController;

// The three steps of deleting an account: a warning, a word typed to confirm, and what came of it.

class CloudIdentityDeleteUserAccountPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;

    void OnPressedContinue();
    void OnPressedClose();
};

class CloudIdentityConfirmDeletePopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;
    Engine::Ref<Engine::UI::Button> ContinueButton;
    Engine::Ref<Engine::UI::TextField> TextEntry;
    /// The term of the word to type.
    std::string VerificationString;
    Engine::Ref<Engine::SceneObject> MessageText;
    /// Moved up while the on-screen keyboard covers the screen's lower part.
    Engine::Ref<Engine::SceneObject> KeyboardMoveItem;
    float DefaultKeyboardMoveAmount = 0;

    void OnPressedContinue();
    void OnPressedClose();
    void OnTextChanged(const std::string& text);

private:
    void OnEnable() override;
    void Update() override;
    void RefreshContinue();

    bool _isKeyboardVisible = false;
};

class CloudIdentityManualDeletePopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;

    void OnPressedClose();
};

/// Says that a deletion, or a new account in place of a deleted one, could not be asked for.
class CloudIdentityDeleteErrorPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginController> IdentityController;
    std::vector<Engine::Ref<Engine::SceneObject>> DeleteContent, CreateContent;

    void ShowCreateContent(bool show);
    void OnPressedClose();
};

}  // namespace Online
