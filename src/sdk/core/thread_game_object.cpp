#include "sdk/core/thread_game_object.h"

#include "backend/api/host.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane {

namespace {

constexpr const char* kName = "[Tolvane Thread Helper]";

Engine::Ref<ThreadGameObject>& Instance() {
    return Engine::PerApplication<Engine::Ref<ThreadGameObject>>();
}

}  // namespace

ENGINE_TYPE(ThreadGameObject, Engine::Component);

ThreadGameObject& ThreadGameObject::EnsureInstance() {
    return Instance() ? *Instance()
                      : Engine::SceneObject::Create(kName).AddComponent<ThreadGameObject>();
}

void ThreadGameObject::OnCreate() {
    if (Instance()) return Engine::DestroyImmediate(this);
    Instance() = this;
    Object().SetName(kName);
    Object().SurviveSceneLoads();
    PluginInterface::EnsureSetup();
}

void ThreadGameObject::Update() {
    PluginInterface::Update();
}

void ThreadGameObject::OnApplicationPause(bool paused) {
    Native::tolvaneHost_setPaused(paused);
}

}  // namespace Tolvane
