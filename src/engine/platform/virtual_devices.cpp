/*
 * Turns calls into SDL events and virtual controller states, so that simulated input takes the
 * same path as real input. Fingers, mouse, keys, text and focus are pushed onto SDL's queue and
 * take effect once `Window::PumpEvents` polls them. `Pad` instead attaches a virtual joystick and
 * sets its state, from which SDL makes the events itself. Names are looked up through SDL before
 * anything is sent.
 */
#include "engine/platform/virtual_devices.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/text/unicode.h"

namespace Engine::VirtualDevices {
namespace {

constexpr SDL_TouchID kTouchScreen = 1;

void Require(bool isKnown, const std::string& name) {
    if (!isKnown) throw std::invalid_argument("nothing is called '" + name + "'");
}

// SDL counts y downwards from the top, the engine upwards from the bottom.
Vector2 FromTopLeft(Vector2 point) {
    return {point.x, Screen::Size().y - point.y};
}

}  // namespace

void Finger(int finger, Contact contact, Vector2 point) {
    // SDL gives touches as fractions of the window, not as pixels. On a 1280 by 720 screen the
    // point (320, 180) becomes (320, 540) and then (0.25, 0.75).
    const Vector2 fraction = FromTopLeft(point) / Screen::Size();
    SDL_Event event{};
    event.type = contact == Contact::Press  ? SDL_FINGERDOWN
                 : contact == Contact::Move ? SDL_FINGERMOTION
                                            : SDL_FINGERUP;
    event.tfinger.touchId = kTouchScreen;
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    SDL_PushEvent(&event);
}

void Mouse(Contact contact, Vector2 point) {
    const glm::ivec2 pixel = FromTopLeft(point);
    SDL_Event event{};
    if (contact == Contact::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = pixel.x, .y = pixel.y};
    } else {
        event.button = {.type = contact == Contact::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .button = SDL_BUTTON_LEFT,
                        .x = pixel.x,
                        .y = pixel.y};
    }
    SDL_PushEvent(&event);
}

void SetKey(const std::string& name, bool held) {
    SDL_Event event{};
    event.type = held ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = SDL_GetScancodeFromName(name.c_str());
    // Checked before the push, so an unknown name leaves the queue untouched.
    Require(event.key.keysym.scancode != SDL_SCANCODE_UNKNOWN, name);
    SDL_PushEvent(&event);
}

void Type(const std::string& text) {
    for (const char32_t character : ToUtf32(text)) {
        // One event for each character keeps text of any length within the event's fixed buffer. A
        // character takes at most 4 bytes in UTF-8, and the zeroed event supplies the terminator
        // that `copy` does not write.
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        ToUtf8(std::u32string(1, character)).copy(event.text.text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
}

void SetFocus(bool hasFocus) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = hasFocus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

Pad::Pad() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // It has to be opened, because `SDL_JoystickFromInstanceID` finds only open joysticks.
    if (index < 0 || !SDL_JoystickOpen(index)) throw std::runtime_error(SDL_GetError());
    // Device indices shift as controllers come and go, while the instance id stays, so the id is
    // what is kept.
    _instance = SDL_JoystickGetDeviceInstanceID(index);
    // A raw axis value of 0 is the middle of the range and would read as a trigger pulled halfway.
    SetAxis("lefttrigger", 0);
    SetAxis("righttrigger", 0);
}

Pad::~Pad() {
    SDL_JoystickClose(SDL_JoystickFromInstanceID(_instance));
    // Detaching wants a device index, which may have changed since the constructor, so it is
    // looked up again by id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == _instance) SDL_JoystickDetachVirtual(index);
    }
}

void Pad::SetButton(const std::string& name, bool held) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    Require(button != SDL_CONTROLLER_BUTTON_INVALID, name);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(_instance), button, held);
}

void Pad::SetAxis(const std::string& name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    Require(axis != SDL_CONTROLLER_AXIS_INVALID, name);
    // The hardware's triggers rest at the bottom of a stick's range.
    const bool isTrigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // A trigger at 0 gives -32768 and at 1 gives 32767. A stick is clamped first, so -1 gives
    // -32767 and the result fits in 16 bits.
    const float raw = isTrigger ? Lerp(SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, value)
                                : Clamp(value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX;
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(_instance), axis,
                               static_cast<Sint16>(raw));
}

}  // namespace Engine::VirtualDevices
