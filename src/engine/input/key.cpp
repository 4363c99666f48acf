#include "engine/input/key.h"

#include "engine/core/type_table.h"

namespace Engine {

// clang-format off
ENGINE_ENUM(Key).Values({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Digit0", "Return", "Escape", "Backspace", "Tab", "Space", "Delete", "Home", "End",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Backquote",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftStick", "PadRightStick",
    "PadL1", "PadR1", "PadUp", "PadDown", "PadLeft", "PadRight"});
// clang-format on

ENGINE_ENUM(PadAxis).Values({"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"});

}  // namespace Engine
