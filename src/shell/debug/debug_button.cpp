#include "shell/debug/debug_button.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/navigator.h"
#include "online/tolvane_cloud_controller.h"
#include "shell/debug/debug_console.h"

namespace Shell {

using Online::TolvaneCloudController;

ENGINE_TYPE(DebugButton, Engine::Component).Method("OnClick", &DebugButton::OnClick);

namespace {

bool HasDebugAccess() {
    const TolvaneCloudController* cloud = TolvaneCloudController::Instance();
    return cloud && cloud->DebuggerEnabled();
}

}  // namespace

void DebugButton::OnStart() {
    Object().SetActive(HasDebugAccess());
    OnSceneLoaded();
    Engine::Scenes::OnLoaded().Add(this, &DebugButton::OnSceneLoaded);
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance())
        cloud->DebugEnabledEvent.Add(this, &DebugButton::Show);
}

void DebugButton::OnSceneLoaded() {
    constexpr std::string_view kMenuScene = "FrontEnd";
    const bool inMenus = Engine::Scenes::Active().Name() == kMenuScene;
    auto* shield = Object().GetComponent<Engine::UI::NoNavigation>();
    if (inMenus && shield) Engine::Destroy(shield);
    if (!inMenus && !shield) Object().AddComponent<Engine::UI::NoNavigation>();
}

void DebugButton::OnDestroy() {
    Engine::Scenes::OnLoaded().Remove(this);
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance())
        cloud->DebugEnabledEvent.Remove(this);
}

void DebugButton::Show() {
    Object().SetActive(true);
}

void DebugButton::OnClick() {
    if (DebugConsole* console = DebugConsole::Instance(); console && HasDebugAccess())
        console->Open();
}

}  // namespace Shell
