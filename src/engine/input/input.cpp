/*
 * Answers what the player is doing from state that SampleFrame refreshes once a frame. SampleFrame
 * samples the devices, hands the finger events to TouchCapture and then works out each named input
 * from its binding. The functions in Input only look up those results, apart from ResetAxes and
 * SetMultiTouchEnabled, which change state.
 */
#include "engine/input/input.h"

#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/devices.h"
#include "engine/input/input_table.h"
#include "engine/input/touch_capture.h"
#include "engine/scene/frame.h"

namespace Engine {

ENGINE_TYPE(InputBinding)
    .Field("Positive", &InputBinding::Positive)
    .Field("Negative", &InputBinding::Negative)
    .Field("Axis", &InputBinding::Axis)
    .Field("InvertAxis", &InputBinding::InvertAxis)
    .Field("Ramp", &InputBinding::Ramp);

ENGINE_TYPE(InputTable, Asset).Field("Inputs", &InputTable::Inputs);

namespace {

struct NamedInput {
    struct Reading {
        float Raw = 0.0f;
        float Smoothed = 0.0f;
        bool IsHeld = false;
        bool WasHeld = false;
    };

    void Sample(const Devices& devices, float elapsed);

    InputBinding Binding;
    float EasedKeys = 0.0f;
    // Kept apart from Now so that it survives ResetAxes: a key held through the reset does not
    // count as a new press on the next frame.
    bool KeysHeld = false;
    Reading Now;
};

// The keys are read through Input::KeyHeld, so the devices must have been sampled for this frame
// already.
void NamedInput::Sample(const Devices& devices, float elapsed) {
    const bool positive = std::ranges::any_of(Binding.Positive, &Input::KeyHeld);
    const bool negative = std::ranges::any_of(Binding.Negative, &Input::KeyHeld);
    // Opposite keys cancel out to 0, though the input still counts as held.
    const float keys = static_cast<float>(positive - negative);
    // Reversing starts from rest instead of easing through it.
    if (keys * EasedKeys < 0.0f) EasedKeys = 0.0f;
    // With a Ramp of 0.25 and a frame of 0.05 seconds, the step is 0.05 / 0.25 = 0.2. A Ramp of 0
    // skips the division and follows the keys at once.
    EasedKeys = Binding.Ramp > 0.0f ? MoveTowards(EasedKeys, keys, elapsed / Binding.Ramp) : keys;

    const float pad =
        Binding.Axis ? devices.Read(*Binding.Axis) * (Binding.InvertAxis ? -1.0f : 1.0f) : 0.0f;
    // The pad has to be strictly further from rest, so a tie goes to the keys.
    const auto stronger = [pad](float value) {
        return std::abs(pad) > std::abs(value) ? pad : value;
    };
    const bool wasHeld = std::exchange(KeysHeld, positive || negative);
    Now = {stronger(keys), stronger(EasedKeys), KeysHeld, wasHeld};
}

// If the table does not load, the map stays empty and every Read throws. The transparent
// comparison lets a string_view be looked up without building a string.
struct NamedInputs : std::map<std::string, NamedInput, std::less<>> {
    NamedInputs() {
        const auto table = Resources::Load<InputTable>("engine/input");
        if (!table) return;
        for (const auto& [name, binding] : table->Inputs) (*this)[name].Binding = binding;
    }
};

const NamedInput::Reading& Read(std::string_view name) {
    const auto& inputs = PerApplication<NamedInputs>();
    const auto found = inputs.find(name);
    if (found == inputs.end())
        throw std::invalid_argument(fmt::format("There is no input \"{}\"", name));
    return found->second.Now;
}

void SampleFrame() {
    Devices& devices = Devices::Instance();
    // This comes first because the touch capture and the named inputs both read what it produces.
    devices.Sample();
    // Gets the events of all fingers, including those that MultiTouch keeps out of
    // Input::TouchEvents.
    PerApplication<TouchCapture>().BeginFrame(devices.Fingers.AllEvents(), Time::gClocks.real);
    for (auto& [name, input] : PerApplication<NamedInputs>())
        input.Sample(devices, Time::UnscaledDelta());
}

const FrameSystem kSample(FramePhase::Input, &SampleFrame);

}  // namespace

namespace Input {

float Axis(std::string_view name) {
    return Read(name).Smoothed;
}
float RawAxis(std::string_view name) {
    return Read(name).Raw;
}
bool Button(std::string_view name) {
    return Read(name).IsHeld;
}
bool HasInput(std::string_view name) {
    return PerApplication<NamedInputs>().contains(name);
}
// Pressing a second key of an input that is already held is not a new press, even if it is the
// opposite one.
bool ButtonDown(std::string_view name) {
    return Read(name).IsHeld && !Read(name).WasHeld;
}
bool ButtonUp(std::string_view name) {
    return !Read(name).IsHeld && Read(name).WasHeld;
}

// The key latches are left alone, so KeyHeld still reports a held key, and the next frame eases it
// in again from 0.
void ResetAxes() {
    for (auto& [name, input] : PerApplication<NamedInputs>()) {
        input.EasedKeys = 0.0f;
        input.Now = {};
    }
}

bool KeyHeld(Key key) {
    return Devices::Instance().KeyLatch(key).IsHeld();
}
bool KeyDown(Key key) {
    return Devices::Instance().KeyLatch(key).WentDown();
}
// The view points into the sampled text, which the next frame replaces; copy it to keep it longer.
std::u32string_view TypedText() {
    return Devices::Instance().Sampled.Typed;
}

std::span<const Touch> Touches() {
    return Devices::Instance().Fingers.Touches();
}
std::span<const Touch> TouchEvents() {
    return Devices::Instance().Fingers.Events();
}
// Takes effect on presses applied from the next sampling on; fingers already listed stay.
void SetMultiTouchEnabled(bool enabled) {
    Devices::Instance().Fingers.MultiTouch = enabled;
}

Vector2 MousePosition() {
    return Devices::Instance().Sampled.Mouse;
}
Vector2 MouseWheel() {
    return Devices::Instance().Sampled.Wheel;
}

std::span<const std::string> JoystickNames() {
    return Devices::Instance().Sampled.PadNames;
}

InputDevice LastUsedDevice() {
    return Devices::Instance().LastUsed;
}

}  // namespace Input
}  // namespace Engine
