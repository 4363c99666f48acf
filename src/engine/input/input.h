#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/input/touch.h"

/// What the player is doing. Sampled at the start of a frame and the same for every reader until
/// the next; reading consumes nothing. A press shorter than a frame is held for one frame.
namespace Engine::Input {

/// Named axes and buttons come from content/engine/input.yaml. An unknown name throws.
/// Keys ease `Axis` in and out on unscaled time; both are exactly 0 at rest.
float Axis(std::string_view name);
float RawAxis(std::string_view name);
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
/// Whether the content names this input; the others throw for one that it does not.
bool HasInput(std::string_view name);
bool ButtonUp(std::string_view name);
/// Every named axis and button reads as at rest for the remainder of the frame.
void ResetAxes();

/// A controller's Back button also arrives as `Key::Escape`.
bool KeyHeld(Key key);
bool KeyDown(Key key);
/// The characters typed since the last frame, repeats included; backspace arrives as '\b'.
std::u32string_view TypedText();

/// One entry per finger.
std::span<const Touch> Touches();
/// Everything the fingers did since the last frame, in order: a quick tap is a press and a lift.
std::span<const Touch> TouchEvents();
/// While off, both lists pass over a finger that goes down beside another.
void SetMultiTouchEnabled(bool enabled);

Vector2 MousePosition();
/// Notches turned since the last frame; positive y is away from the user.
Vector2 MouseWheel();

/// The connected controllers, oldest first; empty when there is none.
std::span<const std::string> JoystickNames();

/// The device that last did something, this frame included; `None` until one has.
InputDevice LastUsedDevice();

}  // namespace Engine::Input
