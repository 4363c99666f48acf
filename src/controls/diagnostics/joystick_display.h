#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}

namespace WexmoorGameControls {

/// The controller test screen: the connected pad as its map reads it.
class JoystickDisplay : public Engine::Component {
public:
    using Readout = Engine::Ref<Engine::UI::Text>;

    Readout ButtonA, ButtonB, ButtonX, ButtonY, ButtonL1, ButtonR1, ButtonPause;
    Readout ButtonDPadUp, ButtonDPadDown, ButtonDPadLeft, ButtonDPadRight;
    Readout LeftStick, RightStick, AnalogL2, AnalogR2;
    Readout JoystickNames;

private:
    void OnCreate() override;
    void Update() override;
};

/// One named input as the engine gives it.
class JoystickRawDisplay : public Engine::Component {
public:
    std::string InputName;
    bool Axis = false;  ///< otherwise it shows whether the button went down in this frame
    Engine::Ref<Engine::UI::Text> LabelText;
    Engine::Ref<Engine::UI::Text> ValueText;

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace WexmoorGameControls
