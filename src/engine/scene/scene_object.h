#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
struct TypeInfo;

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in a scene, with a pose, children and components.
class SceneObject final : public Tracked {
public:
    /// A new, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31; for both physics and cameras.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable hooks inside this call, in script order.
    void SetActive(bool active);

    // Hierarchy.
    /// Null for a template's prototype, which is never active.
    Scene* GetScene() const { return _scene; }
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root() const;
    /// Copy the list before a loop that moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    void SetSiblingIndex(int index);
    /// Follows "a/b/c" down, active or not. ".." goes up, and "a//c" finds c at any depth below a.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Moves this object's root, with all in it, out of the reach of scene loads.
    void SurviveSceneLoads();

    // Pose.
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Moved();
    }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        Moved();
    }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Moved();
    }
    void SetLocalPose(Vector3 position, Quaternion rotation) {
        _localPosition = position;
        SetLocalRotation(rotation);
    }

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales above it; exact unless a turned child has an uneven parent.
    Vector3 WorldScale() const { return World().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 target, Vector3 up = kUp) {
        SetRotation(LookRotation(target - Position(), up));
    }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }
    /// Differs from the last reading if the world pose may have changed since.
    unsigned PoseVersion() const { return World().version; }

    // Components. Searches match derived classes and interfaces, and go depth first in child order.
    const std::vector<Component*>& Components() const { return _components; }

    /// On an active object the creation and enable hooks run inside this call.
    template <class T>
    T& AddComponent() {
        T* component = new T();
        Attach(std::unique_ptr<Component>(component), FrameHooksOf<T>());
        return *component;
    }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* match = ComponentCast<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    /// Looks at this object, active or not, and then below it. `Skip` passes over children whose
    /// own active flag is off, so it also works inside an object that is not active yet.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : _children) {
            if (inactive == Inactive::Skip && !child->_activeSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }
    /// Looks at this object and then above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scheduler;
    friend class SceneGraph;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        unsigned version = 0;
    };

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component, unsigned frameHooks);

    void Moved() {
        if (!_worldIsStale) MarkWorldStale();
    }
    void MarkWorldStale();
    const WorldPose& World() const {
        if (_worldIsStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* match = ComponentCast<T>(component)) found.push_back(match);
        }
    }
    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const SceneObject* child : _children) {
            if (inactive == Inactive::Include || child->_activeSelf)
                child->Collect(found, inactive);
        }
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable WorldPose _world;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true, _activeInHierarchy = false, _doomed = false, _destroying = false;
    int _layer = 0;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    /// Also holds the destroyed ones, which stay readable until the object goes.
    std::vector<std::unique_ptr<Component>> _ownedComponents;
    Scene* _scene = nullptr;
    std::string _name, _tag;
};

/// Raised after an object's layer has changed.
Event<SceneObject&>& OnLayerChanged();

}  // namespace Engine
