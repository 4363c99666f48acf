#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

/// One finger, from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position{};
    Vector2 Delta{};  ///< since the previous event
    Vector2 PressPosition{};
    Ref<SceneObject> Pressed;  ///< the object that took the press
    Ref<SceneObject> Dragged;  ///< the object that takes the drag
    bool IsDragging = false;
};

// A component takes pointer events by deriving from these. An event goes to the first object that
// has an enabled handler for it, from the graphic under the finger upwards. The order is: press,
// begin drag, drag, release, click, drop, end drag.

class PressHandler {
public:
    virtual void OnPointerPress(const PointerEvent&) {}
    /// Also sent as soon as another object begins to drag with the finger.
    virtual void OnPointerRelease(const PointerEvent&) {}
    /// The finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag ended over this object.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine::UI
