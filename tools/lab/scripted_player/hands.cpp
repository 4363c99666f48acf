/*
 * Turns one stick and at most one button per frame into events on the engine's input feed, for
 * whichever device was chosen. Work compares the wanted button with the held one, so presses and
 * releases are sent only on a change, while the stick is updated on each call. Keys and pad go by
 * fixed bindings; touch and mouse look up the on-screen control's place and steer by dragging from
 * a resting point.
 */
#include "lab/scripted_player/hands.h"

#include "controls/input/touch/virtual_button.h"
#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"

namespace Lab {
namespace {

namespace Feed = Engine::InputFeed;
using Engine::Key;
using Engine::Vector2;

struct Binding {
    Key KeyboardKey;
    Key PadButton;
    const char* OnScreen;
};

/// In the order of `Hands::Button`.
constexpr Binding kBindings[] = {
    {Key::J, Key::PadA, "Pass"},           {Key::K, Key::PadB, "Shoot"},
    {Key::K, Key::PadB, "Poke"},           {Key::L, Key::PadX, "Body"},
    {Key::Space, Key::PadA, "SkipReplay"}, {Key::Return, Key::PadA, "Continue"},
};

// Two ids, so that thumb and finger can be down at once.
constexpr int kThumb = 101;
constexpr int kFinger = 102;
// In heights of the screen.
const Vector2 kThumbRest{0.3f, 0.3f};
constexpr float kThumbTravel = 0.085f;
/// The sine of half the angle between two of the keys' directions.
constexpr float kKeyThreshold = 0.38f;

/// A control of the match's own, or else a button of a screen over it; open ice, where there is
/// no such button.
Vector2 PlaceOf(std::string_view name) {
    for (const auto* button :
         Engine::Scenes::FindComponents<WexmoorGameControls::VirtualButton>()) {
        if (button->Object().Name() == name)
            return Engine::UI::RectTransform::Of(button->Object()).WorldCenter();
    }
    for (const auto* button : Engine::Scenes::FindComponents<Engine::UI::Button>()) {
        if (button->Object().Name() == name && button->IsActiveAndEnabled())
            return Engine::UI::RectTransform::Of(button->Object()).WorldCenter();
    }
    return Engine::Screen::Size() * Vector2(0.6f, 0.5f);
}

}  // namespace

Hands::~Hands() {
    Work({}, std::nullopt);
}

void Hands::Work(Vector2 stick, std::optional<Button> button) {
    // The old button is released before the new one is pressed because some share a key: Shoot and
    // Poke are both K, and the other order would let go of the fresh press.
    if (_held && _held != button) SetButton(*_held, false);
    // With the mouse, a button empties the stick first, which lifts the drag before the pointer
    // moves to the button.
    SetStick(_device == Device::Mouse && button ? Vector2() : stick);
    if (button && _held != button) SetButton(*button, true);
    _held = button;
}

void Hands::SetButton(Button button, bool held) {
    const Binding& binding = kBindings[static_cast<int>(button)];
    switch (_device) {
        case Device::Keys: return Feed::SetKey(binding.KeyboardKey, held);
        case Device::Pad: return Feed::SetKey(binding.PadButton, held);
        case Device::Touch:
            return held ? Feed::PressFinger(kFinger, PlaceOf(binding.OnScreen))
                        : Feed::LiftFinger(kFinger);
        case Device::Mouse:
            if (held) Feed::MoveMouse(PlaceOf(binding.OnScreen));
            return Feed::SetMouseButton(held);
    }
}

void Hands::SetStick(Vector2 stick) {
    if (_device == Device::Keys) {
        // Normalized, so that only the direction counts: (0.3, 0.95) gives W alone, (0.6, 0.8)
        // gives W and D.
        const Vector2 way = Engine::Normalized(stick);
        Feed::SetKey(Key::W, way.y > kKeyThreshold);
        Feed::SetKey(Key::S, way.y < -kKeyThreshold);
        Feed::SetKey(Key::D, way.x > kKeyThreshold);
        Feed::SetKey(Key::A, way.x < -kKeyThreshold);
    } else if (_device == Device::Pad) {
        Feed::SetPadAxis(Engine::PadAxis::LeftX, stick.x);
        Feed::SetPadAxis(Engine::PadAxis::LeftY, -stick.y);
    } else {
        DragThumb(stick);
    }
}

void Hands::DragThumb(Vector2 stick) {
    const bool isMouse = _device == Device::Mouse;
    const bool wasDown = std::exchange(_isThumbDown, stick != Vector2());
    const auto height = static_cast<float>(Engine::Screen::Height());
    if (wasDown != _isThumbDown && isMouse) {
        // The pointer goes to the resting point before the press, so the drag starts there.
        if (_isThumbDown) Feed::MoveMouse(kThumbRest * height);
        Feed::SetMouseButton(_isThumbDown);
    } else if (wasDown != _isThumbDown) {
        _isThumbDown ? Feed::PressFinger(kThumb, kThumbRest * height) : Feed::LiftFinger(kThumb);
    }
    if (!_isThumbDown) return;
    // On a screen 1000 high, a full push up moves the thumb from (300, 300) to (300, 385).
    const Vector2 place = (kThumbRest + stick * kThumbTravel) * height;
    isMouse ? Feed::MoveMouse(place) : Feed::MoveFinger(kThumb, place);
}

}  // namespace Lab
