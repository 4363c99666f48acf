#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace WexmoorGameControls {
class GameControls;
}

/// Shows the key hints and the keyboard's wording on a device that has one, and colours the hints.
class GameControllerHUD : public Engine::Component {
public:
    struct ControllerText {
        Engine::Ref<Engine::SceneObject> TextControls;  ///< the wording for touch
        Engine::Ref<Engine::SceneObject> KeyboardTextControls;
    };

    Engine::Ref<WexmoorGameControls::GameControls> GameControls;
    std::vector<Engine::Ref<Engine::SceneObject>> IgnoreKeyButton;  ///< branches left uncoloured
    /// Shown by the faceoff, which leaves out the first on a device without a keyboard.
    std::vector<Engine::Ref<Engine::SceneObject>> FaceoffControls;
    std::vector<ControllerText> ControllerTextVariation;

    void SetButtonColor(bool darkTheme);

private:
    void OnStart() override;
    void PrepareForKeyboard(const Engine::SceneObject& parent);

    std::vector<Engine::Ref<Engine::SceneObject>> _keybuttonsComponents;
};
