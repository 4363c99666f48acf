#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/pointer.h"

namespace Engine::UI {

/// Hands the fingers' events to the interface, at the start of each frame. There is one, and no
/// scene needs to hold it.
class EventSystem {
public:
    /// Null while it is disabled.
    static EventSystem* Current();
    static EventSystem& Instance();

    /// Disabling lets go of every finger without a click.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    /// The object of the frontmost graphic that blocks the pointer there.
    static SceneObject* ObjectAt(Vector2 screenPoint);

    void Dispatch();

private:
    void Press(const Touch& touch);
    void Move(PointerEvent& pointer, Vector2 position);
    static void Release(const PointerEvent& pointer, bool wasLifted);

    bool _enabled = true;
    std::vector<PointerEvent> _pointers;
};

}  // namespace Engine::UI
