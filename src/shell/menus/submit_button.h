#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class Button;
}

/// Lets the main button of a popup answer the keys that go on everywhere else: Return, Space and
/// a pad's A (the input "Submit"), as if it had been clicked.
class SubmitButton : public Engine::Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    Engine::Ref<Engine::UI::Button> _button;
};
