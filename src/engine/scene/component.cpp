/*
 * Turns enabling, routines and destruction into requests to the scheduler and the scene graph.
 * Delayed and repeating calls are small coroutines started like other routines, so stopping the
 * component's routines stops them too.
 */
#include "engine/scene/component.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

// The callable is taken by value so that the coroutine owns it across the wait.
Routine CallLater(float seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> call) {
    // A first delay of 2 and an interval of 0.5 call at about 2, 2.5 and 3 seconds.
    for (float wait = firstDelay;; wait = interval) {
        co_await WaitForSeconds(wait);
        call();
    }
}

}  // namespace

ENGINE_TYPE(Component).Method("SetEnabled", &Component::SetEnabled);

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag is kept, as there is nothing running to bring in line.
    if (_created) Scheduler::Get().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || !_object->IsActiveInHierarchy() || _destroying) return {};
    return Scheduler::Get().Routines().Start(*this, std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return StartRoutine(CallLater(seconds, std::move(call)));
}

RoutineHandle Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
    return StartRoutine(CallRepeatedly(firstDelay, interval, std::move(call)));
}

void Destroy(Component* component) {
    // Once the component is destroyed, a further call does nothing.
    if (component && !component->IsDestroyed()) SceneGraph::Get().DestroyLater(*component);
}

void Destroy(SceneObject* object) {
    if (object && !object->IsDestroyed()) SceneGraph::Get().DestroyLater(*object);
}

void DestroyImmediate(Component* component) {
    if (component) Scheduler::Get().Retire({component});
}

void DestroyImmediate(SceneObject* object) {
    if (object) SceneGraph::Get().DestroyNow({object});
}

}  // namespace Engine
