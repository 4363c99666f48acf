/*
 * Keeps the tree of objects and scenes consistent while hooks run in the middle of changes.
 * `_objects` owns every object by its address, and the tree itself is made of plain pointers. A
 * change first relinks the tree, then updates the active flags, and hands the affected components
 * to the Scheduler last. Destruction has stages: DestroyLater queues, DestroyDoomed empties the
 * queues, DestroyNow retires the components and unlinks the objects, and FreeDestroyed releases
 * the memory.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/per_application.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachInside(SceneObject& object, const Visit& visit) {
    visit(object);
    // By index, since a hook may add or remove children.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        ForEachInside(*object.Children()[i], visit);
}

}  // namespace

SceneGraph& SceneGraph::Get() {
    return PerApplication<SceneGraph>();
}

// The list that holds the object, chosen by its current parent and scene. So an object must be
// erased from its list before those fields change, and added again afterwards.
std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object._parent  ? object._parent->_children
           : object._scene ? object._scene->_roots
                           : _unplaced;
}

SceneObject& SceneGraph::NewObject(std::string name, SceneObject* parent) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    _objects[&object] = std::move(made);
    object._parent = parent;
    object._scene = parent ? parent->_scene : nullptr;
    SiblingsOf(object).push_back(&object);
    return object;
}

// Relinks without calling hooks or touching active flags, which is left to the caller. With a
// parent, the parent's scene overrides `scene`.
void SceneGraph::Move(SceneObject& object, SceneObject* parent, Scene* scene) {
    std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    if (parent) scene = parent->_scene;
    if (scene != object._scene)
        ForEachInside(object, [scene](SceneObject& inner) { inner._scene = scene; });
    SiblingsOf(object).push_back(&object);
    object.Moved();
}

void SceneGraph::Place(SceneObject& object, SceneObject* parent, Scene* scene) {
    if (object._destroying) return;
    if (parent && parent->IsDestroyed()) throw std::logic_error("the new parent is destroyed");
    if (parent && parent->IsInside(object))
        throw std::logic_error("an object cannot be inside itself");
    // A Ref, tested again below, because the hooks in between may destroy the old parent.
    const Ref<SceneObject> oldParent = object._parent;
    Move(object, parent, scene);
    if (oldParent != parent) {
        ForEachInside(object, [](SceneObject& inner) {
            Scheduler::Notify(inner, &Component::OnParentChanged);
        });
    }
    // Only now does a newly made object become active, once it is linked and its pose is marked
    // stale.
    RefreshActive({&object});
    if (oldParent) Scheduler::Notify(*oldParent, &Component::OnChildrenChanged);
    if (parent) Scheduler::Notify(*parent, &Component::OnChildrenChanged);
}

void SceneGraph::Reorder(SceneObject& object, int index) {
    auto& siblings = SiblingsOf(object);
    if (std::erase(siblings, &object) == 0) return;
    // The index counts without the object itself: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // Here -1 means 0, and 99 means the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), &object);
    if (object._parent) Scheduler::Notify(*object._parent, &Component::OnChildrenChanged);
}

void SceneGraph::RefreshActive(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Component>> changed;
    const auto refresh = [&changed](const auto& self, SceneObject& object) -> void {
        const bool placeIsActive =
            object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr;
        const bool active = placeIsActive && object._activeSelf && !object._destroying;
        // Flags below depend on this one, so if it stays the same, the whole branch does. A child
        // that is switched off itself stops the walk here when its parent is switched on.
        if (active == object._activeInHierarchy) return;
        object._activeInHierarchy = active;
        changed.insert(changed.end(), object._components.begin(), object._components.end());
        for (SceneObject* child : object._children) self(self, *child);
    };
    for (SceneObject* object : objects) refresh(refresh, *object);
    // Hooks wait until every flag is set, so none of them sees a half-updated tree.
    if (!changed.empty()) Scheduler::Get().Reconcile(std::move(changed));
}

void SceneGraph::DestroyLater(Component& component) {
    Scheduler::Doom(component);
    _doomedComponents.emplace_back(&component);
}

void SceneGraph::DestroyLater(SceneObject& object) {
    object._doomed = true;
    _doomedObjects.emplace_back(&object);
}

// Takes its own copy of the list, since callers pass a scene's `_roots`, from which the objects
// are erased below.
void SceneGraph::DestroyNow(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](const SceneObject* object) { return object->_destroying; });
    // Hooks may add components or children to what is going; those go too.
    for (;;) {
        std::vector<Ref<Component>> components;
        for (SceneObject* object : objects) {
            ForEachInside(*object, [&components](SceneObject& inner) {
                // Marks each object once, so that a further pass does not retire the same
                // components again.
                if (std::exchange(inner._destroying, true)) return;
                inner._activeInHierarchy = false;
                components.insert(components.end(), inner._components.begin(),
                                  inner._components.end());
            });
        }
        if (components.empty()) break;
        Scheduler::Get().Retire(std::move(components));
    }

    // Unlinking starts only after the components are retired, so their hooks still find parents
    // and siblings in place.
    for (SceneObject* object : objects) {
        // Given both A and its child B, the walk from A has already marked B.
        if (object->IsDestroyed()) continue;
        std::erase(SiblingsOf(*object), object);
        SceneObject* parent = std::exchange(object->_parent, nullptr);
        ForEachInside(*object, [this](SceneObject& inner) {
            inner.MarkDestroyed();
            inner._scene = nullptr;
            _destroyed.push_back(&inner);
        });
        if (parent) Scheduler::Notify(*parent, &Component::OnChildrenChanged);
    }
}

void SceneGraph::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The queue is swapped for an empty one, so hooks can queue more during the loop; the
        // outer loop takes those up.
        for (Component* component : std::exchange(_doomedComponents, {}))
            DestroyImmediate(component);
        for (SceneObject* object : std::exchange(_doomedObjects, {})) DestroyImmediate(object);
    }
}

void SceneGraph::FreeDestroyed() {
    // The locals of stopped routines may still point at their components.
    Scheduler::Get().Routines().Sweep();
    while (!_destroyed.empty()) {
        const std::vector<SceneObject*> going = std::exchange(_destroyed, {});
        // All lists are emptied before the first component is deleted, so a destructor that
        // searches another object in this batch finds nothing rather than a deleted component. The
        // objects themselves go last.
        for (SceneObject* object : going) object->_components.clear();
        for (SceneObject* object : going) object->_ownedComponents.clear();
        for (const SceneObject* object : going) _objects.erase(object);
    }
}

Scene& SceneGraph::AddScene(std::string name, SceneObject& holder) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    while (!holder._children.empty()) Move(*holder._children.front(), nullptr, &scene);
    // The loop above has moved the children out, so they do not go with the holder.
    DestroyNow({&holder});
    return scene;
}

void SceneGraph::RemoveScene(Scene& scene) {
    while (!scene._roots.empty()) DestroyNow(scene._roots);
    std::erase_if(_scenes, [&scene](const auto& other) { return other.get() == &scene; });
}

void SceneGraph::Clear() {
    // Hooks may create objects while things go, and ActiveScene makes a new scene if none is left,
    // so this repeats until both are empty.
    while (!_scenes.empty() || !_survivors._roots.empty()) {
        while (!_scenes.empty()) RemoveScene(*_scenes.back());
        DestroyNow(_survivors._roots);
    }
    DestroyNow(_unplaced);
    FreeDestroyed();
}

Scene& SceneGraph::ActiveScene() {
    if (_active) return *_active;
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.front().get();
    return *_active;
}

}  // namespace Engine
