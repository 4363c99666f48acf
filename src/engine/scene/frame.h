#pragma once

#include <exception>

namespace Engine {

class Component;

/// The points in a frame at which the engine's modules do their work, in order.
enum class FramePhase {
    Launch,          ///< once, as the application starts
    Input,           ///< before the pending starts
    Physics,         ///< in each fixed step, after `FixedUpdate`
    EarlyAnimation,  ///< before `Update`
    Timelines,       ///< after `Update` and the routines
    Animation,       ///< before `LateUpdate`
    Layout,          ///< after `LateUpdate` and deferred destruction
    Drawing,         ///< before the end-of-frame routines; runs without a window too
    FrameEnd,
};

/// Enters a module in every frame: `const FrameSystem kStep(FramePhase::Physics, &Step);`.
/// Systems of one phase run by rising `order`; give different ones where the order matters.
struct FrameSystem {
    FrameSystem(FramePhase phase, void (*run)(), int order = 0);
};

void LogHookFailure(const Component& component, const std::exception& failure);

/// Calls into game code the way the engine does: an exception is logged with the object's path.
template <class Call>
void Guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogHookFailure(component, failure);
    }
}

}  // namespace Engine
