#pragma once

#include "controls/input/control_action.h"
#include "controls/input/physical/physical_controller_remapper.h"

namespace WexmoorGameControls {

/// An entry of a panel that raises one action from something held: a key or a pad's button.
class HeldInputAction : public ButtonAction {
public:
    /// A press that began before the panel was switched on does nothing.
    bool IgnoreCarryOver = false;

    /// With a handler, a reset counts as a release.
    void ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler);

protected:
    struct Reading {
        bool IsPressed;
        bool JustPressed;
        /// Whether the frame of the press already counts as held time.
        bool CountsFirstFrame = true;
    };

    /// A press that begins while a card takes presses does nothing until it is let go. True if a
    /// press began.
    bool Check(Reading reading, float elapsed, ActionButtonPanel* buttonPanel,
               IControlAction& actionHandler, bool initialUpdate, bool cardTakesPress);

private:
    bool CheckTrigger(Trigger triggerType, float previousHeldTime, ActionButtonPanel* buttonPanel,
                      IControlAction& actionHandler) const;

    float _heldTime = 0.0f;
    bool _pressed = false;
    bool _actionTriggered = false;
    bool _ignore = false;
};

/// Reads a named input. Used while no known pad is connected.
class PhysicalButton : public HeldInputAction {
public:
    using InputType = ScriptableControllerMap::ButtonMode;

    std::string InputName;  ///< empty switches the entry off
    InputType ActionInputType = InputType::Button;

    bool CheckButton(float elapsed, ActionButtonPanel* buttonPanel, IControlAction& actionHandler,
                     bool initialUpdate, bool cardTakesPress);

private:
    bool _axisWasPressed = false;
};

/// Reads a button of the connected pad.
class RemappedPhysicalButton : public HeldInputAction {
public:
    ControllerButton InputButton = ControllerButton::A;

    bool CheckButton(float elapsed, ActionButtonPanel* buttonPanel, IControlAction& actionHandler,
                     bool initialUpdate, bool cardTakesPress);
};

}  // namespace WexmoorGameControls
