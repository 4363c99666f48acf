#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Scene : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    /// The last part of its resource name: "FrontEnd".
    const std::string& Name() const { return _name; }
    /// Active or not.
    const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
    friend class SceneGraph;

    std::string _name;
    std::vector<SceneObject*> _roots;
};

enum class LoadMode { Single, Additive };

/// A load or unload that is carried out at the start of the next frame.
struct SceneOperation {
    bool IsDone = false;
    /// The loaded scene; empty after an unload or a failed load.
    Ref<Scene> Result;
    Event<> OnCompleted;

    float Progress() const { return IsDone ? 1.0f : 0.0f; }
};

namespace Scenes {

/// A single load destroys the other scenes first and makes the new one active. Then come every
/// creation hook, `OnLoaded`, and every start hook. A scene that cannot be loaded is logged, and
/// the application is asked to quit with the reason.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Unload(std::string_view name);
/// Loads inside the call and throws on failure; for launching, tools and tests.
Scene& LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
/// Whether the content has a scene of this name.
bool Exists(std::string_view name);

Event<Scene&, LoadMode>& OnLoaded();

/// Where new objects go. There is always one.
Scene& Active();
void SetActive(Scene& scene);
Scene* Find(std::string_view name);

/// The roots of every loaded scene, then those that survive loads.
std::vector<SceneObject*> AllRoots();
/// Both find only what is active in the hierarchy. `path` may begin at any depth.
SceneObject* FindObject(std::string_view path);
SceneObject* FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* root : AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        for (T* component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

}  // namespace Scenes
}  // namespace Engine
