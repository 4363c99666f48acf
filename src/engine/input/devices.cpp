/*
 * Gathers what the feed functions report at any moment and turns it, once a frame, into readings
 * that stay put until the next. Each key passes through its own Latch, contacts through Fingers,
 * and the remaining values are written to Reported and copied to Sampled. Devices::Sample makes
 * that step and then works out LastUsed from the fresh result.
 */
#include "engine/input/devices.h"

#include "engine/core/per_application.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

constexpr float kStickDeadZone = 0.18f;
/// Many sticks never report quite their full travel.
constexpr float kStickFullTravel = 0.95f;
constexpr float kTriggerDeadZone = 0.12f;
// The mouse shares the contact list with real fingers, so a finger reported under this number
// would be taken for the mouse.
constexpr std::int64_t kMouseContact = std::numeric_limits<std::int64_t>::min();

/// The dead zone is round, so that it does not pull a direction towards the axes.
void ShapeStick(float& x, float& y) {
    const Vector2 raw(x, y);
    // A push of 0.565 comes out as (0.565 - 0.18) / (0.95 - 0.18) = 0.5 in the same direction.
    const Vector2 shaped =
        Normalized(raw) * InverseLerp(kStickDeadZone, kStickFullTravel, Length(raw));
    x = shaped.x;
    y = shaped.y;
}

void ReleaseKeys(bool padButtons) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        if (IsPadButton(key) == padButtons) InputFeed::SetKey(key, false);
    }
}

void ReleasePads() {
    ReleaseKeys(true);
    Devices::Instance().Reported.PadAxes = {};
}

}  // namespace

void Latch::Report(bool held) {
    if (std::exchange(_reported, held) == held) return;
    // After a stall, one whole tap is replayed and no more.
    constexpr int kMostChanges = 3;
    // A fourth change takes the count from 3 to 2 instead of 4. Both are even, so flipping _isHeld
    // that many times still ends at _reported.
    _changes += _changes < kMostChanges ? 1 : -1;
}

// Plays back one change per frame. _wasHeld is updated even when nothing changed, which ends
// WentDown after a single frame.
void Latch::Sample() {
    _wasHeld = _isHeld;
    if (_changes == 0) return;
    --_changes;
    _isHeld = !_isHeld;
}

Devices& Devices::Instance() {
    return PerApplication<Devices>();
}

void Devices::Sample() {
    for (Latch& key : Keys) key.Sample();
    Fingers.Sample();
    Sampled = Reported;
    // Wheel and text add up between frames and start from nothing once copied; axes, mouse
    // position and pad names stand until reported anew.
    Reported.Wheel = {};
    Reported.Typed.clear();

    // Only the copy is shaped: shaping Reported would shape a stick that is held still again on
    // every frame. The names follow the order of PadAxis.
    auto& [leftX, leftY, rightX, rightY, leftTrigger, rightTrigger] = Sampled.PadAxes;
    ShapeStick(leftX, leftY);
    ShapeStick(rightX, rightY);
    leftTrigger = InverseLerp(kTriggerDeadZone, 1.0f, leftTrigger);
    rightTrigger = InverseLerp(kTriggerDeadZone, 1.0f, rightTrigger);
    NoteLastUsed();
}

/// A press, a push of a stick or a finger going down: a controller's Back also arrives as Escape,
/// and a stick at rest says nothing, so only what went down this frame counts.
void Devices::NoteLastUsed() {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (!Keys[i].WentDown()) continue;
        const auto key = static_cast<Key>(i);
        if (IsPadButton(key)) {
            LastUsed = InputDevice::Pad;
            // Leaving here lets a pad button win over keys, sticks and fingers of the same frame.
            return;
        }
        if (key != Key::Escape || !KeyLatch(Key::PadBack).WentDown())
            LastUsed = InputDevice::Keyboard;
    }
    if (std::ranges::any_of(Sampled.PadAxes,
                            [](float value) { return value > 0.5f || value < -0.5f; }))
        LastUsed = InputDevice::Pad;
    if (std::ranges::any_of(Fingers.AllEvents(),
                            [](const Touch& touch) { return touch.Phase == TouchPhase::Began; }))
        LastUsed = InputDevice::Pointer;
}

namespace InputFeed {

void SetKey(Key key, bool held) {
    Latch& latch = Devices::Instance().KeyLatch(key);
    // Only a change of PadBack is passed on, so releasing the pads while it is up leaves an Escape
    // held on the keyboard alone. The test must precede Report, which overwrites the state it
    // compares.
    if (key == Key::PadBack && latch.Reported() != held) SetKey(Key::Escape, held);
    latch.Report(held);
}

void Type(std::u32string_view text) {
    Devices::Instance().Reported.Typed += text;
}

void PressFinger(std::int64_t contact, Vector2 position) {
    Devices::Instance().Fingers.Press(contact, position);
}

void MoveFinger(std::int64_t contact, Vector2 position) {
    Devices::Instance().Fingers.Move(contact, position);
}

void LiftFinger(std::int64_t contact) {
    Devices::Instance().Fingers.Lift(contact);
}

void MoveMouse(Vector2 position) {
    Devices::Instance().Reported.Mouse = position;
    // Has no effect while the button is up, since no contact has this number then.
    MoveFinger(kMouseContact, position);
}

void SetMouseButton(bool held) {
    if (held) {
        PressFinger(kMouseContact, Devices::Instance().Reported.Mouse);
    } else {
        LiftFinger(kMouseContact);
    }
}

void TurnWheel(Vector2 notches) {
    Devices::Instance().Reported.Wheel += notches;
}

void ConnectPad(int id, std::string name) {
    // A known id is removed first, so it is never listed twice and moves to the end as the newest.
    DisconnectPad(id);
    Devices& devices = Devices::Instance();
    devices.PadIds.push_back(id);
    devices.Reported.PadNames.push_back(std::move(name));
}

void DisconnectPad(int id) {
    Devices& devices = Devices::Instance();
    const auto found = std::ranges::find(devices.PadIds, id);
    if (found == devices.PadIds.end()) return;
    auto& names = devices.Reported.PadNames;
    // PadIds and PadNames match by index, so the name goes first, while `found` is still valid.
    names.erase(names.begin() + (found - devices.PadIds.begin()));
    devices.PadIds.erase(found);
    ReleasePads();
}

void SetPadAxis(PadAxis axis, float value) {
    Devices::Instance().Reported.PadAxes[static_cast<std::size_t>(axis)] = value;
}

void LoseFocus() {
    Devices::Instance().Fingers.CancelAll();
    ReleaseKeys(false);
    ReleasePads();
}

}  // namespace InputFeed
}  // namespace Engine
