#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace WexmoorGameControls {

/// Which named inputs the buttons, sticks and triggers of one kind of pad arrive as.
class ScriptableControllerMap : public Engine::Asset {
public:
    enum class ControllerButton {
        A,
        B,
        X,
        Y,
        DpadLeft,
        DpadRight,
        DpadUp,
        DpadDown,
        L1,
        R1,
        Pause,
        Aux1,
        Aux2
    };
    enum class ButtonMode { Button, NegativeAxis, PositiveAxis };
    enum class ControllerStick { LeftStick, RightStick };
    enum class ControllerTrigger { LeftTrigger, RightTrigger };

    struct ButtonMapping {
        ControllerButton Button = ControllerButton::A;
        std::string InputName;
        ScriptableControllerMap::ButtonMode ButtonMode = ButtonMode::Button;
    };
    struct StickMapping {
        ControllerStick Stick = ControllerStick::LeftStick;
        std::string InputNameHoriz;
        bool InvertHoriz = false;
        std::string InputNameVertical;
        bool InvertVertical = false;
    };
    struct TriggerMapping {
        ControllerTrigger Trigger = ControllerTrigger::LeftTrigger;
        std::string InputName;
        float InputLow = 0.0f;
        float InputHigh = 1.0f;
    };

    std::vector<ButtonMapping> ButtonMappings;
    std::vector<StickMapping> StickMappings;
    std::vector<TriggerMapping> TriggerMappings;

    /// Null when it is not mapped. Of two entries for the same thing the later holds.
    const ButtonMapping* Find(ControllerButton button) const;
    const StickMapping* Find(ControllerStick stick) const;
    const TriggerMapping* Find(ControllerTrigger trigger) const;

    /// Whether a named input is pressed, when it is read in this way.
    static bool IsPressed(const std::string& inputName, ButtonMode mode);
};

}  // namespace WexmoorGameControls
