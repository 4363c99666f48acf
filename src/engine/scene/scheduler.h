#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"

namespace Engine {

struct TypeInfo;

/// The order in which classes get their hooks: content/engine/script_order.yaml.
struct ScriptOrder : Asset {
    void OnLoaded() override;

    std::map<std::string, int> order;
    std::map<const TypeInfo*, int> orderOfType;
};

/// Calls the components' hooks, each at its moment and in script order.
class Scheduler {
public:
    static Scheduler& Get();
    void SetUpOnFirstUse();

    /// Readies a component that is being attached to `object`.
    void Enrol(Component& component, SceneObject& object, unsigned frameHooks);
    /// Runs the hooks that are owed after a change of being active, enabled or destroyed.
    void Reconcile(Component& component);
    void Reconcile(std::vector<Ref<Component>> components);
    /// Runs the disable and destroy hooks, in that order, of components that are going together.
    void Retire(std::vector<Ref<Component>> components);

    void RunStarts();
    void RunHook(FrameHook hook);

    RoutineRunner& Routines() { return _routines; }

    static void Doom(Component& component) { component._doomed = true; }
    /// Tells every created component of the object.
    static void Notify(const SceneObject& object, void (Component::*hook)());

private:
    struct HookList {
        std::vector<Ref<Component>> listed, joining;
    };

    static void SortByScriptOrder(std::vector<Ref<Component>>& components);
    static bool IsDoomed(const Component& component);
    void Schedule(Component& component);

    std::shared_ptr<const ScriptOrder> _scriptOrder;
    std::array<HookList, 3> _hookLists;
    std::vector<Ref<Component>> _waitingToStart;
    RoutineRunner _routines;
    unsigned _nextSerial = 0;
};

}  // namespace Engine
