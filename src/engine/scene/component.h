#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

class SceneObject;

/// Behaviour attached to a scene object.
///
/// Its life: constructed, and its fields filled from content; `OnCreate` and `OnEnable` inside the
/// call that first makes it active in the hierarchy; `OnStart` once, at the start of a later frame;
/// the updates; `OnDisable`; `OnDestroy`. Its methods work before it was ever active. A hook that
/// throws is logged with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }
    bool HasStarted() const { return _started; }
    /// The order of attachment, for sorting that must not depend on addresses.
    unsigned Serial() const { return _serial; }

    /// Runs the routine up to its first wait, inside this call. It ends when the object is
    /// deactivated or this component is destroyed; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Delayed and repeating calls, in game time. They are routines, and end as routines do.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstDelay, float interval, std::function<void()> call);

    // The hooks. Overrides may be private or protected.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// To every created component on an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The fields were just written through the type table: by loading, copying or an animation.
    /// Also runs on templates, so it should only mark things for refreshing.
    virtual void OnFieldsWritten() {}
    /// To created components: a child of the object came, went or moved; the object or one of its
    /// ancestors got another parent.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Scheduler;

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    unsigned _serial = 0;
    int _scriptOrder = 0;
    unsigned char _frameHooks = 0, _listedFor = 0;
    bool _enabled = true, _created = false, _running = false, _started = false;
    bool _doomed = false, _destroying = false;
};

enum FrameHook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

/// The per-frame hooks that `T` overrides; the others are never called.
template <class T>
constexpr unsigned FrameHooksOf() {
    using Inherited = void (Component::*)();
    return (requires {
               { &T::FixedUpdate } -> std::same_as<Inherited>;
           } ? 0u : kFixedUpdateHook) | (requires {
               { &T::Update } -> std::same_as<Inherited>;
           } ? 0u : kUpdateHook) | (requires {
               { &T::LateUpdate } -> std::same_as<Inherited>;
           } ? 0u : kLateUpdateHook);
}

/// Destroys a component, or an object with everything in it, after this frame's late updates.
/// What has not started by now never will. Null is ignored.
void Destroy(Component* component);
void Destroy(SceneObject* object);
/// The same inside this call. The memory stays until the frame ends, so running code may return.
void DestroyImmediate(Component* component);
void DestroyImmediate(SceneObject* object);

/// `dynamic_cast<T*>(component)`, remembered for each class of component. Searches for a component
/// ask this of every component they pass, and a cast that fails compares the names of the classes
/// it walks; the answer only depends on the component's own class, since a class of component
/// derives from `Component` once.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [known, isNew] = offsets.try_emplace(&typeid(*component), kNotOne);
    auto* bytes = reinterpret_cast<std::byte*>(component);
    if (isNew) {
        T* cast = dynamic_cast<T*>(component);
        if (cast) known->second = reinterpret_cast<std::byte*>(cast) - bytes;
        return cast;
    }
    return known->second == kNotOne ? nullptr : reinterpret_cast<T*>(bytes + known->second);
}

}  // namespace Engine
