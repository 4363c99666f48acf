/*
 * Turns SDL events into calls on InputFeed. Handle takes one event at a time and picks the helper
 * for its type; keyboard keys and pad buttons both end in SetKey, while fingers and the mouse pass
 * through ToPixels first. Events that SDL makes up by turning touches into mouse input, or the
 * reverse, are dropped so that one press is not reported twice. The only thing held between events
 * is SDL's open controllers, from AddPad to RemovePad.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/text/unicode.h"

namespace Engine::SdlInput {
namespace {

// Two codes may share a key: both enter keys give Return, and Android's back button acts as
// Escape.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
};

constexpr std::pair<SDL_GameControllerButton, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadL1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadR1},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

// Searches the whole table, and a code that is not in it changes nothing.
template <class Code, std::size_t N>
void SetKeyFrom(const std::pair<Code, Key> (&table)[N], int code, bool held) {
    for (const auto& [known, key] : table) {
        if (known == code) InputFeed::SetKey(key, held);
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool held = event.type == SDL_KEYDOWN;
    // SDL's text events do not include backspace, so it is typed here as a character. Key repeat
    // sends further key-down events, so holding the key goes on deleting.
    if (held && code == SDL_SCANCODE_BACKSPACE) InputFeed::Type(U"\b");
    // The letters and digits are in the same order on both sides.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) {
        // SDL numbers A to Z, then 1 to 9, then 0, without a break, so A gives 0, Z gives 25, 1
        // gives 26 and 0 gives 35. The first 36 values of Key must keep this order.
        InputFeed::SetKey(static_cast<Key>(code - SDL_SCANCODE_A), held);
    }
    SetKeyFrom(kNamedKeys, code, held);
}

/// From fractions of the window, counted from its top left.
Vector2 ToPixels(Vector2 fraction) {
    // SDL counts y downwards and the result counts it upwards: on a 1920 by 1080 screen, (0.25,
    // 0.25) becomes (480, 810).
    return Vector2(fraction.x, 1.0f - fraction.y) * Screen::Size();
}

/// The mouse is reported in the window's points, which on a dense display are not pixels.
void MoveMouse(Uint32 windowId, int x, int y) {
    // If the window is no longer known, the screen's own size stands in, and points are taken as
    // pixels.
    int width = Screen::Width(), height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // The half aims at the middle of a point. In a window 960 points wide on a 1920 pixel screen,
    // x = 0 gives pixel 1, the centre of the two pixels it covers.
    InputFeed::MoveMouse(ToPixels((Vector2(x, y) + 0.5f) / Vector2(width, height)));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Made by SDL from the mouse, which is already handled by its own events.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vector2 position = ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return InputFeed::PressFinger(event.fingerId, position);
    // A lifted finger is moved first, so that it leaves from its final position.
    InputFeed::MoveFinger(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::LiftFinger(event.fingerId);
}

/// SDL gives every controller the same layout, so each goes by the name of a family that the game
/// has a map for, whatever its maker calls it.
const char* FamilyName(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3: return "PLAYSTATION(R)3 Controller";
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return "PS4 Controller";
        case SDL_CONTROLLER_TYPE_XBOXONE: return "Xbox One Controller";
        // Also taken by controllers whose type SDL cannot tell.
        default: return "Xbox 360 Controller";
    }
}

void AddPad(int deviceIndex) {
    // The device index can shift as controllers come and go. The instance id stays the same while
    // one is connected, and is what its removal is reported with.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL sends button and axis events only for an opened controller. One that fails to open is
    // never announced to InputFeed.
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        InputFeed::ConnectPad(id, FamilyName(controller));
    }
}

void RemovePad(SDL_JoystickID id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    InputFeed::DisconnectPad(id);
}

}  // namespace

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(ToUtf32(event.text.text));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEMOTION:
            // Made by SDL from a touch, which HandleFinger reports.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return MoveMouse(event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            // The position goes first, so the press counts where it happened even if no motion
            // event came before it.
            MoveMouse(event.button.windowID, event.button.x, event.button.y);
            return InputFeed::SetMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a step that touchpads and smooth wheels
            // report.
            return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_CONTROLLERDEVICEADDED: return AddPad(event.cdevice.which);
        // Here the event carries the instance id, not a device index as when a controller is
        // added.
        case SDL_CONTROLLERDEVICEREMOVED: return RemovePad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The controller's id is not passed on, so the same button on any pad sets the same
            // key.
            return SetKeyFrom(kPadButtons, event.cbutton.button,
                              event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            // Keeps the cast below within the values of PadAxis, which must follow SDL's axis
            // order.
            if (event.caxis.axis >= kPadAxisCount) return;
            // Full deflection one way, 32767, gives exactly 1; the other way, -32768, gives
            // slightly less than -1.
            return InputFeed::SetPadAxis(static_cast<PadAxis>(event.caxis.axis),
                                         event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::LoseFocus();
            return;
        default: return;
    }
}

}  // namespace Engine::SdlInput
