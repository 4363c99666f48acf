/*
 * Turns a held key, axis or pad button into panel actions. CheckButton samples an input into a
 * Reading, then Check works out edges and held time from it and asks CheckTrigger whether the
 * entry's one trigger is due. The state of the press stays in HeldInputAction between calls, so
 * CheckButton has to run once a frame with that frame's elapsed time.
 */
#include "controls/input/physical/physical_button.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"

namespace WexmoorGameControls {

ENGINE_TYPE(HeldInputAction, ButtonAction)
    .Field("IgnoreCarryOver", &HeldInputAction::IgnoreCarryOver);

ENGINE_TYPE(PhysicalButton, HeldInputAction)
    .Field("InputName", &PhysicalButton::InputName)
    .Field("ActionInputType", &PhysicalButton::ActionInputType);

ENGINE_TYPE(RemappedPhysicalButton, HeldInputAction)
    .Field("InputButton", &RemappedPhysicalButton::InputButton);

void HeldInputAction::ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler) {
    // The release is checked before the fields are cleared, because CheckTrigger measures its
    // window against _heldTime. An input still held after a reset looks newly pressed to the next
    // Check, unless IgnoreCarryOver applies.
    if (actionHandler && _pressed)
        CheckTrigger(Trigger::ButtonUp, _heldTime, buttonPanel, *actionHandler);
    _heldTime = 0.0f;
    _pressed = _actionTriggered = _ignore = false;
}

bool HeldInputAction::Check(Reading reading, float elapsed, ActionButtonPanel* buttonPanel,
                            IControlAction& actionHandler, bool initialUpdate,
                            bool cardTakesPress) {
    const bool isIgnoring =
        _ignore || (initialUpdate && IgnoreCarryOver) || (cardTakesPress && reading.JustPressed);
    const bool wasPressed = std::exchange(_pressed, reading.IsPressed);
    const float previousHeldTime = _heldTime;
    if (reading.JustPressed) {
        _actionTriggered = false;
        _heldTime = 0.0f;
    }
    // With frames of 0.02 s a button has been held for 0.02 after the frame of its press, an axis
    // for 0.
    if (_pressed && (reading.CountsFirstFrame || !reading.JustPressed)) _heldTime += elapsed;
    // The frame of the release raises nothing either, because isIgnoring was worked out from the
    // old _ignore.
    _ignore = isIgnoring && _pressed;
    if (isIgnoring) return reading.JustPressed;

    // A ButtonUp entry passes its press with _actionTriggered still false, so it can fire at the
    // release.
    if (!_actionTriggered && _pressed != wasPressed) {
        const Trigger edge = _pressed ? Trigger::ButtonDown : Trigger::ButtonUp;
        _actionTriggered = CheckTrigger(edge, previousHeldTime, buttonPanel, actionHandler);
    }
    if (!_pressed) return reading.JustPressed;
    for (const Trigger held : {Trigger::ButtonHeld, Trigger::ButtonHeldContinuous}) {
        // CheckTrigger runs even after the action was raised, so ButtonHeldContinuous repeats on
        // each frame within its window.
        _actionTriggered |= CheckTrigger(held, previousHeldTime, buttonPanel, actionHandler);
    }
    return reading.JustPressed;
}

bool HeldInputAction::CheckTrigger(Trigger triggerType, float previousHeldTime,
                                   ActionButtonPanel* buttonPanel,
                                   IControlAction& actionHandler) const {
    if (triggerType != ActionTrigger) return false;
    // ButtonHeld is due as the held time passes the minimum, while ButtonUp and
    // ButtonHeldContinuous need the time to lie in the window.
    const bool isDue =
        triggerType == Trigger::ButtonDown ||
        (triggerType == Trigger::ButtonHeld ? MinimumPassedBetween(previousHeldTime, _heldTime)
                                            : WindowContains(_heldTime));
    if (isDue) actionHandler.RaiseAction(buttonPanel, ActionIdentifier);
    return isDue;
}

bool PhysicalButton::CheckButton(float elapsed, ActionButtonPanel* buttonPanel,
                                 IControlAction& actionHandler, bool initialUpdate,
                                 bool cardTakesPress) {
    if (InputName.empty()) return false;
    const bool isPressed = ScriptableControllerMap::IsPressed(InputName, ActionInputType);
    const bool axisWasPressed = std::exchange(_axisWasPressed, isPressed);
    // The press of an axis is found by comparing it with the sample of the last call.
    const Reading reading = ActionInputType == InputType::Button
                                ? Reading{isPressed, Engine::Input::ButtonDown(InputName)}
                                : Reading{isPressed, isPressed && !axisWasPressed, false};
    return Check(reading, elapsed, buttonPanel, actionHandler, initialUpdate, cardTakesPress);
}

bool RemappedPhysicalButton::CheckButton(float elapsed, ActionButtonPanel* buttonPanel,
                                         IControlAction& actionHandler, bool initialUpdate,
                                         bool cardTakesPress) {
    const Reading reading{PhysicalControllerRemapper::GetButton(InputButton),
                          PhysicalControllerRemapper::GetButtonDown(InputButton)};
    return Check(reading, elapsed, buttonPanel, actionHandler, initialUpdate, cardTakesPress);
}

}  // namespace WexmoorGameControls
