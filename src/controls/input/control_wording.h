#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace WexmoorGameControls {

/// What the user plays with, as the hints name it.
enum class ControlDevice { Touch, Keyboard, Pad };

/// The device that did something last; before anything has, a pad when one is plugged in, the
/// keyboard on a device that has one, else the touch screen. A mouse counts as touch, since it
/// works the buttons on the screen.
ControlDevice CurrentControlDevice();

/// The name of a control on a device, from the term `Controls/Names/<device>/<control>`: Shoot is
/// "K" on the keyboard and the pad's B button on a pad. Empty for a control that the texts do not
/// name.
std::string ControlName(std::string_view control, ControlDevice device);

/// Gives the texts on its object and below it a parameter for every control, so that a hint can
/// say "{Press} {Shoot}", and keeps them to the device in use and the language.
class ControlNames : public Engine::Component {
public:
    /// The controls that the texts may name, each a parameter of that name.
    static constexpr std::string_view kControls[] = {
        "Move",   "Pass",  "Shoot",  "Clear",      "Poke", "Body", "Switch",
        "Sprint", "Chase", "Camera", "PullGoalie", "Skip", "Take", "Resume",
        "Tap",    "Hold",  "Press",  "Steer",      "Save",
    };

private:
    void OnStart() override;
    void Update() override;
    void Fill();

    ControlDevice _device = ControlDevice::Touch;
    std::string _language;
};

/// Puts on the text on its object, or below it, the term that tells how to do a thing on the device
/// in use, and changes it when the user picks up another: "Drag him to his place" by touch, the
/// keys to press on a keyboard or pad.
class ControlTerm : public Engine::Component {
public:
    std::string Touch;
    std::string Keyboard;
    std::string Pad;

private:
    void OnEnable() override;
    void Update() override;
    void Show(ControlDevice device);

    ControlDevice _device = ControlDevice::Touch;
    bool _shown = false;
};

}  // namespace WexmoorGameControls
