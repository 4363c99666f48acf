#pragma once

#include <cstddef>

namespace Engine {

/// Anything that is either held or not. Keyboard keys are named for their place on a US layout,
/// controller buttons for their place on the pad (`PadA` is the lowest of the four).
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Backquote,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick, PadL1, PadR1,
    PadUp, PadDown, PadLeft, PadRight,
};
// clang-format on
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::PadRight) + 1;

/// Sticks run from -1 to 1, positive to the right and *down*; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr std::size_t kPadAxisCount = 6;

constexpr bool IsPadButton(Key key) {
    return key >= Key::PadA;
}

/// What the user last held: a key, a controller's button or stick, or a finger or the mouse.
enum class InputDevice { None, Keyboard, Pad, Pointer };

}  // namespace Engine
