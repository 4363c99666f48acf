#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/touch.h"

namespace Engine {

/// Turns the contacts that a device reports into the touches of each frame.
class Fingers {
public:
    bool MultiTouch = true;

    void Press(std::int64_t contact, Vector2 position);
    void Move(std::int64_t contact, Vector2 position);
    void Lift(std::int64_t contact);
    void CancelAll();

    /// Begins a frame with what was reported since the last one.
    void Sample();
    /// Every finger's events, whatever `MultiTouch` says.
    std::span<const Touch> AllEvents() const { return _allEvents; }
    std::span<const Touch> Events() const { return _events; }
    std::span<const Touch> Touches() const { return _touches; }

private:
    struct Contact {
        std::int64_t Number;
        Touch Latest;
    };

    void Apply(const Touch& event);

    int _nextFingerId = 0;
    std::vector<Contact> _contacts;
    std::vector<Touch> _reported;
    std::vector<Touch> _allEvents;
    std::vector<Touch> _events;
    std::vector<Touch> _touches;
};

}  // namespace Engine
