/*
 * Passes a click on to `OnClick`, unless the button or a group above it forbids interaction.
 */
#include "engine/ui/widgets/button.h"

#include "engine/core/type_table.h"

namespace Engine::UI {

ENGINE_TYPE(Button, Control).Field("OnClick", &Button::OnClick);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}

}  // namespace Engine::UI
