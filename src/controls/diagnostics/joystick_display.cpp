/*
 * Shows live controller input as text, in two independent ways. JoystickDisplay reads the pad
 * through the remapper and rewrites its readouts on each update, using one small helper each for
 * buttons, sticks and triggers. JoystickRawDisplay bypasses the remapper and asks the engine for a
 * single input by name, so the two can be compared to see what the mapping changes.
 */
#include "controls/diagnostics/joystick_display.h"

#include "controls/input/physical/physical_controller_remapper.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"

namespace WexmoorGameControls {

using Engine::Format;
using Engine::UI::Text;
using Remapper = PhysicalControllerRemapper;

// Update dereferences JoystickNames every time and the other readouts whenever a pad is connected,
// so the scene has to set all of them.
ENGINE_TYPE(JoystickDisplay, Engine::Component)
    .Field("ButtonA", &JoystickDisplay::ButtonA)
    .Field("ButtonB", &JoystickDisplay::ButtonB)
    .Field("ButtonX", &JoystickDisplay::ButtonX)
    .Field("ButtonY", &JoystickDisplay::ButtonY)
    .Field("ButtonL1", &JoystickDisplay::ButtonL1)
    .Field("ButtonR1", &JoystickDisplay::ButtonR1)
    .Field("ButtonPause", &JoystickDisplay::ButtonPause)
    .Field("ButtonDPadUp", &JoystickDisplay::ButtonDPadUp)
    .Field("ButtonDPadDown", &JoystickDisplay::ButtonDPadDown)
    .Field("ButtonDPadLeft", &JoystickDisplay::ButtonDPadLeft)
    .Field("ButtonDPadRight", &JoystickDisplay::ButtonDPadRight)
    .Field("LeftStick", &JoystickDisplay::LeftStick)
    .Field("RightStick", &JoystickDisplay::RightStick)
    .Field("AnalogL2", &JoystickDisplay::AnalogL2)
    .Field("AnalogR2", &JoystickDisplay::AnalogR2)
    .Field("JoystickNames", &JoystickDisplay::JoystickNames);

ENGINE_TYPE(JoystickRawDisplay, Engine::Component)
    .Field("InputName", &JoystickRawDisplay::InputName)
    .Field("Axis", &JoystickRawDisplay::Axis)
    .Field("LabelText", &JoystickRawDisplay::LabelText, Engine::kRequired)
    .Field("ValueText", &JoystickRawDisplay::ValueText, Engine::kRequired);

namespace {

void SetButtonText(Text& text, ControllerButton button) {
    text.SetValue(Remapper::GetButton(button) ? "On" : "Off");
}

void SetStickText(Text& text, ControllerStick stick) {
    const Engine::Vector2 value = Remapper::GetStick(stick, false, false);
    // Fixed at three decimals, x first: a stick at 0.5 and -1 reads "0.500, -1.000".
    text.SetValue(Format("{0:0.000}, {1:0.000}", value.x, value.y));
}

void SetTriggerText(Text& text, ControllerTrigger trigger) {
    text.SetValue(Format("{0:0.000}", Remapper::GetTrigger(trigger)));
}

}  // namespace

void JoystickDisplay::OnCreate() {
    Engine::Log::Info("Platform: {}", Remapper::PlatformName());
    Engine::Input::ResetAxes();
}

void JoystickDisplay::Update() {
    // Without a pad only this text changes. The early return leaves the other readouts with the
    // values of the last update that had one.
    if (!Remapper::ControllerConnected()) return JoystickNames->SetValue("No Known Joysticks");

    JoystickNames->SetValue(Engine::NameOf(Remapper::DetectedControllerType()));
    SetButtonText(*ButtonA, ControllerButton::A);
    SetButtonText(*ButtonB, ControllerButton::B);
    SetButtonText(*ButtonX, ControllerButton::X);
    SetButtonText(*ButtonY, ControllerButton::Y);
    SetButtonText(*ButtonL1, ControllerButton::L1);
    SetButtonText(*ButtonR1, ControllerButton::R1);
    SetButtonText(*ButtonPause, ControllerButton::Pause);
    SetButtonText(*ButtonDPadUp, ControllerButton::DpadUp);
    SetButtonText(*ButtonDPadDown, ControllerButton::DpadDown);
    SetButtonText(*ButtonDPadLeft, ControllerButton::DpadLeft);
    SetButtonText(*ButtonDPadRight, ControllerButton::DpadRight);
    SetStickText(*LeftStick, ControllerStick::LeftStick);
    SetStickText(*RightStick, ControllerStick::RightStick);
    SetTriggerText(*AnalogL2, ControllerTrigger::LeftTrigger);
    SetTriggerText(*AnalogR2, ControllerTrigger::RightTrigger);
}

void JoystickRawDisplay::OnCreate() {
    // Written once, at creation: a later change of InputName alters which input Update reads, but
    // not this label.
    LabelText->SetValue(InputName);
}

void JoystickRawDisplay::Update() {
    // Axis decides whether the name is looked up among the axes or the buttons, so it must match
    // the kind of input named. A held button counts only in the frame in which it went down.
    ValueText->SetValue(Axis ? Format("{0}", Engine::Input::Axis(InputName))
                             : Format("{0}", Engine::Input::ButtonDown(InputName)));
}

}  // namespace WexmoorGameControls
