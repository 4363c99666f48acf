/*
 * A control that raises an event when it is clicked while interactable.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {

class Button : public Control {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace Engine::UI
