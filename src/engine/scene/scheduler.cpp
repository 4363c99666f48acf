/*
 * Takes components through their life: creation, enabling, start, frame updates, disabling and
 * destruction. Enrol ties a component to its object and fixes its place in the order; Reconcile
 * compares what the component should be doing with the flags it carries and calls the hooks that
 * are owed. One that comes to run is queued by Schedule, and RunStarts and RunHook work through
 * those queues. Hooks may enable, disable or destroy other components, so flags are set before the
 * hook they stand for is called, and the queues hold `Ref` handles that are tested before use.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <bit>

#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

void Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

}  // namespace

ENGINE_TYPE(ScriptOrder, Asset).Field("order", &ScriptOrder::order);

// Turns names into type pointers once, so that Enrol can look classes up by pointer. Names without
// a type are left out.
void ScriptOrder::OnLoaded() {
    // Programs that hold only the engine share this file, so the content check is the one to
    // complain of unknown names.
    for (const auto& [name, number] : order) {
        if (const TypeInfo* type = FindType(name)) orderOfType[type] = number;
    }
}

Scheduler& Scheduler::Get() {
    return PerApplication<Scheduler>();
}

void Scheduler::SetUpOnFirstUse() {
    _scriptOrder = Resources::Load<ScriptOrder>("engine/script_order");
}

void Scheduler::Enrol(Component& component, SceneObject& object, unsigned frameHooks) {
    component._object = &object;
    component._serial = ++_nextSerial;
    component._frameHooks = static_cast<unsigned char>(frameHooks);
    if (!_scriptOrder) return;
    // Walks from the component's own class up through its bases, and the nearest listed one wins.
    // With only a base listed at 10, a derived class gets 10 as well; once listed itself at 5, it
    // gets 5.
    for (const TypeInfo* type = Describe(component).type; type; type = type->base) {
        const auto listed = _scriptOrder->orderOfType.find(type);
        if (listed == _scriptOrder->orderOfType.end()) continue;
        component._scriptOrder = listed->second;
        return;
    }
}

// A mark on any object above counts too, so dooming one object covers its whole subtree without
// touching the components in it.
bool Scheduler::IsDoomed(const Component& component) {
    for (const SceneObject* object = component._object; object; object = object->Parent()) {
        if (object->_doomed) return true;
    }
    return component._doomed;
}

void Scheduler::SortByScriptOrder(std::vector<Ref<Component>>& components) {
    // Empty handles must go first, because the sort key is read through the handle.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::ranges::sort(components, {}, [](const Ref<Component>& component) {
        // The serial settles ties in order of enrolment, which makes the result repeatable
        // although the sort is not stable: (0, 7), (-5, 9), (0, 3) become (-5, 9), (0, 3), (0, 7).
        return std::pair(component->_scriptOrder, component->_serial);
    });
}

void Scheduler::Reconcile(Component& component) {
    // Each hook may change any of this again, so nothing is remembered across one.
    const auto isActive = [&] {
        return component._object->IsActiveInHierarchy() && !component._destroying;
    };
    // Creation asks only for an active object; a disabled component is created as well, once.
    if (isActive() && !component._created) {
        component._created = true;
        Call(component, &Component::OnCreate);
    }
    // Disabling a component alone does not stop its routines; an inactive object or destruction
    // does.
    if (!isActive()) component.StopAllRoutines();

    const bool shouldRun = isActive() && component._enabled;
    // Makes repeated calls harmless: if a hook above has already led to a nested Reconcile, the
    // outer one finds nothing left to do.
    if (shouldRun == component._running) return;
    if (shouldRun && !component._started && IsDoomed(component)) return;
    component._running = shouldRun;
    if (shouldRun) Schedule(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Scheduler::Reconcile(std::vector<Ref<Component>> components) {
    SortByScriptOrder(components);
    for (const Ref<Component>& component : components) {
        if (component) Reconcile(*component);
    }
}

void Scheduler::Retire(std::vector<Ref<Component>> components) {
    SortByScriptOrder(components);
    // Held by pointer: from its mark on, a component is destroyed, and the last steps are ours.
    std::vector<Component*> going;
    for (Component* component : components) {
        if (component && !component->_destroying) going.push_back(component);
    }
    // All are marked before any hook runs. A nested Retire then passes over them at the test
    // above, and Reconcile takes each for inactive, which brings on its disable hook.
    for (Component* component : going) component->_destroying = true;
    for (Component* component : going) Reconcile(*component);
    for (Component* component : going) {
        // The disable hooks of the whole group have run by now. A component that was never created
        // gets no destroy hook.
        if (component->_created) Call(*component, &Component::OnDestroy);
        component->MarkDestroyed();
        std::erase(component->_object->_components, component);
    }
}

void Scheduler::Schedule(Component& component) {
    // One that is disabled and enabled again before its start is queued twice; RunStarts passes
    // over the second entry because `_started` is set by then.
    if (!component._started) _waitingToStart.emplace_back(&component);
    for (std::size_t i = 0; i < _hookLists.size(); ++i) {
        const unsigned hook = 1u << i;
        // `_listedFor` remembers which lists hold the component, so that enabling it again before
        // RunHook has dropped it does not list it twice.
        if (!(component._frameHooks & hook) || (component._listedFor & hook)) continue;
        component._listedFor |= hook;
        _hookLists[i].joining.emplace_back(&component);
    }
}

void Scheduler::RunStarts() {
    // Components that come to run during these starts are started in a further round, sorted among
    // themselves.
    while (!_waitingToStart.empty()) {
        std::vector<Ref<Component>> starting = std::exchange(_waitingToStart, {});
        SortByScriptOrder(starting);
        for (Component* component : starting) {
            // One that is not running is dropped here; Schedule queues it again when it next runs,
            // since `_started` is still false.
            if (!component || !component->_running || component->_started || IsDoomed(*component))
                continue;
            component->_started = true;
            Call(*component, &Component::OnStart);
        }
    }
}

void Scheduler::RunHook(FrameHook hook) {
    static constexpr std::array kMethods{&Component::FixedUpdate, &Component::Update,
                                         &Component::LateUpdate};
    // A hook is a single bit and its position is the index: 4 gives 2, the list and the method of
    // LateUpdate.
    const int index = std::countr_zero<unsigned>(hook);
    HookList& list = _hookLists[index];
    // Newcomers wait in `joining`, so a component enabled by a hook never grows the list being
    // walked. It gets its first call when this hook next runs, and sorting is needed only when
    // someone has joined.
    if (!list.joining.empty()) {
        list.listed.insert(list.listed.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        SortByScriptOrder(list.listed);
    }

    bool anyLeft = false;
    for (Component* component : list.listed) {
        if (!component || !component->_running) {
            anyLeft = true;
        } else if (component->_started) {
            // One that has not started stays listed without being called.
            Call(*component, kMethods[index]);
        }
    }
    if (!anyLeft) return;
    std::erase_if(list.listed, [hook](Component* component) {
        // Clearing the bit lets Schedule list the component again when it is next enabled.
        if (component && !component->_running) component->_listedFor &= ~hook;
        return !component || !component->_running;
    });
}

void Scheduler::Notify(const SceneObject& object, void (Component::*hook)()) {
    // Walked by index, with the size read each time, because a hook may change the list and
    // invalidate an iterator. Disabled components are told too.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component._created && !component._destroying) Call(component, hook);
    }
}

}  // namespace Engine
