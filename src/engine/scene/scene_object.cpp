/*
 * Implements an object's pose, path search and components. The local pose is what is stored; the
 * world pose is a cache, marked stale by any move and recomputed from the parent's when next read.
 * Changes of parent, order or scene go through SceneGraph, which keeps the lists and flags in
 * step. Components are owned here, but the Scheduler is told of each one and brings it to life.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

// Gives the event a type of its own, by which PerApplication can look it up.
struct LayerChanges {
    Event<SceneObject&> event;
};

/// A flattened axis has no inverse; points along it map to 0.
Vector3 DivideWherePossible(Vector3 v, Vector3 scale) {
    // (4, 6, 5) divided by (2, 0, 1) gives (2, 0, 5).
    for (int i = 0; i < 3; ++i) v[i] = scale[i] != 0 ? v[i] / scale[i] : 0;
    return v;
}

}  // namespace

ENGINE_TYPE(SceneObject).Method("SetActive", &SceneObject::SetActive);

Event<SceneObject&>& OnLayerChanged() {
    return PerApplication<LayerChanges>().event;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneGraph& graph = SceneGraph::Get();
    SceneObject& object = graph.NewObject(std::move(name));
    // Until this call the object is in no scene and inactive. Under a prototype's parent it stays
    // so, since it takes over the parent's scene.
    graph.Place(object, parent, parent ? nullptr : &graph.ActiveScene());
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is 0 to 31");
    // The new layer is stored before listeners hear of it. Objects in no scene, such as
    // prototypes, change silently.
    if (std::exchange(_layer, layer) != layer && _scene) OnLayerChanged()(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only the object's own flag changes, and no hook runs until the
    // parent becomes active.
    if (std::exchange(_activeSelf, active) != active) SceneGraph::RefreshActive({this});
}

SceneObject& SceneObject::Root() const {
    return _parent ? _parent->Root() : const_cast<SceneObject&>(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    if (keep == Keep::WorldPose) {
        // Must be read before the move, as it depends on the old parent. For an object at x = 5, a
        // new unrotated parent at x = 2 with scale 2 gives a local x of 1.5. The fields are set
        // directly because Place marks the world pose stale.
        const WorldPose world = World();
        _localPosition = parent ? parent->InverseTransformPoint(world.position) : world.position;
        _localRotation = parent ? Inverse(parent->Rotation()) * world.rotation : world.rotation;
        _localScale = parent ? DivideWherePossible(world.scale, parent->WorldScale()) : world.scale;
    }
    // Without a parent the object becomes a root of the scene it is already in.
    SceneGraph::Get().Place(*this, parent, _scene);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    SceneGraph::Get().Reorder(*this, index);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const bool anyDepth = path.starts_with('/');
    if (anyDepth) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // For "a//c" the step is "a" and the rest "/c", whose leading slash makes the next call search
    // at any depth.
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);

    if (anyDepth) {
        // Only the first descendant of that name is followed: if the rest is not found below it,
        // the result is null.
        const SceneObject* found = FindDescendant(step);
        return found ? found->Find(rest) : nullptr;
    }
    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const SceneObject* child : _children) {
        if (child->_name == step) return child->Find(rest);
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::SurviveSceneLoads() {
    SceneGraph& graph = SceneGraph::Get();
    // The whole root moves, because an object is always in its parent's scene.
    if (_scene && _scene != &graph.Survivors()) graph.Place(Root(), nullptr, &graph.Survivors());
}

// Everything below a stale object is stale too, so Moved stops at objects already marked, and
// repeated moves cost little. RefreshWorld keeps this true by refreshing the parent first.
void SceneObject::MarkWorldStale() {
    _worldIsStale = true;
    for (SceneObject* child : _children) child->Moved();
}

void SceneObject::RefreshWorld() const {
    if (_parent) {
        const WorldPose& above = _parent->World();
        // With an unrotated parent at x = 10 and scale 2, a local x of 1 becomes 12.
        _world.position = above.position + above.rotation * (above.scale * _localPosition);
        _world.rotation = above.rotation * _localRotation;
        _world.scale = above.scale * _localScale;
    } else {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    // Counts refreshes, not moves: several moves between two readings raise it by one.
    ++_world.version;
    _worldIsStale = false;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4 SceneObject::LocalToWorld() const {
    const WorldPose& world = World();
    return ComposeMatrix(world.position, world.rotation, world.scale);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const WorldPose& world = World();
    return world.position + world.rotation * (world.scale * local);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    const WorldPose& world = World();
    // Undoes TransformPoint in reverse order: position, rotation, then scale.
    return DivideWherePossible(Inverse(world.rotation) * (point - world.position), world.scale);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.newTracked)
        throw std::invalid_argument(type.name + " is not a component that can be made");
    auto* component = static_cast<Component*>(type.newTracked());
    // The type table supplies the frame hooks that the template version gets from FrameHooksOf.
    Attach(std::unique_ptr<Component>(component), type.frameHooks);
    return *component;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned frameHooks) {
    Component& attached = *_ownedComponents.emplace_back(std::move(component));
    _components.push_back(&attached);
    Scheduler::Get().Enrol(attached, *this, frameHooks);
    // On an inactive object the component waits until RefreshActive passes it to Reconcile.
    if (_activeInHierarchy) Scheduler::Get().Reconcile(attached);
}

}  // namespace Engine
