#pragma once

#include <vector>

#include "controls/input/control_wording.h"
#include "engine/scene/component.h"

namespace WexmoorGameControls {

class GameControls;

/// Shows the key hints and the wording for keys while the user plays with the keyboard or a pad,
/// the touch wording while he plays by touch, switching as soon as he changes, and colours the
/// hints. The texts name the controls through `ControlNames`.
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
    /// The faceoff's prompts: the one for keys and pads (the first) or the one for touch.
    void ShowFaceoffControls(bool show);
    bool ShowsKeys() const { return _device != ControlDevice::Touch; }

private:
    void OnStart() override;
    void Update() override;
    void PrepareForKeyboard(const Engine::SceneObject& parent);
    void ShowFor(ControlDevice device);

    std::vector<Engine::Ref<Engine::SceneObject>> _keybuttonsComponents;
    std::vector<Engine::Ref<Engine::SceneObject>> _surrounds;
    ControlDevice _device = ControlDevice::Touch;
    bool _faceoffShown = false;
};

}  // namespace WexmoorGameControls
