#include "shell/menus/submit_button.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widgets/button.h"

ENGINE_TYPE(SubmitButton, Engine::Component);

void SubmitButton::OnCreate() {
    _button = Object().GetComponent<Engine::UI::Button>();
}

// After every Update, so that the screen behind the popup, which answers the same press with its
// own main action, still finds the popup open and leaves it alone.
void SubmitButton::LateUpdate() {
    if (_button && _button->IsInteractable() && Engine::UI::EventSystem::Current() &&
        Engine::Input::ButtonDown("Submit")) {
        _button->OnClick();
    }
}
