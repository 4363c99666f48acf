/*
 * Keeps on-screen wording in step with the device the user is playing with. CurrentControlDevice
 * picks the device, and both components compare it each frame with the one they last used.
 * ControlNames puts translated control names into the text parameters of its object, while
 * ControlTerm switches a text between whole terms.
 */
#include "controls/input/control_wording.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/text/text_parameters.h"
#include "engine/ui/text/text.h"
#include "sdk/community/device/capabilities.h"

namespace WexmoorGameControls {

ENGINE_TYPE(ControlNames, Engine::Component);
ENGINE_TYPE(ControlTerm, Engine::Component)
    .Field("Touch", &ControlTerm::Touch)
    .Field("Keyboard", &ControlTerm::Keyboard)
    .Field("Pad", &ControlTerm::Pad);

namespace {

std::string_view DeviceName(ControlDevice device) {
    switch (device) {
        case ControlDevice::Keyboard: return "Keyboard";
        case ControlDevice::Pad: return "Pad";
        case ControlDevice::Touch: break;
    }
    return "Touch";
}

}  // namespace

ControlDevice CurrentControlDevice() {
    switch (Engine::Input::LastUsedDevice()) {
        case Engine::InputDevice::Keyboard: return ControlDevice::Keyboard;
        case Engine::InputDevice::Pad: return ControlDevice::Pad;
        case Engine::InputDevice::Pointer: return ControlDevice::Touch;
        case Engine::InputDevice::None: break;
    }
    // Reached only when no device has been used yet: a connected pad wins, then a keyboard if the
    // platform supports one, then touch.
    if (!Engine::Input::JoystickNames().empty()) return ControlDevice::Pad;
    using Tolvane::Device::Capabilities;
    return Capabilities::SupportsCapability(Capabilities::DeviceCapability::Keyboard)
               ? ControlDevice::Keyboard
               : ControlDevice::Touch;
}

// The device is part of the term, so each control needs an entry per device, such as
// Controls/Names/Pad/ followed by the control.
std::string ControlName(std::string_view control, ControlDevice device) {
    std::string term = "Controls/Names/";
    term.append(DeviceName(device)).append("/").append(control);
    return Engine::Localization::Translate(term);
}

void ControlNames::OnStart() {
    // Set before Fill, which reads it to build the names.
    _device = CurrentControlDevice();
    Fill();
}

void ControlNames::Update() {
    const ControlDevice device = CurrentControlDevice();
    // The language is checked too, because the parameters hold text that is already translated.
    if (device == _device && _language == Engine::Localization::Language()) return;
    _device = device;
    Fill();
}

void ControlNames::Fill() {
    _language = Engine::Localization::Language();
    auto* parameters = Object().GetComponent<Engine::TextParameters>();
    // Added on the first fill if the object has none, and found again by later ones.
    if (!parameters) parameters = &Object().AddComponent<Engine::TextParameters>();
    for (std::string_view control : kControls)
        parameters->Set(control, ControlName(control, _device));
}

void ControlTerm::OnEnable() {
    Show(CurrentControlDevice());
}

void ControlTerm::Update() {
    const ControlDevice device = CurrentControlDevice();
    // Until a text has been found _shown stays false, so Show is tried again each frame.
    if (!_shown || device != _device) Show(device);
}

void ControlTerm::Show(ControlDevice device) {
    auto* text = Object().GetComponentInChildren<Engine::UI::Text>();
    if (!text) return;
    const std::string& term = device == ControlDevice::Keyboard ? Keyboard
                              : device == ControlDevice::Pad    ? Pad
                                                                : Touch;
    // A device without wording of its own gets the touch term.
    text->SetTerm(term.empty() ? Touch : term);
    _device = device;
    _shown = true;
}

}  // namespace WexmoorGameControls
