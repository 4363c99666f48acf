#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/input/key.h"

namespace Engine {

/// A key as the frames see it: every press and every release lasts at least one frame.
class Latch {
public:
    void Report(bool held);
    void Sample();

    bool Reported() const { return _reported; }
    bool IsHeld() const { return _isHeld; }
    bool WentDown() const { return _isHeld && !_wasHeld; }

private:
    bool _reported = false;
    int _changes = 0;  ///< reported, and not yet sampled
    bool _isHeld = false;
    bool _wasHeld = false;
};

/// The keyboard, the mouse, the touch screen and the controllers: what `InputFeed` has reported
/// since the frame began, and what `Input` reads during it.
struct Devices {
    /// The values that are not latched.
    struct Readings {
        std::array<float, kPadAxisCount> PadAxes{};
        Vector2 Mouse{};
        Vector2 Wheel{};
        std::u32string Typed;
        std::vector<std::string> PadNames;
    };

    static Devices& Instance();

    void Sample();
    Latch& KeyLatch(Key key) { return Keys[static_cast<std::size_t>(key)]; }
    float Read(PadAxis axis) const { return Sampled.PadAxes[static_cast<std::size_t>(axis)]; }

    std::array<Latch, kKeyCount> Keys;
    Engine::Fingers Fingers;
    Readings Reported;
    Readings Sampled;
    std::vector<int> PadIds;  ///< beside `Reported.PadNames`
    InputDevice LastUsed = InputDevice::None;

private:
    void NoteLastUsed();
};

}  // namespace Engine
