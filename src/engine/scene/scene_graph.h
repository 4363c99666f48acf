#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scenes.h"

namespace Engine {

/// Owns the scenes and all objects, and makes every change to their tree.
class SceneGraph {
public:
    static SceneGraph& Get();

    /// A new object. Without a parent it is in no scene and so not active: a template's prototype,
    /// or something still being put together.
    SceneObject& NewObject(std::string name, SceneObject* parent = nullptr);
    /// Moves an object under `parent`, or else to the root of `scene`, keeping its local pose.
    void Place(SceneObject& object, SceneObject* parent, Scene* scene);
    void Reorder(SceneObject& object, int index);
    /// Brings the active flags of these objects and all below them up to date, with the hooks.
    static void RefreshActive(const std::vector<SceneObject*>& objects);

    void DestroyLater(Component& component);
    void DestroyLater(SceneObject& object);
    void DestroyNow(std::vector<SceneObject*> objects);
    void DestroyDoomed();
    /// Releases the memory of destroyed objects. No game code may be on the stack.
    void FreeDestroyed();

    /// A new scene whose roots are the children of `holder`, not yet active.
    Scene& AddScene(std::string name, SceneObject& holder);
    void RemoveScene(Scene& scene);
    /// Everything goes, survivors and prototypes too.
    void Clear();

    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene& Survivors() { return _survivors; }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _active = &scene; }

private:
    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    void Move(SceneObject& object, SceneObject* parent, Scene* scene);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _survivors{"Survivors"};
    Ref<Scene> _active;
    std::vector<SceneObject*> _unplaced;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<SceneObject*> _destroyed;
};

}  // namespace Engine
