/*
 * Drives the popups a user passes through to delete an account, from the warning over the typed
 * word to the outcome. The popups keep no account state: a press is handed to
 * CloudIdentityLoginController, which makes the request and chooses the next popup. The confirm
 * popup unlocks its button only while the typed text matches the translated word. References to
 * other objects may be unset, and each use is guarded by a check.
 */
#include "online/identity/cloud_identity_delete_popups.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "online/identity/cloud_identity_login_controller.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

namespace Online {

ENGINE_TYPE(CloudIdentityDeleteUserAccountPopup, Engine::Component)
    .Field("MenuNavigation", &CloudIdentityDeleteUserAccountPopup::MenuNavigation)
    .Field("IdentityController", &CloudIdentityDeleteUserAccountPopup::IdentityController)
    .Method("OnPressedContinue", &CloudIdentityDeleteUserAccountPopup::OnPressedContinue)
    .Method("OnPressedClose", &CloudIdentityDeleteUserAccountPopup::OnPressedClose);

using Confirm = CloudIdentityConfirmDeletePopup;
// The quoted names are plain strings, so renaming a member leaves its old name here until it is
// changed by hand. OnTextChanged is absent because OnEnable subscribes it in code.
ENGINE_TYPE(CloudIdentityConfirmDeletePopup, Engine::Component)
    .Field("MenuNavigation", &Confirm::MenuNavigation)
    .Field("IdentityController", &Confirm::IdentityController)
    .Field("ContinueButton", &Confirm::ContinueButton)
    .Field("TextEntry", &Confirm::TextEntry)
    .Field("VerificationString", &Confirm::VerificationString)
    .Field("MessageText", &Confirm::MessageText)
    .Field("KeyboardMoveItem", &Confirm::KeyboardMoveItem)
    .Field("DefaultKeyboardMoveAmount", &Confirm::DefaultKeyboardMoveAmount)
    .Method("OnPressedContinue", &Confirm::OnPressedContinue)
    .Method("OnPressedClose", &Confirm::OnPressedClose);

ENGINE_TYPE(CloudIdentityManualDeletePopup, Engine::Component)
    .Field("MenuNavigation", &CloudIdentityManualDeletePopup::MenuNavigation)
    .Field("IdentityController", &CloudIdentityManualDeletePopup::IdentityController)
    .Method("OnPressedClose", &CloudIdentityManualDeletePopup::OnPressedClose);

ENGINE_TYPE(CloudIdentityDeleteErrorPopup, Engine::Component)
    .Field("MenuNavigation", &CloudIdentityDeleteErrorPopup::MenuNavigation)
    .Field("IdentityController", &CloudIdentityDeleteErrorPopup::IdentityController)
    .Field("DeleteContent", &CloudIdentityDeleteErrorPopup::DeleteContent)
    .Field("CreateContent", &CloudIdentityDeleteErrorPopup::CreateContent)
    .Method("OnPressedClose", &CloudIdentityDeleteErrorPopup::OnPressedClose);

namespace {

// Compares byte by byte, so "DELETE" matches "delete", but "delete " with a trailing space does
// not (7 bytes against 6).
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above 127
        // can be negative, hence the cast first.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    };
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

/// Back to the account screen, or else out of the popups altogether.
void Leave(const Engine::Ref<CloudIdentityLoginController>& controller,
           const Engine::Ref<MenuNavigation>& navigation) {
    // ReturnToLoginPopup hides the open popups itself, so navigation is needed only when no
    // controller is set.
    if (controller)
        controller->ReturnToLoginPopup();
    else if (navigation)
        navigation->PopupHideAll();
}

}  // namespace

void CloudIdentityDeleteUserAccountPopup::OnPressedContinue() {
    if (IdentityController) IdentityController->ShowConfirmDeletePopup();
}

void CloudIdentityDeleteUserAccountPopup::OnPressedClose() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void CloudIdentityConfirmDeletePopup::OnEnable() {
    if (TextEntry) {
        // Runs at each enabling, so the old subscription is removed first; otherwise the handler
        // could be registered once per showing.
        TextEntry->OnValueChanged.Remove(this);
        TextEntry->OnValueChanged.Add(this, &Confirm::OnTextChanged);
        TextEntry->SetValue("");
    }
    // Called directly so that the button is right even without a text field, and whether or not
    // SetValue raises the change event.
    RefreshContinue();
}

void CloudIdentityConfirmDeletePopup::Update() {
    // A desktop has no on-screen keyboard to make room for.
    constexpr bool kKeyboardVisible = false;
    // The move below is relative, so it may run only when the visibility changes; repeated every
    // frame it would push the item further and further.
    if (kKeyboardVisible == _isKeyboardVisible) return;
    _isKeyboardVisible = kKeyboardVisible;
    if (auto* item = KeyboardMoveItem ? KeyboardMoveItem->GetComponent<Engine::UI::RectTransform>()
                                      : nullptr) {
        const float amount =
            _isKeyboardVisible ? DefaultKeyboardMoveAmount : -DefaultKeyboardMoveAmount;
        item->Position.y += amount;
    }
}

void CloudIdentityConfirmDeletePopup::OnTextChanged(const std::string& /*text*/) {
    RefreshContinue();
}

void CloudIdentityConfirmDeletePopup::RefreshContinue() {
    if (!ContinueButton) return;
    const std::string typed = TextEntry ? TextEntry->Value() : "";
    // The word is translated at each check, so the user types it in the language in use.
    ContinueButton->Interactable =
        SameIgnoringCase(typed, Engine::Localization::Translate(VerificationString));
}

void CloudIdentityConfirmDeletePopup::OnPressedContinue() {
    if (!IdentityController) return;
    // True means only that the request was accepted, not that the account is gone. False leads to
    // the error popup, where the argument false selects the deletion text.
    if (IdentityController->DeleteUserAccount())
        IdentityController->ShowManualDeletePopupIfNeeded();
    else
        IdentityController->ShowDeleteOrCreateAccountError(false);
}

void CloudIdentityConfirmDeletePopup::OnPressedClose() {
    if (IdentityController) IdentityController->ReturnToLoginPopup();
}

void CloudIdentityManualDeletePopup::OnPressedClose() {
    Leave(IdentityController, MenuNavigation);
}

// Shows one list and hides the other. An object in both lists follows the second loop, so it is
// visible only when show is false.
void CloudIdentityDeleteErrorPopup::ShowCreateContent(bool show) {
    for (const auto& object : CreateContent)
        if (object) object->SetActive(show);
    for (const auto& object : DeleteContent)
        if (object) object->SetActive(!show);
}

void CloudIdentityDeleteErrorPopup::OnPressedClose() {
    Leave(IdentityController, MenuNavigation);
}

}  // namespace Online
