/*
 * Queues scene loads and unloads and carries them out together at one point of the frame, instead
 * of in the middle of whatever hook asked for them. Load and Unload append a request and hand back
 * an operation; a frame system in the input phase later takes the whole queue, runs it in the
 * order asked and completes each operation. LoadNow does the actual loading, for the queue as well
 * as for direct callers. The queue and the load event are kept per application, while the scenes
 * themselves belong to SceneGraph.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <deque>

#include "engine/content/reading/template_library.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_graph.h"

namespace Engine::Scenes {
namespace {

struct Loading {
    struct Request {
        std::string name;
        std::optional<LoadMode> mode;  ///< none for an unload
        std::shared_ptr<SceneOperation> operation;
    };

    std::vector<Request> requests;
    Event<Scene&, LoadMode> onLoaded;
};

// The caller and the queue share the operation, so it lives until it has been carried out even if
// the caller drops it at once.
std::shared_ptr<SceneOperation> Request(std::string_view name, std::optional<LoadMode> mode) {
    auto operation = std::make_shared<SceneOperation>();
    PerApplication<Loading>().requests.push_back({std::string(name), mode, operation});
    return operation;
}

void CarryOutRequests() {
    // The queue is swapped for an empty one first. A request made by a hook or a completion
    // handler during the loop goes into the new queue and waits for the next run, so the vector
    // being walked never changes.
    for (const Loading::Request& request : std::exchange(PerApplication<Loading>().requests, {})) {
        try {
            // An unload whose scene is not found does nothing, yet still completes.
            if (request.mode) {
                request.operation->Result = &LoadNow(request.name, *request.mode);
            } else if (Scene* scene = Find(request.name)) {
                SceneGraph::Get().RemoveScene(*scene);
            }
        } catch (const std::exception& failure) {
            // Content that is faulty now will be faulty the next time too: there is no going on
            // from the splash or the loading screen.
            const std::string reason = fmt::format("Scene '{}': {}", request.name, failure.what());
            Log::Error(reason);
            Application::QuitWithError(reason);
        }
        // Set before the event is raised, so that handlers see the operation as done. A failed
        // load arrives here too; handlers tell it by the empty `Result`.
        request.operation->IsDone = true;
        request.operation->OnCompleted();
    }
}

/// After the input has been sampled, and before the frame's start hooks.
const FrameSystem kSceneLoading(FramePhase::Input, &CarryOutRequests, 1000);

// Searches depth first, a parent before its children, and an inactive object cuts off its whole
// subtree. `match` returns the object to report, which need not be the one it was given, or null
// to go on.
template <class Match>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Match& match) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (SceneObject* found = match(*object)) return found;
        if (SceneObject* found = FirstActive(object->Children(), match)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode) {
    return Request(name, mode);
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    return Request(name, std::nullopt);
}

Scene& LoadNow(std::string_view name, LoadMode mode) {
    // Built first, so that a scene with a fault leaves the old ones standing.
    SceneObject& holder = TemplateLibrary::Get().BuildScene(name);
    SceneGraph& graph = SceneGraph::Get();
    if (mode == LoadMode::Single) {
        while (!graph.LoadedScenes().empty()) graph.RemoveScene(*graph.LoadedScenes().back());
    } else {
        graph.ActiveScene();
    }
    Scene& scene = graph.AddScene(holder.Name(), holder);
    // Made active before the hooks below run, so that objects they create go into the new scene.
    if (mode == LoadMode::Single) graph.SetActiveScene(scene);
    SceneGraph::RefreshActive(scene.Roots());
    OnLoaded()(scene, mode);
    return scene;
}

bool Exists(std::string_view name) {
    return TemplateLibrary::HasScene(name);
}

Event<Scene&, LoadMode>& OnLoaded() {
    return PerApplication<Loading>().onLoaded;
}

Scene& Active() {
    return SceneGraph::Get().ActiveScene();
}

void SetActive(Scene& scene) {
    SceneGraph::Get().SetActiveScene(scene);
}

Scene* Find(std::string_view name) {
    // Keeps what follows the last slash, as scenes bear only that part: "Levels/Town" becomes
    // "Town". Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, and the name
    // stays whole.
    name = name.substr(name.rfind('/') + 1);
    for (const auto& scene : SceneGraph::Get().LoadedScenes()) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<SceneObject*> AllRoots() {
    std::vector<SceneObject*> roots;
    const auto add = [&roots](const Scene& scene) {
        roots.insert(roots.end(), scene.Roots().begin(), scene.Roots().end());
    };
    for (const auto& scene : SceneGraph::Get().LoadedScenes()) add(*scene);
    add(SceneGraph::Get().Survivors());
    return roots;
}

SceneObject* FindObject(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // "A/B/C" splits into "A" and "B/C". For a plain "A", `first.size() + 1` is 2, past the end,
    // where `substr` would throw; the minimum holds it at 1 and `rest` is empty.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    return FirstActive(AllRoots(), [&](SceneObject& object) {
        SceneObject* found = object.Name() == first ? object.Find(rest) : nullptr;
        // The object itself is active, but something further down the path may not be. Null then
        // sends the search on to the next object with the first name.
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FirstActive(
        AllRoots(), [tag](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

}  // namespace Engine::Scenes
